#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace pigmora {

// Registers the compiled-in SVG resources (the program's icon for the about box). The resources live in a static
// library, so nothing registers them by itself; calling this more than once is harmless.
void InitResources();

// The glyph rendered from `svgPath` (relative to app/resources, ".svg" left out) at
// each of its sizes; a null icon for a glyph not rendered.
QIcon RenderedGlyph(const QString& svgPath);
// One size of it, without scaling; a null pixmap when that size was not rendered.
QPixmap RenderedGlyph(const QString& svgPath, int size);

}  // namespace pigmora
