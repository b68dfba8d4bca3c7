/*
 * Opening and closing go through ToggleHistoryWindow. Opening builds the window and moves the
 * current colour history into the window's swatch list, so while the window is open its list is
 * the history. Closing moves the list back into the history and saves the window position.
 * HistoryForm points at the open window from the end of its constructor until it closes, so a
 * second toggle closes the window instead of opening another. Clicking a colour entry makes it
 * current without recording it again, the capacity box sets the history size in steps of ten and
 * trims the list, and the save button passes the list's items to the host's open set.
 */
#include "app/capture/HistoryWindow.h"

#include <QCloseEvent>
#include <QMenu>
#include <algorithm>

#include "app/platform/Language.h"
#include "app/resources/ImageList.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/toolhost/ToolHost.h"
#include "core/capture/ColorHistory.h"
#include "core/swatch/SwatchItem.h"
#include "ui_HistoryWindow.h"
#include "app/widgets/WindowKeys.h"

namespace pigmora {

// Set at the end of the constructor and cleared in closeEvent and the destructor;
// ToggleHistoryWindow reads it to choose between opening and closing.
HistoryWindow* HistoryForm = nullptr;

namespace {
// Keys under which the host saves and loads this window's position.
constexpr char kXKey[] = "HistoryFormX";
constexpr char kYKey[] = "HistoryFormY";
}  // namespace

HistoryWindow::HistoryWindow(ToolHost& host) : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
    ui_(std::make_unique<Ui::HistoryWindow>()), host_(host)
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("HistoryForm"));
    // The window deletes itself after closing, so nothing keeps or frees the pointer that
    // ToggleHistoryWindow creates.
    setAttribute(Qt::WA_DeleteOnClose);
    CloseOnEscape(this);
    setFixedSize(111, 308);
    SwatchListWidget* list = ui_->ColorList1;
    list->SetStyle(0);
    list->Items().AutoSave = false;
    // Only deleting, clearing, moving and unselecting make sense for the history.
    for (const char* name : {"N6", "N7", "N8"})
        list->PopupMenu1()->findChild<QAction*>(QString::fromLatin1(name))->setVisible(false);
    ui_->SpeedButton4->setIcon(ImageListIcon(images::kClose));
    ui_->SpeedButton2->setIcon(ImageListIcon(images::kSave));
    FitLongerTexts();
    // Turns the capacity into a box index, the reverse of ComboBox1Change: 30 gives 2 and 10 gives
    // 0. Integer division makes 25 show as 1, and a capacity outside 10 to 50 selects no entry
    // (-1).
    const int capacityIndex = host_.CurrentColorHistory().Capacity() / 10 - 1;
    ui_->ComboBox1->setCurrentIndex(capacityIndex >= 0 && capacityIndex <= 4 ? capacityIndex : -1);
    move(host_.LoadWindowPosition(kXKey, kYKey, size()));

    connect(ui_->ComboBox1, &QComboBox::activated, this, &HistoryWindow::ComboBox1Change);
    connect(list, &SwatchListWidget::ListBoxClick, this, &HistoryWindow::ColorList1ListBoxClick);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &HistoryWindow::StoreInSet);
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &QWidget::close);
    HistoryForm = this;
}

HistoryWindow::~HistoryWindow()
{
    if (HistoryForm == this)
        HistoryForm = nullptr;
}

void HistoryWindow::FitLongerTexts()
{
    // The window was drawn for the Chinese texts; under English it widens just enough
    // for its label and buttons, and the list with it.
    if (platform::ActiveInterfaceLanguage() != InterfaceLanguage::English)
        return;
    QLabel* label = ui_->Label1;
    // Worked example: a label whose hint is 80 but whose width is 60 gives labelGrow 20, and the
    // box beside it moves 20 to the right; if a button needs 35 more, grow becomes 35.
    const int labelGrow = std::max(0, label->sizeHint().width() - label->width());
    label->resize(label->width() + labelGrow, label->height());
    ui_->ComboBox1->move(ui_->ComboBox1->x() + labelGrow, ui_->ComboBox1->y());
    // Starts at the label's growth, so the list and buttons widen by at least as much as the box
    // was pushed right.
    int grow = labelGrow;
    for (const QToolButton* button : {ui_->SpeedButton2, ui_->SpeedButton4})
        grow = std::max(grow, button->sizeHint().width() - button->width());
    const std::initializer_list<QWidget*> widened{ui_->ColorList1, ui_->SpeedButton2, ui_->SpeedButton4};
    for (QWidget* widget : widened)
        widget->resize(widget->width() + grow, widget->height());
    setFixedSize(width() + grow, height());
}

SwatchListWidget* HistoryWindow::ColorList1() const
{
    return ui_->ColorList1;
}

void HistoryWindow::ColorList1ListBoxClick()
{
    const SwatchList& items = ui_->ColorList1->Items();
    // -1 means nothing is selected, so there is no colour to apply.
    if (items.Selected() < 0)
        return;
    const std::string& entry = items.Item(items.Selected());
    // Entries that are not colours are ignored.
    if (KindOf(entry) != SwatchItemKind::Color)
        return;
    // Going back to a colour of the history must not record it again.
    host_.SetCurrentColor(ColorOfItem(entry).value_or(0), false);
}

void HistoryWindow::ComboBox1Change(int index)
{
    // Box index 0 to 4 gives capacity 10 to 50; index 2 gives 30.
    const int capacity = (index + 1) * 10;
    host_.CurrentColorHistory().SetCapacity(capacity);
    SwatchList& items = ui_->ColorList1->Items();
    if (items.Count() <= capacity)
        return;
    // Keeps the first `capacity` entries and drops the rest: 45 entries at capacity 20 leave the
    // first 20.
    std::vector<std::string> kept(items.Items().begin(), items.Items().begin() + capacity);
    items.SetItems(std::move(kept));
}

void HistoryWindow::StoreInSet()
{
    host_.StoreInOpenSet(ui_->ColorList1->Items().Items());
}

void HistoryWindow::closeEvent(QCloseEvent* event)
{
    // Must run before the window is destroyed, because the list that holds the history is
    // destroyed with it.
    host_.CurrentColorHistory().TakeBackFromWindow();
    host_.SaveWindowPosition(kXKey, kYKey, pos());
    HistoryForm = nullptr;  // closed now; the object goes a moment later
    QWidget::closeEvent(event);
}

void ToggleHistoryWindow(ToolHost& host)
{
    // closeEvent handles the hand-back and clears HistoryForm.
    if (HistoryForm) {
        HistoryForm->close();
        return;
    }
    auto* window = new HistoryWindow(host);
    // The history moves in before show, so the first paint already shows it.
    host.CurrentColorHistory().MoveToWindow(window->ColorList1()->Items());
    window->show();
}

}  // namespace pigmora
