#pragma once
// The block view's picture: the colour items as 10-pixel cells, 18 to a row. Only
// the part on screen is painted, so a set of any size shows every colour at once
// cost; Render() draws the whole picture for copying.

#include "app/widgets/ImageView.h"
#include <vector>

#include "core/color/ColorConversions.h"

namespace pigmora {

class BlockPicture : public ImageView {
    Q_OBJECT

public:
    explicit BlockPicture(QWidget* parent = nullptr);

    // The colours of the cells in order; resizes the picture to hold them.
    void SetColors(std::vector<ColorInt> colors);
    const std::vector<ColorInt>& Colors() const { return colors_; }
    // The colour a cell shows (only the low 24 bits of a colour count).
    ColorInt ShownColor(int n) const;

    QImage Render() const;  // the whole picture

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintCells(QPainter& painter, const QRect& area) const;

    std::vector<ColorInt> colors_;
};

}  // namespace pigmora
