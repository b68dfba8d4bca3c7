/*
 * Draws a ring of all hues on a fixed square and keeps a large marker and up to three scheme
 * markers just outside it, each filled with the colour its hue has at the current saturation and
 * brightness. The host pushes values in through SetHSB, SetStyle and SetFollowSB, which repaint
 * the ring image and move the markers. Clicks on the ring, the context menu and the scheme markers
 * go through ChooseHue, which writes the hue field for the host to act on. Dragging the main
 * marker instead reports each hue through DragMoved, between DragStarted and DragFinished.
 */
#include "app/mainwindow/ColorRing.h"
#include "app/widgets/Menus.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "app/widgets/ColorPanel.h"
#include "app/widgets/ImageView.h"
#include "app/widgets/SpinButton.h"
#include "core/mainwindow/RingGeometry.h"

namespace pigmora {

namespace {

constexpr int kMainMarkerSize = 20;
constexpr int kSchemeMarkerSize = 14;

// A round marker filled with its colour; its tag is the hue it stands at.
class RingMarker : public QWidget {
public:
    // Markers are square, so PlaceMarker can centre one on its point using its width alone.
    RingMarker(QWidget* parent, const QString& name, int size) : QWidget(parent)
    {
        setObjectName(name);
        resize(size, size);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    void SetColor(const QColor& color)
    {
        color_ = color;
        update();
    }
    int tag = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(color_);
        painter.drawEllipse(QRectF(0.5, 0.5, width() - 1, height() - 1));
    }

private:
    QColor color_ = Qt::white;
};

}  // namespace

ColorRing::ColorRing(QWidget* parent)
    : QFrame(parent), image_(new ImageView(this)), edit_(new QLineEdit(this)), spin_(new SpinButton(this)),
      menu_(new QMenu(this))
{
    setFixedSize(2 * kRingCenter, 2 * kRingCenter);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setGeometry(rect());
    image_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(image_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(image_->mapToGlobal(at)); });

    // The scheme markers start hidden; SetStyle decides how many of them show.
    for (int i = 0; i < 3; ++i) {
        auto* marker = new RingMarker(this, QStringLiteral("Shape%1").arg(i + 1), kSchemeMarkerSize);
        marker->setCursor(Qt::PointingHandCursor);
        marker->installEventFilter(this);
        marker->hide();
        scheme_[i] = marker;
    }
    main_ = new RingMarker(this, QStringLiteral("ShapeMain"), kMainMarkerSize);
    main_->setCursor(Qt::SizeAllCursor);
    main_->installEventFilter(this);

    // The hue field and its spin button sit in the white disc in the middle.
    edit_->setObjectName(QStringLiteral("Edit1"));
    edit_->setText(QStringLiteral("0"));
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setGeometry(kRingCenter - 19, kRingCenter - 10, 27, 21);
    spin_->setObjectName(QStringLiteral("UpDownH"));
    spin_->setGeometry(kRingCenter + 8, kRingCenter - 10, 13, 21);
    // One step past each end of 0..359, so the host can wrap a click below 0 to 359 and a click at
    // 360 to 0.
    spin_->SetRange(-1, 360);

    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    const std::tuple<const char*, const char*, int> items[] = {
        {"N01", QT_TR_NOOP("設為 0 度"), 0},
        {"N901", QT_TR_NOOP("設為 90 度"), 90},
        {"N1802", QT_TR_NOOP("設為 180 度"), 180},
        {"N2701", QT_TR_NOOP("設為 270 度"), 270}};
    for (const auto& [name, caption, tag] : items) {
        const int hue = tag;
        // The hue is copied out of the structured binding so the lambda captures a plain int.
        AddMenuCommand(menu_, name, tr(caption), this, [this, hue] { ChooseHue(hue); });
    }
    // Only presses inside the ring band choose a hue; the white centre and the corners do nothing.
    connect(image_, &ImageView::MousePressed, this, [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::LeftButton && IsOnRing(kRingCenter, kRingCenter, at.x(), at.y()))
            ChooseHue(HueFromPoint(kRingCenter, kRingCenter, at.x(), at.y()));
    });
}

void ColorRing::SetHSB(int hue, int saturation, int brightness)
{
    // Unchanged values cost no repaint.
    if (hue == Hue && saturation == Saturation && brightness == Brightness)
        return;
    Hue = hue;
    Saturation = saturation;
    Brightness = brightness;
    // During a drag the values are still stored, but the ring and markers are left as the drag
    // placed them.
    if (Dragging)
        return;
    DrawRing();
    PlaceMarkers();
}

