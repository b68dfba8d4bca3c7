/*
 * Paints a list of colours as a grid of bordered cells on an image view, and can render the same
 * grid into an image. SetColors stores the colours and resizes the widget to fit them. paintEvent
 * and Render both go through PaintCells, which fills the area white and draws only the rows that
 * meet it.
 */
#include "app/swatch/BlockPicture.h"

#include <QPainter>
#include <QPaintEvent>
#include <algorithm>

#include "app/widgets/ColorPanel.h"
#include "core/swatch/BlockGrid.h"

namespace pigmora {

BlockPicture::BlockPicture(QWidget* parent) : ImageView(parent)
{
    setObjectName(QStringLiteral("Image1"));
}

void BlockPicture::SetColors(std::vector<ColorInt> colors)
{
    colors_ = std::move(colors);
    resize(kBlockPictureWidth, BlockPictureHeight(static_cast<int>(colors_.size())));
    update();
}

ColorInt BlockPicture::ShownColor(int n) const
{
    // Passing the colour through QColor and back gives the colour the cell actually shows. n
    // counts from 1, so n = 1 reads colors_[0].
    return FromQColor(ToQColor(colors_[static_cast<std::size_t>(n - 1)]));
}

void BlockPicture::PaintCells(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    const int count = static_cast<int>(colors_.size());
    // Only the rows that meet the area.
    const int firstRow = std::max(0, (area.top() - 1) / kBlockCellSize);
    // One pixel of slack on each side catches a cell edge shared with the neighbouring row. With a
    // cell size of 10, an area from y 25 to 34 gives rows 24/10 = 2 to 35/10 = 3.
    const int lastRow = (area.bottom() + 1) / kBlockCellSize;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < kBlocksPerRow; ++column) {
            const int n = row * kBlocksPerRow + column + 1;
            // Cells are numbered in row order, so the first number past the count ends both loops.
            if (n > count)
                return;
            const BlockRect cell = BlockCellRect(n);
            const QRect rect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
            painter.fillRect(rect, ToQColor(colors_[static_cast<std::size_t>(n - 1)]));
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}

void BlockPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    PaintCells(painter, event->rect());
}

QImage BlockPicture::Render() const
{
    QImage image(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintCells(painter, image.rect());
    return image;
}

}  // namespace pigmora
