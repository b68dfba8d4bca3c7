/*
 * Draws a SwatchList as a scrolling list of fixed-height rows and turns mouse, drag and key input
 * into signals for its owner. The item's text decides whether a row shows a colour swatch, a
 * dotted separator or a caption; style_ decides whether colours fill the row or show RGB, HSB or
 * hex text. A left press selects. A Ctrl press starts a reorder that ends in DragDropped, and a
 * plain press pulled far enough drags the colour out. Outside colour drops end in ColorDropped
 * once AllowColorDrops allows them.
 */
#include "app/swatch/SwatchListBox.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "app/widgets/ColorDrag.h"
#include "app/widgets/ColorPanel.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/Cp950.h"

namespace pigmora {

namespace {
const QColor kSelectionBlue(69, 136, 204);
const QColor kSeparatorGrey(140, 140, 140);
const QColor kInfoGrey(25, 25, 25);
const QColor kCaptionGrey(51, 51, 51);
}  // namespace

// Style 1 prints the raw channel values; styles 2 and 3 first mask each channel to 0–255. Any
// other style gives empty text.
QString SwatchInfoText(int style, ColorInt color)
{
    const Rgb c = SplitColor(color);
    switch (style) {
    case 1: return QStringLiteral("RGB : %1 ,%2 , %3").arg(c.red).arg(c.green).arg(c.blue);
    case 2: {
        const Hsb h = RGBToHSB(c.red & 0xFF, c.green & 0xFF, c.blue & 0xFF);
        return QStringLiteral("HSB : %1 ,%2 , %3").arg(h.hue).arg(h.saturation).arg(h.brightness);
    }
    case 3: return QStringLiteral("#") + QString::fromStdString(HexOf(c.red & 0xFF, c.green & 0xFF, c.blue & 0xFF));
    default: return {};
    }
}

QString ShownCaption(const std::string& caption, const QFontMetrics& metrics, int width)
{
    // Even the narrowest characters are a few pixels wide, so a row never shows
    // more than this many; one more tells elidedText that the text goes on.
    const std::size_t maxBytes = static_cast<std::size_t>(std::max(0, width)) * 2 + 8;
    const std::string_view start = Cp950Prefix(caption, maxBytes);
    QString text = QString::fromStdString(Cp950ToUtf8(start));
    // An ellipsis marks text cut off by the byte limit; elidedText then trims the text to the row
    // width.
    if (start.size() < caption.size())
        text += QChar(u'\x2026');
    return metrics.elidedText(text, Qt::ElideRight, std::max(0, width));
}

SwatchListBox::SwatchListBox(SwatchList& items, QWidget* parent) : QAbstractScrollArea(parent), items_(items)
{
    setObjectName(QStringLiteral("ListBox"));
    setFocusPolicy(Qt::ClickFocus);  // skipped by Tab unless the host says otherwise
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setToolTip(tr("色票 - 按住Ctrl 可拖曳項目"));
}

void SwatchListBox::SetStyle(int style)
{
    style_ = style;
    viewport()->update();
}

int SwatchListBox::ItemAt(const QPoint& point) const
{
    // The scroll value counts whole items, so it is scaled to pixels before dividing. If rows were
    // 20 high, scroll value 3 and y 45 would give (45 + 60) / 20 = 5. Points above the viewport or
    // past the last item give -1.
    const int index = (point.y() + verticalScrollBar()->value() * kItemHeight) / kItemHeight;
    return point.y() >= 0 && index < items_.Count() ? index : -1;
}

QRect SwatchListBox::ItemRect(int index) const
{
    return QRect(0, (index - verticalScrollBar()->value()) * kItemHeight, viewport()->width(), kItemHeight);
}

void SwatchListBox::UpdateScrollRange()
{
    const int visible = std::max(1, viewport()->height() / kItemHeight);
    // The maximum is the first item of the last full page, so the last item can reach the bottom
    // row but not scroll past it.
    verticalScrollBar()->setRange(0, std::max(0, items_.Count() - visible));
    verticalScrollBar()->setPageStep(visible);
}

void SwatchListBox::ItemsChanged()
{
    UpdateScrollRange();
    viewport()->update();
}

void SwatchListBox::EnsureVisible(int index)
{
    if (index < 0)
        return;
    QScrollBar* bar = verticalScrollBar();
    const int visible = std::max(1, viewport()->height() / kItemHeight);
    // Scrolls as little as needed: up to put the item at the top, or down to put it on the bottom
    // row.
    if (index < bar->value())
        bar->setValue(index);
    else if (index >= bar->value() + visible)
        bar->setValue(index - visible + 1);
}

void SwatchListBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void SwatchListBox::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    painter.setFont(font());
    const int first = verticalScrollBar()->value();
    // One row past the last full one covers a partly shown row at the bottom.
    const int last = std::min(items_.Count() - 1, first + viewport()->height() / kItemHeight + 1);
    for (int index = first; index <= last; ++index)
        PaintItem(painter, index, ItemRect(index));
    // kNoDropShown hides the bar until the pointer first reaches a target. A dropIndex_ of -1 from
    // ItemAt places the bar below the last item.
    if ((dragging_ || colorDropping_) && dropIndex_ != kNoDropShown && items_.Count() > 0) {
        // The drop bar: over the top of the target item, or the bottom of the last.
        const QRect target = dropIndex_ >= 0 ? ItemRect(dropIndex_) : ItemRect(items_.Count() - 1);
        const int top = dropIndex_ >= 0 ? target.top() : target.bottom() - 1;
        painter.fillRect(QRect(target.left(), top, target.width(), 2), Qt::red);
    }
}