void ColorRing::SetStyle(int style)
{
    if (style == Style)
        return;
    Style = style;
    // Marker count per style: 0 shows none, 1 to 3 show that many, 4 shows two, any other value
    // none.
    const int shown = style >= 0 && style <= 3 ? style : style == 4 ? 2 : 0;
    for (int i = 0; i < 3; ++i)
        scheme_[i]->setVisible(i < shown);
    PlaceMarkers();
}

void ColorRing::SetFollowSB(bool follow)
{
    FollowSB = follow;
    DrawRing();
}

void ColorRing::DrawRing()
{
    QImage ring(width(), height(), QImage::Format_RGB32);
    ring.fill(Qt::white);
    QPainter painter(&ring);
    // The starting -1 values are clamped to 0 below, so a ring drawn before the first SetHSB is
    // black while FollowSB is true.
    const int s = FollowSB ? Saturation : 100;
    const int b = FollowSB ? Brightness : 100;
    // One two-pixel spoke per whole degree, from the centre out to the ring's radius; the white
    // disc drawn next covers their inner part and leaves only the band.
    for (int i = 0; i < 360; ++i) {
        const RingPoint p = PointAt(static_cast<float>(i), kRingRadius, kRingCenter, kRingCenter);
        const Rgb c = HSBToRGB(i, std::clamp(s, 0, 100), std::clamp(b, 0, 100));
        // Flat ends: a square cap would reach a pixel past the border.
        painter.setPen(QPen(QColor(c.red, c.green, c.blue), 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(kRingCenter, kRingCenter, p.x, p.y);
    }
    const QColor grey(204, 204, 204);
    painter.setPen(QPen(grey, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(kRingCenter - kRingWidth, kRingCenter - kRingWidth, 2 * kRingWidth, 2 * kRingWidth));
    painter.setPen(QPen(grey, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(kRingCenter - kRingRadius, kRingCenter - kRingRadius, 2 * kRingRadius, 2 * kRingRadius));
    painter.end();
    image_->SetImage(ring);
}

void ColorRing::PlaceMarker(QWidget* marker, int hue, int radiusOffset)
{
    // The offset puts the marker outside the band: 14 pixels for the main marker, 10 for scheme
    // markers.
    const RingPoint p = PointAt(static_cast<float>(hue), kRingRadius + radiusOffset, kRingCenter, kRingCenter);
    marker->move(p.x - marker->width() / 2, p.y - marker->width() / 2);
    const Rgb c = HSBToRGB(hue, std::clamp(Saturation, 0, 100), std::clamp(Brightness, 0, 100));
    auto* ringMarker = static_cast<RingMarker*>(marker);
    ringMarker->SetColor(QColor(c.red, c.green, c.blue));
    // The tag is what a click on a scheme marker hands to ChooseHue.
    ringMarker->tag = hue;
}

void ColorRing::PlaceMarkers()
{
    // Hue starts at -1; before a hue is set the markers stand at 0 degrees.
    const int hue = std::max(Hue, 0);
    PlaceMarker(main_, hue, 14);
    const SchemeMarkers scheme = SchemeHues(Style, hue);
    // Only the first count markers are moved; markers beyond it keep their old place, and SetStyle
    // keeps them hidden.
    for (int i = 0; i < scheme.count; ++i)
        PlaceMarker(scheme_[i], scheme.hues[static_cast<std::size_t>(i)], 10);
}

void ColorRing::ChooseHue(int hue)
{
    Hue = hue;
    PlaceMarkers();
    // Writing the field is what makes the host change its colour; the ring itself is not repainted
    // here.
    edit_->setText(QString::number(Hue));
}

bool ColorRing::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QFrame::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Every mouse event on a scheme marker is consumed, so only presses have any effect.
    if (widget != main_) {
        // A scheme marker: any button makes its hue the current one.
        if (type == QEvent::MouseButtonPress)
            ChooseHue(static_cast<RingMarker*>(widget)->tag);
        return true;
    }
    if (type == QEvent::MouseButtonPress) {
        emit DragStarted();
        Dragging = true;
    } else if (type == QEvent::MouseMove && Dragging) {
        // The direction alone decides: the pointer may be anywhere.
        const QPoint at = mouse->position().toPoint() + main_->pos();
        Hue = HueFromPoint(kRingCenter, kRingCenter, at.x(), at.y());
        PlaceMarkers();
        emit DragMoved(Hue);
    } else if (type == QEvent::MouseButtonRelease && Dragging) {
        emit DragFinished();
        Dragging = false;
    }
    return true;
}

}  // namespace pigmora
