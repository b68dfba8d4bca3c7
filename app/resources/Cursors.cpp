#include "app/resources/Cursors.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSize>

#include "app/resources/Resources.h"

namespace pigmora {

QCursor EyedropperCursor()
{
    InitResources();
    // Rendered at exactly 32 x 32 with a device pixel ratio of 1, so the hot spot
    // stays on the drawn tip whatever the screen scale is.
    QImageReader reader(QStringLiteral(":/cursors/eyedropper.svg"));
    reader.setScaledSize(QSize(32, 32));
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(1.0);
    return QCursor(pixmap, kEyedropperHotSpot.x(), kEyedropperHotSpot.y());
}

}  // namespace pigmora
