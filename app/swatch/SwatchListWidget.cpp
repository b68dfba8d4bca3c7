/*
 * Keeps one SwatchList and shows it either in the owner-drawn list box (styles 0 to 3) or, for
 * style 4, as a block picture on a canvas inside a scroll area, with a frame marking the chosen
 * block. Edits arrive from the two context menus, from the list box's signals (keys, Ctrl-drag,
 * colour drops) and from drops on the block view through the event filter. Each edit goes to the
 * SwatchList, whose OnChanged callback comes back through ItemsChanged to refresh the view.
 * BlockCount, BlockIndex and BlockColor are block-view state: PaintBlocks resets them, and clicks
 * and moves set them.
 */
#include "app/swatch/SwatchListWidget.h"
#include "app/widgets/Menus.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>

#include "app/platform/Cp950Text.h"
#include "app/resources/Cursors.h"
#include "app/resources/ImageList.h"
#include "app/swatch/BlockPicture.h"
#include "app/swatch/HistoryInputBox.h"
#include "app/swatch/SwatchListBox.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ColorDrag.h"
#include "app/widgets/WriteFailureReport.h"
#include "core/swatch/BlockGrid.h"
#include "core/swatch/SwatchFile.h"
#include "core/swatch/SwatchItem.h"

namespace pigmora {

// Static, so every frame shares the one hook; it stays empty until a host assigns it.
std::function<bool()> SwatchListWidget::IsSetOpen;

bool SwatchListWidget::SetOpen()
{
    // An unassigned hook counts as no set open, so the guarded commands do nothing.
    return IsSetOpen && IsSetOpen();
}

// The list box keeps a reference to items_, which is declared before it and so already
// constructed; the picture and the marker are children of the canvas, so they scroll with it.
SwatchListWidget::SwatchListWidget(QWidget* parent)
    : QFrame(parent),
      listBox_(new SwatchListBox(items_, this)),
      scrollBox_(new QScrollArea(this)),
      blockCanvas_(new QWidget),
      image_(new BlockPicture(blockCanvas_)),
      marker_(new QFrame(blockCanvas_)),
      listMenu_(new QMenu(this)),
      blockMenu_(new QMenu(this))
{
    scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox_->setWidget(blockCanvas_);
    // The canvas keeps the size PaintBlocks gives it, so a tall picture scrolls instead of being
    // squeezed into the frame.
    scrollBox_->setWidgetResizable(false);
    // The picture is always 181 pixels wide: only the rows ever need scrolling.
    scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox_->setStyleSheet(QStringLiteral("QScrollArea { background: white; } QScrollArea > QWidget > QWidget { background: white; }"));
    scrollBox_->hide();
    marker_->setObjectName(QStringLiteral("Shape1"));
    marker_->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid white; background: transparent; }"));
    // x -100 lies left of the canvas, so the marker outlines no block until one is chosen;
    // PaintBlocks moves it back there on every repaint.
    marker_->setGeometry(-100, 0, kBlockCellSize + 1, kBlockCellSize + 1);
    marker_->hide();
    const QCursor eyedropper = EyedropperCursor();
    image_->setCursor(eyedropper);
    marker_->setCursor(eyedropper);
    // The marker sits over the picture and takes the clicks there; the filter reports its releases
    // as MarkerReleased.
    marker_->installEventFilter(this);

    listMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    // The object names are the keys that ShowListMenu and DecorateMenu look up with findChild, so
    // each one must exist and stay unique in its menu.
    AddMenuItem(listMenu_, "N1", QT_TR_NOOP("刪除選取      Delete"), &SwatchListWidget::N1Click);
    AddMenuItem(listMenu_, "N2", QT_TR_NOOP("清除全部"), &SwatchListWidget::N2Click);
    listMenu_->addSeparator()->setObjectName(QStringLiteral("N6"));
    AddMenuItem(listMenu_, "N7", QT_TR_NOOP("加入分隔線"), &SwatchListWidget::N7Click);
    AddMenuItem(listMenu_, "N8", QT_TR_NOOP("加入文字"), &SwatchListWidget::N8Click);
    listMenu_->addSeparator()->setObjectName(QStringLiteral("N10"));
    AddMenuItem(listMenu_, "N4", QT_TR_NOOP("往上移      Ctrl+Up"), &SwatchListWidget::N4Click);
    AddMenuItem(listMenu_, "N5", QT_TR_NOOP("往下移      Ctrl+Down"), &SwatchListWidget::N5Click);
    listMenu_->addSeparator()->setObjectName(QStringLiteral("N3"));
    AddMenuItem(listMenu_, "N9", QT_TR_NOOP("取消選取"), &SwatchListWidget::N9Click);

