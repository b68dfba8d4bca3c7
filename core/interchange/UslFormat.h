#pragma once
// USL: an XML swatch list, one <color .../> element per line.

#include <string>
#include <string_view>

#include "core/interchange/PaletteData.h"

namespace pigmora {

// The name of a colour is ColorName's (as UTF-8, markup written as entities).
std::string WriteUslPalette(const ExportSource& source, ExchangeNotes& notes);
// Reads every <color .../> element (letter case ignored) whose attributes rvalue,
// gvalue and bvalue start with digits; values past 255 are limited to 255, and a
// name becomes a caption as in the other formats. An element must stand on one
// line; malformed ones are skipped. Refused when the file has neither a
// <swatches> element nor a colour, or ends before </swatches>.
bool ReadUslPalette(std::string_view bytes, ImportedItems& out);

}  // namespace pigmora
