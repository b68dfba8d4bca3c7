/*
 * Shows one row per colour, each a bordered swatch beside its code and share. A left press records
 * the row and point under the mouse. Moving far enough with the button still down starts a colour
 * drag and cancels the click. A release on the same row emits Clicked. SetColors replaces the list
 * and resizes the widget to fit it.
 */
#include "app/tools/DominantColorSwatches.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/widgets/ColorDrag.h"
#include "app/widgets/ColorPanel.h"

namespace pigmora {

namespace {
constexpr int kSwatchWidth = 40;
const QColor kTextGrey(25, 25, 25);
}  // namespace

DominantColorSwatches::DominantColorSwatches(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("按一下設為目前顏色，可拖曳到其他地方"));
}

void DominantColorSwatches::SetColors(std::vector<DominantColor> colors)
{
    colors_ = std::move(colors);
    pressedRow_ = -1;
    // The height follows the row count, e.g. five colours need 5 × kRowHeight = 110 pixels.
    // pressedRow_ is reset because an index into the old list may not exist in the new one.
    setMinimumHeight(sizeHint().height());
    updateGeometry();
    update();
}

QSize DominantColorSwatches::sizeHint() const
{
    return QSize(kSwatchWidth + 140, kRowHeight * static_cast<int>(colors_.size()));
}

int DominantColorSwatches::RowAt(QPoint point) const
{
    // Integer division truncates toward zero, so y from -21 to -1 also gives row 0; the y >= 0
    // test below turns those into -1.
    const int row = point.y() / kRowHeight;
    return point.y() >= 0 && row < static_cast<int>(colors_.size()) ? row : -1;
}

QRect DominantColorSwatches::RowRect(int row) const
{
    return QRect(0, row * kRowHeight, width(), kRowHeight);
}

QString DominantColorSwatches::RowText(const DominantColor& color)
{
    // The share is a fraction, shown as a percentage with one decimal: 0.345 becomes "34.5".
    return QStringLiteral("%1   %2 %")
        .arg(ToQColor(color.color).name(QColor::HexRgb).toUpper())
        .arg(color.share * 100, 0, 'f', 1);
}

void DominantColorSwatches::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int row = 0; row < static_cast<int>(colors_.size()); ++row) {
        const QRect area = RowRect(row);
        const QRect swatch(area.left() + 2, area.top() + 2, kSwatchWidth, area.height() - 4);
        painter.fillRect(swatch, ToQColor(colors_[static_cast<std::size_t>(row)].color));
        painter.setPen(Qt::black);
        // The outline is shrunk by one pixel so a one-pixel pen stays on the filled swatch and
        // does not reach past it.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.setPen(kTextGrey);
        painter.drawText(area.adjusted(kSwatchWidth + 10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         RowText(colors_[static_cast<std::size_t>(row)]));
    }
}

void DominantColorSwatches::mousePressEvent(QMouseEvent* event)
{
    // Any other button clears the pressed row, so its release can never count as a click.
    pressedRow_ = event->button() == Qt::LeftButton ? RowAt(event->position().toPoint()) : -1;
    pressedAt_ = event->position().toPoint();
}

void DominantColorSwatches::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedRow_ < 0 || !(event->buttons() & Qt::LeftButton) ||
        !IsDragDistance(pressedAt_, event->position().toPoint()))
        return;
    const ColorInt color = colors_[static_cast<std::size_t>(pressedRow_)].color;
    pressedRow_ = -1;  // a drag is no click
    DragColor(this, color);
}

void DominantColorSwatches::mouseReleaseEvent(QMouseEvent* event)
{
    const int row = RowAt(event->position().toPoint());
    // A click needs the press and release on the same row; a drag has already cleared pressedRow_,
    // so it never ends in a click.
    if (event->button() == Qt::LeftButton && row >= 0 && row == pressedRow_)
        emit Clicked(colors_[static_cast<std::size_t>(row)].color);
    pressedRow_ = -1;
}

}  // namespace pigmora
