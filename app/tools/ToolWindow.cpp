/*
 * Supplies what the colour tools share: a parentless, always-on-top window that is deleted on
 * close, and colour panels that either send the user to the host's selection mode or take a
 * dropped colour. Result lists lose their own context menu to one menu per tool, which acts on the
 * list it was last opened over. Every change to a panel's colour ends in the subclass's Recompute,
 * as does each show made by the program.
 */
#include "app/tools/ToolWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include "app/resources/ImageList.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/toolhost/ToolHost.h"
#include "app/widgets/ColorPanel.h"
#include "app/widgets/Menus.h"
#include "app/widgets/WindowKeys.h"
#include "core/swatch/SwatchItem.h"

namespace pigmora {

namespace {

Qt::WindowFlags ToolWindowFlags(bool dialogBorder)
{
    // CustomizeWindowHint with only these hints gives a title, a system menu and a close button,
    // with no minimise or maximise buttons.
    const Qt::WindowFlags onTop = Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return (dialogBorder ? Qt::Dialog : Qt::Window) | onTop;
}

}  // namespace

ToolWindow::ToolWindow(ToolHost& host, bool dialogBorder)
    // No parent: the main window is disabled while the tool is open, and a child
    // window would be disabled with it.
    : QWidget(nullptr, ToolWindowFlags(dialogBorder)), host_(host)
{
    // Closing deletes the window, so anything holding a pointer to a tool must drop it in the
    // destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    CloseOnEscape(this);
}

void ToolWindow::PlaceWindow(bool onOwner)
{
    // Freezes the size laid out by setupUi, so this must run after it.
    setFixedSize(size());
    const QWidget* owner = host_.HostWindow();
    QRect area;
    if (onOwner && owner)
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // For a 1920x1080 area at the origin and a 400x300 window, the area's centre (959,539) less
    // the rect's centre (199,149) moves the window to (760,390).
    move(area.center() - rect().center());
}

void ToolWindow::MakeColorPanel(ColorPanel* panel)
{
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);  // a white panel still shows its edge
    panel->setCursor(Qt::PointingHandCursor);
    panel->setToolTip(tr("按一下更換顏色"));
    // Reached with Tab and chosen with Space or Enter, as a button is.
    panel->setFocusPolicy(Qt::StrongFocus);
    // Hands the panel to the host's selection mode and hides this window while the main window is
    // used to choose; a later show() from code reaches showEvent's Recompute.
    connect(panel, &ColorPanel::Clicked, this, [this, panel] {
        host_.EnterSelectMode(this, panel);
        hide();
    });
    // Colours are also dragged out of the panel, and onto it from anywhere.
    panel->SetColorDragEnabled(true);
    panel->SetAcceptsColorDrops(true);
    connect(panel, &ColorPanel::ColorDropped, this, [this, panel](ColorInt color) {
        panel->SetColor(color);
        Recompute();
    });
}

void ToolWindow::PrepareResultList(SwatchListWidget* list, const QString& hint)
{
    list->SetStyle(0);
    list->Items().AutoSave = false;
    // A result list is not a swatch set: it says what it holds.
    list->ListBox()->setToolTip(hint);
}

void ToolWindow::ReplaceListMenu(SwatchListWidget* list, std::function<void(QPoint)> showMenu)
{
    // The frame's own menu edits a swatch set; these lists are results.
    SwatchListBox* box = list->ListBox();
    // Cuts every connection from the box's menu request to the list itself, so with an empty
    // showMenu the list shows no menu at all.
    disconnect(box, &QWidget::customContextMenuRequested, list, nullptr);
    if (showMenu)
        connect(box, &QWidget::customContextMenuRequested, this,
                [box, showMenu](const QPoint& at) { showMenu(box->mapToGlobal(at)); });
}

void ToolWindow::SetButtonGlyphs(QToolButton* save, QToolButton* close)
{
    save->setIcon(ImageListIcon(images::kSave));
    close->setIcon(ImageListIcon(images::kClose));
}

void ToolWindow::BuildResultMenu(const std::vector<SwatchListWidget*>& lists,
                                 const std::vector<PanelItem>& panelItems)
{
    resultMenu_ = new QMenu(this);
    resultMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    for (const PanelItem& item : panelItems) {
        ColorPanel* panel = item.panel;
        connect(AddMenuItem(resultMenu_, item.name, item.caption), &QAction::triggered, this, [this, panel] {
            // Does nothing when the menu's list has no selected item.
            if (const auto color = SelectedColor()) {
                panel->SetColor(*color);
                Recompute();
            }
        });
    }
    resultMenu_->addSeparator();
    connect(AddMenuItem(resultMenu_, "N1", tr("選取項目存入色票")), &QAction::triggered, this, [this] {
        if (const auto color = SelectedColor())
            host_.AddColorToOpenSet(*color);
    });
    // Stores the whole list whether or not an item is selected, which is why ShowResultMenu never
    // disables N2.
    connect(AddMenuItem(resultMenu_, "N2", tr("存入此清單到色票")), &QAction::triggered, this, [this] {
        if (popupList_)
            host_.StoreInOpenSet(popupList_->Items().Items());
    });
    resultMenu_->addSeparator();
    connect(AddMenuItem(resultMenu_, "N3", tr("取消選取")), &QAction::triggered, this, [this] {
        if (popupList_)
            popupList_->N9Click();
    });
    for (SwatchListWidget* list : lists)
        ReplaceListMenu(list, [this, list](QPoint at) { ShowResultMenu(list, at); });
}

void ToolWindow::ShowResultMenu(SwatchListWidget* list, QPoint globalPosition)
{
    // Recorded before the popup so that the menu's actions, which run later, act on the list the
    // menu was opened over.
    popupList_ = list;
    const bool selected = list->Items().Selected() >= 0;
    // With no selected item every action but N2 is disabled; a selection enables them all.
    for (QAction* action : resultMenu_->actions()) {
        if (!action->isSeparator() && action->objectName() != QLatin1String("N2"))
            action->setEnabled(selected);
    }
    resultMenu_->popup(globalPosition);
}

std::optional<ColorInt> ToolWindow::SelectedColor() const
{
    if (!popupList_)
        return std::nullopt;
    const SwatchList& items = popupList_->Items();
    if (items.Selected() < 0)
        return std::nullopt;
    return ColorOfItem(items.Item(items.Selected()));
}

void ToolWindow::SaveAndClose(const std::vector<std::string>& items)
{
    if (host_.StoreInOpenSet(items))
        close();
}

void ToolWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window; only
    // shows made by the program, the first one included, recompute.
    if (!event->spontaneous())
        Recompute();
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The base handler accepts the event, and the host is then told that the tool has closed.
    host_.ToolClosed();
}

}  // namespace pigmora
