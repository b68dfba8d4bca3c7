#pragma once
// A panel filled with one colour (a colour integer), with an optional raised or
// lowered edge, that reports clicks, double-clicks and right-button releases.

#include <QFrame>

#include "core/colour/ColourConversions.h"

namespace pigmora {

QColor ToQColor(ColorInt color);
ColorInt FromQColor(const QColor& color);

class ColorPanel : public QFrame {
    Q_OBJECT

public:
    explicit ColorPanel(QWidget* parent = nullptr);

    void SetColor(ColorInt color);
    ColorInt Color() const { return color_; }

signals:
    void Pressed(Qt::MouseButton button, QPoint position);
    void Clicked();
    void DoubleClicked();
    // The right button was released over the panel; the context menu opens after this.
    void RightReleased(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ColorInt color_ = 0;
};

}  // namespace pigmora
