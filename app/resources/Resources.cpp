#include "app/resources/Resources.h"

#include <QImage>
#include <QPixmapCache>
#include <QtGlobal>

#include "app/resources/RenderedGlyphs.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPigmoraResources() { Q_INIT_RESOURCE(pigmora); }

namespace pigmora {

namespace {

QPixmap ToPixmap(const glyphs::RenderedGlyph& glyph)
{
    // The pixels stay where they are compiled in; the pixmap takes its own copy.
    const QImage image(glyph.pixels, glyph.size, glyph.size, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}

}  // namespace

void InitResources()
{
    static const bool done = (InitPigmoraResources(), true);
    (void)done;
}

QIcon RenderedGlyph(const QString& svgPath)
{
    const QByteArray path = svgPath.toLatin1();
    QIcon icon;
    // Every size of the glyph, so that a scaled screen gets the larger one.
    for (const glyphs::RenderedGlyph* glyph = glyphs::kRenderedGlyphs; glyph->path != nullptr; ++glyph)
        if (path == glyph->path) icon.addPixmap(ToPixmap(*glyph));
    return icon;
}

QPixmap RenderedGlyph(const QString& svgPath, int size)
{
    const QString key = QStringLiteral("pigmora/glyph/%1/%2").arg(svgPath).arg(size);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    const QByteArray path = svgPath.toLatin1();
    for (const glyphs::RenderedGlyph* glyph = glyphs::kRenderedGlyphs; glyph->path != nullptr; ++glyph) {
        if (glyph->size == size && path == glyph->path) {
            pixmap = ToPixmap(*glyph);
            QPixmapCache::insert(key, pixmap);
            break;
        }
    }
    return pixmap;
}

}  // namespace pigmora
