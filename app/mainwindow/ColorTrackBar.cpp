/*
 * Shows a host-painted gradient strip in a sunken bevel, with a triangular marker below that
 * points at the chosen column. SetPosition, a left click on the strip, a marker drag and the
 * context menu all move the marker and pass the value through Report, which emits PositionReported
 * only when its decimal text differs from the last one reported. A marker drag also sets UserMoved
 * and is bracketed by DragStarted and DragFinished. Layout places the children for the current bar
 * width and sizes the widget to sizeHint.
 */
#include "app/mainwindow/ColorTrackBar.h"

#include <algorithm>
#include <cstring>

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace pigmora {

namespace {

constexpr int kBarLeft = 5;
constexpr int kBarTop = 1;
constexpr int kBarHeight = 15;
constexpr int kMarkerTop = 16;
constexpr int kMarkerWidth = 11;
constexpr int kMarkerHeight = 6;
// The strip runs from x 5 for barWidth columns; the bevel is one pixel larger on every side.
constexpr int kFrameHeight = 22;  // the marker's bottom outline included

// The strip: paints whatever gradient the owner holds.
class ColorBarWidget : public QWidget {
public:
    ColorBarWidget(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    // A reference to the owner's gradient_, so SetGradient only has to assign that member and
    // request a repaint.
    const QImage& image_;
};

// The marker: an upward triangle with its tip in column 5, on a transparent ground.
class ColorPointWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        // The tip at x 5 matches kBarLeft: a marker moved to x v points at strip column v. For v 0
        // the tip is at 5, the strip's first column.
        const QPoint corners[] = {{5, 0}, {10, 5}, {0, 5}};
        painter.drawPolygon(corners, 3);
    }
};

int MouseX(const QEvent* event)
{
    return static_cast<const QMouseEvent*>(event)->position().toPoint().x();
}

// A double click arrives in place of the second press.
bool IsPress(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

}  // namespace

// A two-argument constructor with a default parent keeps the widget usable from forms.
ColorTrackBar::ColorTrackBar(QWidget* parent, int barWidth) : QWidget(parent), barWidth_(barWidth)
{
    bevel_ = new QFrame(this);
    bevel_->setObjectName(QStringLiteral("Bevel1"));
    bevel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel_->setLineWidth(1);

    colorBar_ = new ColorBarWidget(gradient_, this);
    colorBar_->setObjectName(QStringLiteral("ColorBar"));
    colorBar_->setCursor(Qt::CrossCursor);
    colorBar_->setContextMenuPolicy(Qt::CustomContextMenu);
    colorBar_->installEventFilter(this);

    colorPoint_ = new ColorPointWidget(this);
    colorPoint_->setObjectName(QStringLiteral("ColorPoint"));
    colorPoint_->setCursor(Qt::PointingHandCursor);
    colorPoint_->installEventFilter(this);

    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    maxAction_ = popupMenu_->addAction(tr("最大值"));
    maxAction_->setObjectName(QStringLiteral("N1"));
    midAction_ = popupMenu_->addAction(tr("中間值"));
    midAction_->setObjectName(QStringLiteral("N3"));
    minAction_ = popupMenu_->addAction(tr("最小值"));
    minAction_->setObjectName(QStringLiteral("N2"));
    connect(maxAction_, &QAction::triggered, this, [this] { SetPosition(barWidth_); });
    connect(midAction_, &QAction::triggered, this,
            [this] { SetPosition(static_cast<int>(barWidth_ * 0.5 + 0.5)); });
    connect(minAction_, &QAction::triggered, this, [this] { SetPosition(0); });
    connect(colorBar_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu_->popup(colorBar_->mapToGlobal(at)); });

    Layout();
}

void ColorTrackBar::SetBarWidth(int w)
{
    barWidth_ = w;
    Layout();
}

void ColorTrackBar::Layout()
{
    bevel_->setGeometry(kBarLeft - 1, 0, barWidth_ + 2, kBarHeight + 1);
    colorBar_->setGeometry(kBarLeft, kBarTop, barWidth_, kBarHeight);
    colorPoint_->setGeometry(0, kMarkerTop, kMarkerWidth, kMarkerHeight);
    // Moves the marker to the remembered Position, clamped to the new width.
    MoveMarker(Position);
    resize(sizeHint());
    updateGeometry();
}

QSize ColorTrackBar::sizeHint() const
{
    // Wide enough for the marker to show whole at the right end of the bar.
    return {barWidth_ + kMarkerWidth, kFrameHeight};
}

void ColorTrackBar::MoveMarker(int v)
{
    // Clamping affects the marker only; callers keep their value in Position.
    colorPoint_->move(std::clamp(v, 0, barWidth_), kMarkerTop);
}

void ColorTrackBar::Report(int v)
{
    QString text = QString::number(v);
    // A value equal to the last report, such as the host setting what it already shows, raises no
    // signal.
    if (text == reportText_)
        return;
    reportText_ = std::move(text);
    emit PositionReported(v);
}

void ColorTrackBar::SetPosition(int v)
{
    MoveMarker(v);
    Position = v;
    Report(v);
}

void ColorTrackBar::SetGradient(const QImage& image)
{
    gradient_ = image;
    colorBar_->update();
}

void ColorTrackBar::SetBarCursor(const QCursor& cursor)
{
    colorBar_->setCursor(cursor);
}

QImage ColorTrackBar::PaintGradient(int barWidth, const std::function<ColorInt(int x)>& columnColor)
{
    QImage image(barWidth, kBarHeight, QImage::Format_RGB32);
    auto* first = reinterpret_cast<QRgb*>(image.scanLine(0));
    // Calls columnColor once per column, for the first row only.
    for (int x = 0; x < barWidth; ++x) {
        const Rgb c = SplitColor(columnColor(x));
        first[x] = qRgb(c.red, c.green, c.blue);
    }
    const auto rowBytes = static_cast<std::size_t>(barWidth) * sizeof(QRgb);
    // Every other row is a copy of the first, since each column is one colour.
    for (int y = 1; y < kBarHeight; ++y)
        std::memcpy(image.scanLine(y), first, rowBytes);
    return image;
}

bool ColorTrackBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == colorBar_) {
        // A double click stands in for the second press, so quick clicks still each move the
        // marker.
        if (IsPress(event) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            SetPosition(MouseX(event));
            return true;
        }
        // Other events reach the strip, so its context menu still opens.
        return false;
    }
    if (watched != colorPoint_)
        return false;
    if (IsPress(event)) {
        // A second press during a drag keeps the first grab point.
        if (!Dragging) {
            Dragging = true;
            GrabX = MouseX(event);
            emit DragStarted();
        }
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
        if (Dragging) {
            // The marker's left edge plus how far the pointer has moved from where it grabbed it:
            // marker at 100, grabbed at 5, pointer now at 8 gives 103.
            const int v = std::clamp(colorPoint_->x() + MouseX(event) - GrabX, 0, barWidth_);
            MoveMarker(v);
            Position = v;
            UserMoved = true;
            Report(v);
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (Dragging) {
            Dragging = false;
            emit DragFinished();
        }
        return true;
    default:
        // Events the marker does not use go on to it.
        return false;
    }
}

}  // namespace pigmora