void SwatchListBox::PaintItem(QPainter& painter, int index, const QRect& item) const
{
    // Rectangles below follow the list's drawing rules: right and bottom exclusive.
    const int L = item.left(), T = item.top(), R = item.left() + item.width(), B = item.top() + item.height();
    const auto span = [](int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); };
    const bool selected = index == items_.Selected();
    const std::string& text = items_.Item(index);
    painter.fillRect(item, Qt::white);
    // Selected: white text at selectedX on blue from fillLeft; otherwise grey text at plainX.
    const auto drawText = [&](const QString& shown, int fillLeft, int selectedX, int plainX, const QColor& grey) {
        const int x = L + (selected ? selectedX : plainX);
        if (selected)
            painter.fillRect(span(L + fillLeft, T + 1, R - 1, B - 1), kSelectionBlue);
        painter.setPen(selected ? QColor(Qt::white) : grey);
        painter.drawText(QRect(x, T + 1, R - x, B - T - 1), Qt::AlignLeft | Qt::AlignTop, shown);
    };

    switch (KindOf(text)) {
    case SwatchItemKind::Separator: {
        QColor pen = kSeparatorGrey;
        if (selected) {
            painter.fillRect(span(L + 1, T + 1, R - 1, B - 1), kSelectionBlue);
            pen = Qt::white;
        }
        painter.setPen(QPen(pen, 1, Qt::DotLine));
        const int y = T + (B - T) / 2;
        painter.drawLine(L + 10, y, R - 11, y);
        break;
    }
    case SwatchItemKind::Color: {
        const ColorInt color = ColorOfItem(text).value_or(0);
        // Style 0 fills the whole row with the colour; other styles draw a 30-pixel swatch and put
        // the info text to its right.
        const QRect swatch = style_ == 0 ? span(L + 1, T + 1, R - 1, B - 1) : span(L + 1, T + 1, L + 31, B - 1);
        painter.fillRect(swatch, ToQColor(color));
        painter.setPen(Qt::black);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        if (style_ == 0) {
            // With no text to highlight, a selected colour row gets a two-pixel blue frame
            // instead.
            if (selected) {
                painter.setPen(kSelectionBlue);
                painter.drawRect(item.adjusted(0, 0, -1, -1));
                painter.drawRect(item.adjusted(1, 1, -2, -2));
            }
            break;
        }
        drawText(SwatchInfoText(style_, color), 32, 35, 36, kInfoGrey);
        break;
    }
    case SwatchItemKind::Text: {
        // The caption width is measured from where drawText will place the text, which shifts one
        // pixel when the row is selected.
        const int x = L + (selected ? 6 : 5);
        drawText(ShownCaption(text, painter.fontMetrics(), R - x), 1, 6, 5, kCaptionGrey);
        break;
    }
    }

    if (selected && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = item;
        option.backgroundColor = kSelectionBlue;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void SwatchListBox::SelectByUser(int index)
{
    items_.Select(index);
    EnsureVisible(index);
    viewport()->update();
    // Clicked is emitted for every user selection, by mouse or key, even when the index did not
    // change.
    emit Clicked();
}

void SwatchListBox::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const int index = ItemAt(event->position().toPoint());
    // Right clicks and clicks below the items leave the selection as it is.
    if (event->button() == Qt::LeftButton && index >= 0)
        SelectByUser(index);
    // With Ctrl held a left press starts a drag at once, without a distance
    // threshold; any other press ends one that lost its release (to a menu, say).
    dragging_ = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier);
    // A new Ctrl drag hides the bar until the first move; any other press clears it with -1.
    dropIndex_ = dragging_ ? kNoDropShown : -1;
    // Without Ctrl, pulling a colour out of the list hands it to drop targets.
    pressedIndex_ = event->button() == Qt::LeftButton && !dragging_ ? index : -1;
    pressedAt_ = event->position().toPoint();
    QAbstractScrollArea::mousePressEvent(event);
}

void SwatchListBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!dragging_) {
        // The pending pull does nothing until the button is held and the pointer passes the drag
        // distance. The press index is cleared before dragging, so one press starts at most one
        // drag.
        if (pressedIndex_ < 0 || pressedIndex_ >= items_.Count() || !(event->buttons() & Qt::LeftButton) ||
            !IsDragDistance(pressedAt_, point))
            return;
        const std::string& item = items_.Item(pressedIndex_);
        pressedIndex_ = -1;
        if (KindOf(item) == SwatchItemKind::Color)
            DragColor(this, ColorOfItem(item).value_or(0));
        return;
    }
    // Moves outside the viewport keep the last target, so the bar stays where the pointer left.
    if (!viewport()->rect().contains(point))
        return;
    const int target = ItemAt(point);
    if (target == dropIndex_)
        return;
    dropIndex_ = target;
    viewport()->update();
}

void SwatchListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    dragging_ = false;
    dropIndex_ = -1;
    viewport()->update();
    // Only a drop on this list moves the item; anywhere else the drag changes nothing.
    const QPoint point = event->position().toPoint();
    // ItemAt gives -1 below the last item, and the receiver gets that value as the target.
    if (viewport()->rect().contains(point))
        emit DragDropped(ItemAt(point));
}

bool SwatchListBox::TakesDrop(const QDropEvent& event) const
{
    // A colour pulled out of this list is not dropped back in (Ctrl-drag reorders).
    return colorDropsAllowed_ && event.source() != this && colorDropsAllowed_() && DroppedColor(event.mimeData());
}

void SwatchListBox::AllowColorDrops(std::function<bool()> allowed)
{
    colorDropsAllowed_ = std::move(allowed);
    // Both the widget and its viewport must accept drops for drag events to reach the scroll area.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

void SwatchListBox::ShowDropBar(int index)
{
    if (index == dropIndex_)
        return;
    dropIndex_ = index;
    viewport()->update();
}

void SwatchListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (!TakesDrop(*event))
        return;
    event->acceptProposedAction();
    colorDropping_ = true;
    // Reset first so that ShowDropBar redraws the bar for the first target.
    dropIndex_ = kNoDropShown;
    ShowDropBar(ItemAt(event->position().toPoint()));
}

void SwatchListBox::dragMoveEvent(QDragMoveEvent* event)
{
    // Moves are accepted only for a drag that dragEnterEvent took.
    if (!colorDropping_)
        return;
    event->acceptProposedAction();
    ShowDropBar(ItemAt(event->position().toPoint()));
}

void SwatchListBox::dragLeaveEvent(QDragLeaveEvent*)
{
    colorDropping_ = false;
    dropIndex_ = -1;
    viewport()->update();
}

void SwatchListBox::dropEvent(QDropEvent* event)
{
    colorDropping_ = false;
    dropIndex_ = -1;
    viewport()->update();
    // The drop is tested again rather than relying on the enter test.
    if (!TakesDrop(*event))
        return;
    event->acceptProposedAction();
    // TakesDrop has just shown that DroppedColor yields a value, so dereferencing it here is
    // valid.
    emit ColorDropped(ItemAt(event->position().toPoint()), *DroppedColor(event->mimeData()));
}

void SwatchListBox::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int count = items_.Count();
    const int current = items_.Selected();
    const int page = std::max(1, viewport()->height() / kItemHeight);
    switch (event->key()) {
    // Delete without Ctrl emits true and with Ctrl emits false; the receiver decides what each
    // means.
    case Qt::Key_Delete: emit DeleteKey(!ctrl); return;
    case Qt::Key_Up:
        // Ctrl with Up or Down asks the owner to move the item rather than the selection.
        if (ctrl) emit MoveKey(true);
        else if (count > 0) SelectByUser(std::max(0, current - 1));
        return;
    case Qt::Key_Down:
        if (ctrl) emit MoveKey(false);
        else if (count > 0) SelectByUser(std::min(count - 1, current + 1));
        return;
    case Qt::Key_Home: if (count > 0) SelectByUser(0); return;
    case Qt::Key_End: if (count > 0) SelectByUser(count - 1); return;
    case Qt::Key_PageUp: if (count > 0) SelectByUser(std::max(0, current - page)); return;
    // A negative selection is raised to 0 before paging, and the result is clamped to the last
    // item. With a page of 10, current 5 and count 12, the result is 11.
    case Qt::Key_PageDown: if (count > 0) SelectByUser(std::min(count - 1, std::max(0, current) + page)); return;
    default: QAbstractScrollArea::keyPressEvent(event);
    }
}

}  // namespace pigmora
