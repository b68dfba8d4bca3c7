#include "app/widgets/ColorPanel.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace pigmora {

QColor ToQColor(ColorInt color)
{
    const Rgb c = SplitColor(color);
    return QColor(c.red & 0xFF, c.green & 0xFF, c.blue & 0xFF);
}

ColorInt FromQColor(const QColor& color)
{
    return MakeColor(color.red(), color.green(), color.blue());
}

std::optional<ColorInt> PanelColorOf(const QMimeData* mime)
{
    if (mime == nullptr || !mime->hasFormat(QLatin1String(kPanelColorMimeType))) return std::nullopt;
    bool ok = false;
    const int color = mime->data(QLatin1String(kPanelColorMimeType)).toInt(&ok);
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
    if (color == color_)
        return;
    color_ = color;
    update();
}

void ColorPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), ToQColor(color_));
    }
    QFrame::paintEvent(event);
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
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
    QFrame::mousePressEvent(event);
}

void ColorPanel::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    if (!draggable_ || !(event->buttons() & Qt::LeftButton)) return;
    if ((event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kPanelColorMimeType), QByteArray::number(color_));
    mime->setColorData(ToQColor(color_));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    QPixmap swatch(16, 16);
    swatch.fill(ToQColor(color_));
    drag->setPixmap(swatch);
    drag->exec(Qt::CopyAction);
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (inside && event->button() == Qt::LeftButton)
        emit Clicked();
    if (inside && event->button() == Qt::RightButton) {
        emit RightReleased(event->globalPosition().toPoint());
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
