#include "app/resources/Cursors.h"

#include <QPixmap>

#include "app/resources/Resources.h"

namespace pigmora {

QCursor EyedropperCursor()
{
    // Exactly 32 x 32 with a device pixel ratio of 1, so the hot spot stays on the
    // drawn tip whatever the screen scale is.
    QPixmap pixmap = RenderedGlyph(QStringLiteral("cursors/eyedropper"), 32);
    pixmap.setDevicePixelRatio(1.0);
    return QCursor(pixmap, kEyedropperHotSpot.x(), kEyedropperHotSpot.y());
}

}  // namespace pigmora
