#pragma once
// Shows a picture at its own size (top left, no scaling) and reports the mouse in
// the picture's coordinates; the host paints the picture off screen and hands it in.

#include <QImage>
#include <QWidget>

namespace pigmora {

class ImageView : public QWidget {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    void SetImage(QImage image);
    const QImage& Image() const { return image_; }

signals:
    void MousePressed(Qt::MouseButton button, QPoint position);
    void MouseMoved(Qt::MouseButtons buttons, QPoint position);
    void MouseReleased(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

}  // namespace pigmora
