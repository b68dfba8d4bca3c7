#pragma once
// Drives a tool window that borrows the main window: finds its controls, opens its
// result menu on a list as a right click does, and picks items of its lists.

#include <QMenu>
#include <QtTest>

#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/tools/ToolWindow.h"
#include "app/widgets/ColorPanel.h"

namespace pigmora::testing {

template <typename T>
T* FindIn(QWidget& window, const QString& name)
{
    T* child = window.findChild<T*>(name);
    if (!child)
        qFatal("no control named %s", qPrintable(name));
    return child;
}

inline ColorInt PanelColor(QWidget& window, const QString& name)
{
    return FindIn<ColorPanel>(window, name)->Color();
}

// Clicks the list's item as the user does, which selects it.
inline void ClickItem(SwatchListWidget* list, int index)
{
    QTest::mouseClick(list->ListBox()->viewport(), Qt::LeftButton, {}, list->ListBox()->ItemRect(index).center());
}

// Opens the tool's result menu on the list (as a right click does) and returns its item.
inline QAction* ResultMenuItem(ToolWindow& tool, SwatchListWidget* list, const QString& name)
{
    emit list->ListBox()->customContextMenuRequested(QPoint(5, 5));
    QMenu* menu = tool.ResultMenu();
    if (!menu)
        qFatal("the tool has no result menu");
    menu->hide();
    QAction* action = menu->findChild<QAction*>(name);
    if (!action)
        qFatal("no menu item %s", qPrintable(name));
    return action;
}

}  // namespace pigmora::testing
