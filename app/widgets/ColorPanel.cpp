/*
 * Implements the colour panel widget and the conversions between colour integers and QColor. A
 * press records its point and clears the drag flag. A move past the drag distance starts one drag
 * and sets the flag, so the following release is no click. Drops are checked on enter and again on
 * drop, and are only reported by signal, never applied. Painting fills the contents, then QFrame
 * draws its edge over them, then the focus rectangle is added.
 */
#include "app/widgets/ColorPanel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "app/widgets/ColorDrag.h"

namespace pigmora {

QColor ToQColor(ColorInt color)
{
    const Rgb c = SplitColor(color);
    // Masking each channel to its low byte keeps it within QColor's 0..255 range.
    return QColor(c.red & 0xFF, c.green & 0xFF, c.blue & 0xFF);
}

ColorInt FromQColor(const QColor& color)
{
    return MakeColor(color.red(), color.green(), color.blue());
}

std::optional<ColorInt> PanelColorOf(const QMimeData* mime)
{
    // Only drags carrying the panel MIME type qualify, so plain colour drags from other programs
    // give nothing here.
    if (mime == nullptr || !mime->hasFormat(QLatin1String(kPanelColorMimeType))) return std::nullopt;
    bool ok = false;
    const int color = mime->data(QLatin1String(kPanelColorMimeType)).toInt(&ok);
    // Anything that is not a decimal within 0..0xFFFFFF, such as "-1" or "16777216", is rejected.
    if (!ok || color < 0 || color > 0xFFFFFF) return std::nullopt;
    return color;
}

ColorPanel::ColorPanel(QWidget* parent) : QFrame(parent)
{
    // Right clicks open the menu on release, after RightReleased has run.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ColorPanel::SetColor(ColorInt color)
{
    // An unchanged colour causes no repaint.
    if (color == color_)
        return;
    color_ = color;
    update();
}

void ColorPanel::paintEvent(QPaintEvent* event)
{
    {
        // The painter is scoped so that it ends before QFrame paints the edge on the same widget.
        QPainter painter(this);
        painter.fillRect(contentsRect(), ToQColor(color_));
    }
    QFrame::paintEvent(event);
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // A 2-pixel inset keeps the focus rectangle inside the frame's edge.
        focus.rect = contentsRect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = ToQColor(color_);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void ColorPanel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit Clicked();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void ColorPanel::mousePressEvent(QMouseEvent* event)
{
    emit Pressed(event->button(), event->position().toPoint());
    pressedAt_ = event->position().toPoint();
    dragged_ = false;
    QFrame::mousePressEvent(event);
}

void ColorPanel::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    // Only one drag can start per press, because dragged_ stays set until the next press.
    if (!(draggable_ || colorDrag_) || !(event->buttons() & Qt::LeftButton) || dragged_) return;
    if (!IsDragDistance(pressedAt_, event->position().toPoint())) return;
    QMimeData* mime = NewColorMimeData(color_);
    if (draggable_)
        mime->setData(QLatin1String(kPanelColorMimeType), QByteArray::number(color_));
    dragged_ = true;
    DragColor(this, color_, mime);
}

void ColorPanel::dragEnterEvent(QDragEnterEvent* event)
{
    // Its own colour dropped back changes nothing.
    if (acceptsColorDrops_ && event->source() != this && DroppedColor(event->mimeData()))
        event->acceptProposedAction();
}

void ColorPanel::dropEvent(QDropEvent* event)
{
    const std::optional<ColorInt> color = DroppedColor(event->mimeData());
    // Leaving the event unaccepted ignores the drop.
    if (!acceptsColorDrops_ || !color || event->source() == this)
        return;
    event->acceptProposedAction();
    emit ColorDropped(*color);
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the panel, after the pointer has left it, is neither a click nor a right
    // release.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside && event->button() == Qt::LeftButton && !dragged_)
        emit Clicked();
    if (inside && event->button() == Qt::RightButton) {
        emit RightReleased(event->globalPosition().toPoint());
        // This release stands in for Qt's own request, which PreventContextMenu suppresses; a host
        // that sets NoContextMenu gets no request at all.
        if (contextMenuPolicy() != Qt::NoContextMenu)
            emit customContextMenuRequested(event->position().toPoint());
    }
    QFrame::mouseReleaseEvent(event);
}

void ColorPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
    QFrame::mouseDoubleClickEvent(event);
}

}  // namespace pigmora
