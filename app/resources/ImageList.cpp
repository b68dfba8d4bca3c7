#include "app/resources/ImageList.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QSize>

#include "app/resources/Resources.h"

namespace pigmora {

namespace {

QString ImageListPath(int index)
{
    return QStringLiteral(":/icons/list/%1.svg").arg(index, 2, 10, QLatin1Char('0'));
}

bool InImageList(int index)
{
    return index >= 0 && index < kImageListCount;
}

}  // namespace

QIcon ImageListIcon(int index)
{
    if (!InImageList(index))
        return {};
    InitResources();
    return QIcon(ImageListPath(index));
}

QPixmap ImageListPixmap(int index)
{
    if (!InImageList(index))
        return {};
    InitResources();
    const QString key = QStringLiteral("pigmora/imagelist/%1").arg(index);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // Read through the SVG image plugin at the design size so the result does not
    // follow the screen's device pixel ratio the way QIcon::pixmap would.
    QImageReader reader(ImageListPath(index));
    reader.setScaledSize(QSize(16, 16));
    pixmap = QPixmap::fromImage(reader.read());
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon ButtonGlyph(const QString& name)
{
    static const QString kKnown[] = {
        QStringLiteral("webpalette"), QStringLiteral("screenpick"), QStringLiteral("html"),
        QStringLiteral("css"),        QStringLiteral("paste"),      QStringLiteral("store"),
        QStringLiteral("swap"),
    };
    for (const QString& known : kKnown) {
        if (name == known) {
            InitResources();
            return QIcon(QStringLiteral(":/icons/buttons/%1.svg").arg(name));
        }
    }
    return {};
}

}  // namespace pigmora
