/*
 * Creates menu actions identified by object name and limits an action's shortcut to its own
 * widget.
 */
#include "app/widgets/Menus.h"

namespace pigmora {

QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption)
{
    return AddMenuItem(menu, name, QString::fromUtf8(caption));
}

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void ShowKeysOnly(QAction* action, const QKeySequence& keys)
{
    action->setShortcut(keys);
    // With WidgetShortcut, the keys do not fire outside the widget holding the action.
    action->setShortcutContext(Qt::WidgetShortcut);
}

}  // namespace pigmora