    blockMenu_->setObjectName(QStringLiteral("PopupMenu2"));
    // The block menu reuses the list commands; they branch on style_ and work on BlockIndex in the
    // block view.
    AddMenuItem(blockMenu_, "Delete1", QT_TR_NOOP("刪除選取"), &SwatchListWidget::N1Click);
    AddMenuItem(blockMenu_, "N12", QT_TR_NOOP("清除全部"), &SwatchListWidget::N2Click);
    blockMenu_->addSeparator()->setObjectName(QStringLiteral("N13"));
    AddMenuItem(blockMenu_, "CtrlUp1", QT_TR_NOOP("往上移"), &SwatchListWidget::N4Click);
    AddMenuItem(blockMenu_, "CtrlDown1", QT_TR_NOOP("往下移"), &SwatchListWidget::N5Click);
    blockMenu_->addSeparator()->setObjectName(QStringLiteral("N14"));
    AddMenuItem(blockMenu_, "N11", QT_TR_NOOP("複製成圖片"), &SwatchListWidget::N11Click);

    listBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listBox_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowListMenu(listBox_->mapToGlobal(at)); });
    image_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(image_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { blockMenu_->popup(image_->mapToGlobal(at)); });

    connect(listBox_, &SwatchListBox::Clicked, this, &SwatchListWidget::ListBoxClick);
    connect(listBox_, &SwatchListBox::DeleteKey, this,
            [this](bool confirm) { DeleteSelected(items_.Selected(), confirm); });
    // Ctrl+Up and Ctrl+Down take the same path as the menu, so the keys get the same set-open
    // check.
    connect(listBox_, &SwatchListBox::MoveKey, this, [this](bool up) { up ? N4Click() : N5Click(); });
    connect(listBox_, &SwatchListBox::DragDropped, this, [this](int dropIndex) {
        // A drop point of -1 (below the last item) is passed on unchanged.
        items_.MoveSelectedBefore(dropIndex);
    });
    connect(image_, &BlockPicture::MousePressed, this, [this](Qt::MouseButton button, QPoint at) {
        const int n = BlockCellAt(at.x(), at.y(), image_->width(), image_->height());
        // Only a left press on an existing block can start a drag: BlockCellAt gives 0 outside the
        // cells, and with 5 blocks a press on cell 7 also leaves 0.
        blockPressed_ = button == Qt::LeftButton && n <= BlockCount ? n : 0;
        blockPressedAt_ = at;
        // With SelectBlockOnPress the block is chosen now; otherwise the release handler below
        // chooses it.
        if (SelectBlockOnPress)
            Image1MouseDown(button, at);
        emit BlockPressed(button, at);
    });
    connect(image_, &BlockPicture::MouseMoved, this, &SwatchListWidget::BlockMouseMoved);
    connect(listBox_, &SwatchListBox::ColorDropped, this,
            [this](int dropIndex, ColorInt color) { DropColor(color, dropIndex); });
    connect(image_, &BlockPicture::MouseReleased, this, [this](Qt::MouseButton button, QPoint at) {
        // Any release ends a pending drag start.
        blockPressed_ = 0;
        if (!SelectBlockOnPress)
            Image1MouseDown(button, at);
    });

    // Every change to the list, from any source, comes back through here to refresh whichever view
    // is shown.
    items_.OnChanged = [this] { ItemsChanged(); };
    // Captures nothing, so write failures are reported the same way whatever frame owns the list.
    items_.OnSaveResult = [](const std::filesystem::path& path, bool written, const std::string& error) {
        ReportWriteResult(path, written, error, tr("無法寫入色票檔案："));
    };
}

