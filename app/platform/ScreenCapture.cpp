#include "app/platform/ScreenCapture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace pigmora::platform {

namespace {

ScreenCaptureHandler& InstalledHandler()
{
    static ScreenCaptureHandler handler;
    return handler;
}

ScreenPicture GrabScreens()
{
    ScreenPicture picture;
    const QList<QScreen*> screens = QGuiApplication::screens();
    qreal ratio = 1.0;
    for (const QScreen* screen : screens) {
        picture.geometry |= screen->geometry();
        ratio = std::max(ratio, screen->devicePixelRatio());
    }
    if (picture.geometry.isEmpty())
        return picture;

    // One image needs one device pixel ratio. With screens of different scale factors
    // it takes the largest, so the sharpest screen keeps every one of its pixels; the
    // other screens are scaled up to it (nearest neighbour, so each of their pixels
    // repeats unchanged rather than blending with its neighbours).
    const QSize size(qCeil(picture.geometry.width() * ratio), qCeil(picture.geometry.height() * ratio));
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);  // the gaps between screens of different sizes
    {
        QPainter painter(&image);  // works in logical pixels: the image's ratio is set
        for (QScreen* screen : screens) {
            const QPixmap shot = screen->grabWindow(0);
            if (shot.isNull())
                continue;
            const QRect place = screen->geometry().translated(-picture.geometry.topLeft());
            painter.drawPixmap(place, shot);
        }
    }
    picture.image = std::move(image);
    return picture;
}

}  // namespace

ScreenPicture CaptureScreens()
{
    if (const ScreenCaptureHandler& handler = InstalledHandler())
        return handler();
    return GrabScreens();
}

ScreenCaptureHandler SetScreenCaptureHandler(ScreenCaptureHandler handler)
{
    return std::exchange(InstalledHandler(), std::move(handler));
}

}  // namespace pigmora::platform
