#pragma once
// The picture colour analysis tool's result: one row per dominant colour, its
// swatch, its code and its share of the picture, largest share first. A click on a
// row reports its colour; a row can be dragged out as a colour.

#include <QWidget>
#include <vector>

#include "core/tools/DominantColors.h"

namespace pigmora {

class DominantColorSwatches : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 22;

    explicit DominantColorSwatches(QWidget* parent = nullptr);

    void SetColors(std::vector<DominantColor> colors);
    const std::vector<DominantColor>& Colors() const { return colors_; }
    // The row under a point, -1 for none.
    int RowAt(QPoint point) const;
    QRect RowRect(int row) const;
    // "#RRGGBB   34.5 %": what a row says beside its swatch.
    static QString RowText(const DominantColor& color);

    QSize sizeHint() const override;

signals:
    void Clicked(ColorInt color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<DominantColor> colors_;
    int pressedRow_ = -1;
    QPoint pressedAt_;
};

}  // namespace pigmora
