/*
 * Maps image-list indices and flat-button names to glyph paths under icons/list and icons/buttons,
 * and loads them through RenderedGlyph. An index outside 0..kImageListCount-1, or a name not in
 * the known list, gives an empty result without any lookup.
 */
#include "app/resources/ImageList.h"

#include "app/resources/Resources.h"

namespace pigmora {

namespace {

QString ImageListGlyph(int index)
{
    // The index is zero-padded to two digits: 7 becomes "icons/list/07".
    return QStringLiteral("icons/list/%1").arg(index, 2, 10, QLatin1Char('0'));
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
    return RenderedGlyph(ImageListGlyph(index));
}

QPixmap ImageListPixmap(int index)
{
    if (!InImageList(index))
        return {};
    // The design size, whatever the screen's device pixel ratio.
    return RenderedGlyph(ImageListGlyph(index), 16);
}

QIcon ButtonGlyph(const QString& name)
{
    // Only these names are looked up; any other name returns an empty icon before a path is built
    // from it.
    static const QString kKnown[] = {
        QStringLiteral("webpalette"), QStringLiteral("screenpick"), QStringLiteral("html"),
        QStringLiteral("css"),        QStringLiteral("paste"),      QStringLiteral("store"),
        QStringLiteral("swap"),
    };
    for (const QString& known : kKnown) {
        if (name == known) {
            return RenderedGlyph(QStringLiteral("icons/buttons/") + name);
        }
    }
    return {};
}

}  // namespace pigmora
