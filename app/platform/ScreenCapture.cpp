#include "app/platform/ScreenCapture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "app/platform/ScreenshotPortal.h"
#include "app/platform/X11Display.h"

namespace pigmora::platform {

namespace {

ScreenCaptureHandler& InstalledHandler()
{
    static ScreenCaptureHandler handler;
    return handler;
}

QRect VirtualDesktop()
{
    QRect geometry;
    for (const QScreen* screen : QGuiApplication::screens())
        geometry |= screen->geometry();
    return geometry;
}

qreal LargestRatio()
{
    qreal ratio = 1.0;
    for (const QScreen* screen : QGuiApplication::screens())
        ratio = std::max(ratio, screen->devicePixelRatio());
    return ratio;
}

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Qt's own grab of each screen, put together in device pixels.
QImage GrabEachScreen(const QRect& desktop, qreal ratio)
{
    // One image needs one device pixel ratio. With screens of different scale factors
    // it takes the largest, so the sharpest screen keeps every one of its pixels; the
    // other screens are scaled up to it (nearest neighbour, so each of their pixels
    // repeats unchanged rather than blending with its neighbours).
    QImage image(qCeil(desktop.width() * ratio), qCeil(desktop.height() * ratio), QImage::Format_RGB32);
    image.fill(Qt::black);  // the gaps between screens of different sizes
    bool any = false;
    {
        // Painted in device pixels, so a screen at the picture's own ratio is copied
        // pixel for pixel rather than through a scaling that may shift it by one.
        QPainter painter(&image);
        for (QScreen* screen : QGuiApplication::screens()) {
            QPixmap shot = screen->grabWindow(0);
            if (shot.isNull())
                continue;
            const qreal scale = ratio / shot.devicePixelRatio();
            shot.setDevicePixelRatio(1.0);
            const QPointF offset = QPointF(screen->geometry().topLeft() - desktop.topLeft()) * ratio;
            const QRect place(offset.toPoint(), (QSizeF(shot.size()) * scale).toSize());
            painter.drawPixmap(place, shot);
            any = true;
        }
    }
    return any ? image : QImage();
}

}  // namespace

QPoint ScreenPicture::DeviceOrigin() const
{
    const qreal ratio = image.isNull() ? 1.0 : image.devicePixelRatio();
    return (QPointF(geometry.topLeft()) * ratio).toPoint();
}

ScreenPicture ReadScreensDirectly(bool allowSharedMemory)
{
    ScreenPicture picture;
    picture.geometry = VirtualDesktop();
    if (picture.geometry.isEmpty() || OnWayland())
        return picture;
    const qreal ratio = LargestRatio();
    // The X11 root window holds every screen in device pixels already.
    picture.image = x11::ReadRootWindow(allowSharedMemory);
    if (picture.image.isNull())
        picture.image = GrabEachScreen(picture.geometry, ratio);
    if (!picture.image.isNull())
        picture.image.setDevicePixelRatio(ratio);
    return picture;
}

ScreenPicture CaptureScreens()
{
    if (const ScreenCaptureHandler& handler = InstalledHandler())
        return handler();
    return ReadScreensDirectly();
}

void CaptureScreensThen(QObject* context, std::function<void(ScreenPicture)> done)
{
    ScreenPicture picture = CaptureScreens();
    if (!picture.image.isNull()) {
        done(std::move(picture));
        return;
    }
    const QRect desktop = picture.geometry.isEmpty() ? VirtualDesktop() : picture.geometry;
    RequestPortalScreenshot(context, [desktop, done = std::move(done)](QImage image) {
        // The portal's picture covers the desktop in device pixels.
        if (!image.isNull() && desktop.width() > 0)
            image.setDevicePixelRatio(qreal(image.width()) / desktop.width());
        done({std::move(image), desktop});
    });
}

ScreenCaptureHandler SetScreenCaptureHandler(ScreenCaptureHandler handler)
{
    return std::exchange(InstalledHandler(), std::move(handler));
}

}  // namespace pigmora::platform
