#pragma once
// A panel filled with one colour (a colour integer), with an optional raised or
// lowered edge, that reports clicks, double-clicks and right-button releases. Given a
// focus policy, it shows its focus and is clicked with Space or Enter.

#include <QFrame>
#include <optional>

#include "core/color/ColorConversions.h"

class QMimeData;

namespace pigmora {

QColor ToQColor(ColorInt color);
ColorInt FromQColor(const QColor& color);

// A colour dragged from a panel travels as this MIME type, the colour integer in decimal.
inline constexpr char kPanelColorMimeType[] = "application/x-pigmora-panel-color";
// The colour of a drag that comes from a panel; nothing for any other drag.
std::optional<ColorInt> PanelColorOf(const QMimeData* mime);

class ColorPanel : public QFrame {
    Q_OBJECT

public:
    explicit ColorPanel(QWidget* parent = nullptr);

    void SetColor(ColorInt color);
    ColorInt Color() const { return color_; }
    // A draggable panel also hands its colour to the page layout tool's drop targets
    // (which take colours only from a panel) when pulled with the left button.
    void SetDraggable(bool draggable) { draggable_ = draggable; }
    bool Draggable() const { return draggable_; }
    // The colour can be pulled out of the panel into any program that takes colours.
    void SetColorDragEnabled(bool enabled) { colorDrag_ = enabled; }
    // A colour dropped on the panel (colour data, or text holding a colour code) is
    // reported by ColorDropped; the panel itself does not change.
    void SetAcceptsColorDrops(bool accepts)
    {
        acceptsColorDrops_ = accepts;
        setAcceptDrops(accepts);
    }

signals:
    void Pressed(Qt::MouseButton button, QPoint position);
    void Clicked();
    void DoubleClicked();
    // The right button was released over the panel; the context menu opens after this.
    void RightReleased(QPoint globalPosition);
    void ColorDropped(ColorInt color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A panel that takes focus is clicked with Space or Enter.
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    ColorInt color_ = 0;
    bool draggable_ = false;
    bool colorDrag_ = false;
    bool acceptsColorDrops_ = false;
    // A drag left from the last press: its release is no click.
    bool dragged_ = false;
    QPoint pressedAt_;
};

}  // namespace pigmora
