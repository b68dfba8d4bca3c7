#pragma once
// USL: an XML swatch list, one <color .../> element per line.

#include <string>
#include <string_view>

#include "core/interchange/PaletteData.h"

namespace pigmora {

// The name of a colour is its caption (as UTF-8, markup written as entities) or
// "#RRGGBB".
std::string WriteUslPalette(const ExportSource& source, ExchangeNotes& notes);
// Reads every line holding "<color " before its first "/>" with RVALUE=, GVALUE=
// and BVALUE= followed by digits (letter case ignored, double quotes removed);
// other lines are skipped. A name other than the hex code becomes a caption.
bool ReadUslPalette(std::string_view bytes, ImportedItems& out);

// The number made of the digits right after the seven-character attribute name
// found at position (counted from 1); -1 when no digit stands there.
int DigitsAfter(std::string_view text, std::size_t position);

}  // namespace pigmora