QAction* SwatchListWidget::AddMenuItem(QMenu* menu, const char* name, const char* caption,
                                       void (SwatchListWidget::*command)())
{
    // The caption is only marked with QT_TR_NOOP above; this translates it in this class's
    // context.
    QAction* action = AddMenuCommand(menu, name, caption, this, command);
    action->setText(tr(caption));
    return action;
}

void SwatchListWidget::DecorateMenu(bool keysWork)
{
    const std::pair<const char*, int> pictures[] = {{"N1", images::kDeleteSet}, {"N2", images::kClearAll},
                                                    {"N7", images::kAddSeparator}, {"N8", images::kAddText},
                                                    {"N4", images::kMoveUp}, {"N5", images::kMoveDown},
                                                    {"N9", images::kSelectNone}};
    // findChild is not checked for null: every name here is created in the constructor.
    for (const auto& [name, index] : pictures)
        listMenu_->findChild<QAction*>(QString::fromLatin1(name))->setIcon(ImageListIcon(index));
    for (const auto& [name, keys] : {std::pair{"N7", "Shift+Ins"}, std::pair{"N8", "Ctrl+Ins"}}) {
        QAction* action = listMenu_->findChild<QAction*>(QString::fromLatin1(name));
        const QKeySequence sequence(QString::fromLatin1(keys));
        if (!keysWork) {
            // Shows the keys beside the caption without binding them.
            ShowKeysOnly(action, sequence);
            continue;
        }
        action->setShortcut(sequence);
        // Bound to the list box with this context, the keys fire only while the list box or a
        // child of it has the focus.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        listBox_->addAction(action);
    }
}

void SwatchListWidget::resizeEvent(QResizeEvent*)
{
    // The list box leaves a small margin on the right and below; the block view
    // takes the whole frame, room enough for the 181-pixel picture and a scroll bar.
    listBox_->setGeometry(0, 0, std::max(0, width() - 6), std::max(0, height() - 4));
    scrollBox_->setGeometry(rect());
}

void SwatchListWidget::ShowListMenu(const QPoint& globalPosition)
{
    const int selected = items_.Selected();
    const bool any = selected >= 0;
    // Recomputed at each popup. With 3 items and item 2 selected, N5 is disabled; with no
    // selection (-1), N1, N4 and N5 are all disabled.
    listMenu_->findChild<QAction*>(QStringLiteral("N1"))->setEnabled(any);
    listMenu_->findChild<QAction*>(QStringLiteral("N4"))->setEnabled(any && selected > 0);
    listMenu_->findChild<QAction*>(QStringLiteral("N5"))->setEnabled(any && selected < items_.Count() - 1);
    listMenu_->popup(globalPosition);
}

void SwatchListWidget::ItemsChanged()
{
    // The list box is updated even while hidden, so switching back to a list style shows the
    // current items.
    listBox_->ItemsChanged();
    if (style_ == 4)
        PaintBlocks();
    // Emitted after the views are updated.
    emit ItemsEdited();
}

void SwatchListWidget::AddColorItem(ColorInt color)
{
    items_.AddColorItem(color);
}

void SwatchListWidget::AddSeparatorItem()
{
    items_.AddSeparatorItem();
}

void SwatchListWidget::AddTextItem(const QString& text)
{
    const bool ask = text.isEmpty();
    // An empty result, from the dialog or from empty input, adds nothing.
    const QString caption = ask ? AskText(tr("加入文字"), tr("請輸入文字　"), QString()) : text;
    if (caption.isEmpty())
        return;
    const std::optional<std::string> bytes = ToCp950OrComplain(caption);
    // Text that cannot be converted to code page 950 adds nothing.
    if (!bytes)
        return;
    if (ask)
        items_.InsertTextItem(*bytes);
    else
        items_.AppendTextItem(*bytes);
}

