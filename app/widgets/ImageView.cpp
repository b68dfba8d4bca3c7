/*
 * Paints the handed-in image at the origin and passes every press, move and release on as signals
 * in widget coordinates, which equal the image's.
 */
#include "app/widgets/ImageView.h"

#include <QMouseEvent>
#include <QPainter>

namespace pigmora {

ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::SetImage(QImage image)
{
    image_ = std::move(image);
    update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // WA_OpaquePaintEvent means Qt clears nothing, so this fill covers any area the image does not
    // reach.
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, image_);
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    emit MousePressed(event->button(), event->position().toPoint());
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMoved(event->buttons(), event->position().toPoint());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseReleased(event->button(), event->position().toPoint());
}

}  // namespace pigmora
