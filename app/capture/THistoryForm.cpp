/*
 * Shows the colour history in a small stay-on-top window while the window is open.
 * ToggleHistoryWindow builds the window and moves the history's items into its list; closeEvent
 * hands them back with TakeBackFromWindow. The global HistoryForm points at the open window and is
 * cleared once it closes, so the next toggle opens a new one. Picking an entry sets the current
 * colour, and the capacity box changes the capacity in steps of ten and trims the list to fit. The
 * window position is saved to and loaded from the host under two keys.
 */
#include "app/capture/THistoryForm.h"

#include <QCloseEvent>
#include <QMenu>

#include "app/mainwindow/ToolHost.h"
#include "app/resources/ImageList.h"
#include "app/swatch/TColorList.h"
#include "core/capture/TColorHistory.h"
#include "core/swatch/SwatchItem.h"
#include "ui_THistoryForm.h"

namespace pigmora {

// Set by the constructor and cleared by closeEvent and the destructor.
THistoryForm* HistoryForm = nullptr;

namespace {
constexpr char kXKey[] = "HistoryFormX";
constexpr char kYKey[] = "HistoryFormY";
}  // namespace

THistoryForm::THistoryForm(ToolHost& host) : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
    ui_(std::make_unique<Ui::THistoryForm>()), host_(host)
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("HistoryForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(111, 308);
    TColorList* list = ui_->ColorList1;
    list->SetStyle(0);
    list->Items().AutoSave = false;
    // Only deleting, clearing, moving and unselecting make sense for the history.
    for (const char* name : {"N6", "N7", "N8"})
        list->PopupMenu1()->findChild<QAction*>(QString::fromLatin1(name))->setVisible(false);
    ui_->SpeedButton4->setIcon(ImageListIcon(images::kClose));
    ui_->SpeedButton2->setIcon(ImageListIcon(images::kSave));
    // This is the inverse of ComboBox1Change's (index + 1) * 10, so indices 0 to 4 stand for 10 to
    // 50. For example, a capacity of 30 gives index 2. A capacity outside 10 to 59 gives an
    // out-of-range index, and the box is left with no selection (-1).
    const int capacityIndex = host_.ColorHistory().Capacity() / 10 - 1;
    ui_->ComboBox1->setCurrentIndex(capacityIndex >= 0 && capacityIndex <= 4 ? capacityIndex : -1);
    move(host_.LoadWindowPosition(kXKey, kYKey, size()));

    connect(ui_->ComboBox1, &QComboBox::activated, this, &THistoryForm::ComboBox1Change);
    connect(list, &TColorList::ListBoxClick, this, &THistoryForm::ColorList1ListBoxClick);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &THistoryForm::StoreInSet);
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &QWidget::close);
    HistoryForm = this;
}

THistoryForm::~THistoryForm()
{
    // closeEvent has already cleared the pointer, and WA_DeleteOnClose deletes the object later.
    // By then a new window may have been opened, and this check keeps the pointer to that window.
    if (HistoryForm == this)
        HistoryForm = nullptr;
}

TColorList* THistoryForm::ColorList1() const
{
    return ui_->ColorList1;
}

void THistoryForm::ColorList1ListBoxClick()
{
    const SwatchList& items = ui_->ColorList1->Items();
    // A negative Selected() means nothing is selected.
    if (items.Selected() < 0)
        return;
    const std::string& entry = items.Item(items.Selected());
    // Entries of other kinds are ignored. A colour entry whose colour cannot be read sets colour
    // 0.
    if (KindOf(entry) != SwatchItemKind::Color)
        return;
    // Going back to a colour of the history must not record it again.
    host_.SetCurrentColor(ColorOfItem(entry).value_or(0), false);
}

void THistoryForm::ComboBox1Change(int index)
{
    // Index 0 gives 10 and index 4 gives 50.
    const int capacity = (index + 1) * 10;
    host_.ColorHistory().SetCapacity(capacity);
    SwatchList& items = ui_->ColorList1->Items();
    if (items.Count() <= capacity)
        return;
    // Only the first capacity entries are kept. For example, 37 entries with capacity 20 keep
    // entries 0 to 19 and drop 17.
    std::vector<std::string> kept(items.Items().begin(), items.Items().begin() + capacity);
    items.SetItems(std::move(kept));
}

void THistoryForm::StoreInSet()
{
    // Every item in the list goes to the open set, whatever its kind.
    host_.StoreInOpenSet(ui_->ColorList1->Items().Items());
}

void THistoryForm::closeEvent(QCloseEvent* event)
{
    // The items go back to the history before the window is deleted, so the history keeps what was
    // edited in the list.
    host_.ColorHistory().TakeBackFromWindow();
    host_.SaveWindowPosition(kXKey, kYKey, pos());
    HistoryForm = nullptr;  // closed now; the object goes a moment later
    QWidget::closeEvent(event);
}

void ToggleHistoryWindow(ToolHost& host)
{
    if (HistoryForm) {
        HistoryForm->close();
        return;
    }
    auto* window = new THistoryForm(host);
    // This runs after construction, so the constructor reads the history's capacity before its
    // items move into the list.
    host.ColorHistory().MoveToWindow(window->ColorList1()->Items());
    window->show();
}

}  // namespace pigmora