void SwatchListWidget::DeleteSelected(int index, bool confirm)
{
    // A list that keeps an undo history can take the deletion back.
    const QString question = items_.RecordsUndo() ? tr("刪除後可用「復原」(Ctrl+Z) 還原\n確定刪除嗎？")
                                                  : tr("刪除後無法還原\n確定刪除嗎？");
    if (confirm && AppMessageBox(question, QString(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    // In the block view the index argument is ignored: the chosen block, if any, is deleted.
    if (style_ == 4) {
        if (BlockIndex != -1)
            items_.DeleteBlock(BlockIndex);
        return;
    }
    // Nothing is deleted when no row is selected.
    if (items_.Selected() < 0)
        return;
    items_.DeleteAt(index);
}

void SwatchListWidget::ClearItems(bool confirm)
{
    const QString question = items_.RecordsUndo()
                                 ? tr("清除全部後可用「復原」(Ctrl+Z) 還原\n確定全部清除嗎？")
                                 : tr("清除全部後無法還原\n確定全部清除嗎？");
    if (confirm && AppMessageBox(question, QString(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    items_.ClearItems();
}

bool SwatchListWidget::LoadItems(const std::filesystem::path& path, std::string* error, ReadProblem* problem)
{
    std::vector<std::string> lines;
    // The file is read fully before SetItems, so a failed read leaves the current items as they
    // were.
    if (!LoadSwatchFile(path, lines, error, problem))
        return false;
    items_.SetItems(std::move(lines));
    return true;
}

void SwatchListWidget::SetStyle(int style)
{
    style_ = style;
    if (style == 4) {
        listBox_->hide();
        PaintBlocks();
        scrollBox_->show();
        marker_->show();
    } else {
        // Styles other than 4 are handed on to the list box.
        listBox_->SetStyle(style);
        listBox_->show();
        scrollBox_->hide();
        marker_->hide();
    }
}

void SwatchListWidget::PaintBlocks()
{
    // While blocks are disabled, the picture and the block state keep their old values.
    if (!items_.BlocksEnabled)
        return;
    // Block numbers can change with the items, so the marker is moved off the canvas.
    marker_->move(-100, marker_->y());
    std::vector<ColorInt> colors;
    colors.reserve(items_.Items().size());
    for (const std::string& item : items_.Items()) {
        if (KindOf(item) == SwatchItemKind::Color)
            colors.push_back(ColorOfItem(item).value_or(0));
    }
    BlockCount = static_cast<int>(colors.size());
    image_->SetColors(std::move(colors));
    // The canvas follows the picture's size, which sets the scroll range.
    blockCanvas_->resize(image_->size());
    BlockColor = -1;
    // After every repaint no block is chosen.
    BlockIndex = -1;
}

void SwatchListWidget::PlaceBlockMarker(int n)
{
    const BlockRect cell = BlockCellRect(n);
    // The cell's position is relative to the picture; adding the picture's offset places it on the
    // canvas.
    marker_->move(image_->x() + cell.left, image_->y() + cell.top);
    marker_->raise();
}

void SwatchListWidget::Image1MouseDown(Qt::MouseButton button, QPoint position)
{
    if (button != Qt::LeftButton)
        return;
    const int n = BlockCellAt(position.x(), position.y(), image_->width(), image_->height());
    // 0 means the point lies outside every cell: the current choice stays.
    if (n == 0)
        return;
    // A cell past the last block clears the choice; with 5 blocks, a click on cell 6 sets
    // BlockIndex to -1.
    if (n > BlockCount) {
        BlockIndex = -1;
        BlockColor = -1;
        return;
    }
    PlaceBlockMarker(n);
    BlockIndex = n;
    BlockColor = image_->ShownColor(n);
}

void SwatchListWidget::AcceptColorDrops()
{
    // The list box calls the hook again on each drag, so drops follow the set being opened or
    // closed.
    listBox_->AllowColorDrops(&SwatchListWidget::SetOpen);
    // Drops anywhere on the block view, below the picture too, come to its viewport.
    scrollBox_->viewport()->setAcceptDrops(true);
    scrollBox_->viewport()->installEventFilter(this);
}

void SwatchListWidget::DropColor(ColorInt color, int index)
{
    // A negative index appends: with 4 items, -1 inserts at position 4.
    items_.InsertItem(ColorItemText(color), index < 0 ? items_.Count() : index);
    items_.Save();
}

void SwatchListWidget::DropColorOnBlocks(ColorInt color, QPoint picturePoint)
{
    // Before the block under the pointer; past the last block, at the end.
    const int n = BlockCellAt(picturePoint.x(), picturePoint.y(), image_->width(), image_->height());
    // Blocks are numbered from 1 and count only colour items; BlockItemIndex turns block n into
    // its position in the whole list.
    DropColor(color, n >= 1 && n <= BlockCount ? BlockItemIndex(n) : -1);
}

void SwatchListWidget::BlockMouseMoved(Qt::MouseButtons buttons, QPoint position)
{
    // A drag starts only once the pointer, with the left button held, has moved far enough from a
    // block press.
    if (blockPressed_ == 0 || !(buttons & Qt::LeftButton) || !IsDragDistance(blockPressedAt_, position))
        return;
    const ColorInt color = image_->ShownColor(blockPressed_);
    // Cleared before the drag, so one press starts at most one drag.
    blockPressed_ = 0;
    DragColor(image_, color);
}

bool SwatchListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scrollBox_->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Colours dragged out of this picture are refused here; every drag event on the
            // viewport is consumed whether it is accepted or not.
            if (drag->source() != image_ && SetOpen() && DroppedColor(drag->mimeData()))
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::optional<ColorInt> color = DroppedColor(drop->mimeData());
            if (drop->source() != image_ && SetOpen() && color) {
                drop->acceptProposedAction();
                // The drop point is in viewport coordinates; it is mapped into the picture to find
                // the cell.
                DropColorOnBlocks(*color, image_->mapFrom(scrollBox_->viewport(), drop->position().toPoint()));
            }
            return true;
        }
        default: break;
        }
    }
    if (watched == marker_ && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Reported in global coordinates and consumed, so the marker handles no release itself.
        emit MarkerReleased(mouse->button(), mouse->globalPosition().toPoint());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void SwatchListWidget::N1Click()
{
    if (SetOpen())
        DeleteSelected(items_.Selected(), true);
}

void SwatchListWidget::N2Click()
{
    if (SetOpen())
        ClearItems(true);
}

void SwatchListWidget::N4Click()
{
    if (!SetOpen())
        return;
    if (style_ != 4) {
        items_.MoveUp();
        // Scrolls so the moved row stays in view.
        listBox_->EnsureVisible(items_.Selected());
        return;
    }
    const int moved = BlockIndex;
    if (items_.MoveBlockUp(moved)) {
        // The marker follows only when the move succeeded: block 3 moved up becomes block 2.
        PlaceBlockMarker(moved - 1);
        BlockIndex = moved - 1;
    }
}

void SwatchListWidget::N5Click()
{
    if (!SetOpen())
        return;
    if (style_ != 4) {
        items_.MoveDown();
        listBox_->EnsureVisible(items_.Selected());
        return;
    }
    const int moved = BlockIndex;
    if (items_.MoveBlockDown(moved)) {
        PlaceBlockMarker(moved + 1);
        BlockIndex = moved + 1;
    }
}

void SwatchListWidget::N7Click()
{
    if (SetOpen())
        AddSeparatorItem();
}

void SwatchListWidget::N8Click()
{
    if (SetOpen())
        AddTextItem(QString());
}

void SwatchListWidget::N9Click()
{
    items_.Select(-1);
    // Repaints the list directly so the cleared selection shows at once.
    listBox_->viewport()->update();
}

void SwatchListWidget::N11Click()
{
    // The height is checked from the count of colour items before anything is rendered, so an
    // oversized picture is never built.
    const int height = BlockPictureHeight(items_.ColorItemCount());
    if (height > kMaxClipboardPictureHeight) {
        AppMessageBox(tr("色票太多，無法複製成圖片：\n圖片高 %1 像素，剪貼簿最多只能放 %2 像素高的圖片")
                          .arg(height)
                          .arg(kMaxClipboardPictureHeight),
                      QString(), MB_OK | MB_ICONERROR);
        return;
    }
    // The clipboard keeps its own copy; ours goes at the end of this scope.
    QApplication::clipboard()->setImage(image_->Render());
}

}  // namespace pigmora
