#pragma once
// GPL: the palette text of GIMP, Inkscape and Krita. "GIMP Palette", a name line,
// then one colour per line: red, green and blue 0..255 and the colour's name.

#include <string>
#include <string_view>

#include "core/interchange/PaletteData.h"

namespace pigmora {

// UTF-8, LF line ends, GIMP's own colour lines "%3d %3d %3d<TAB>name" with the
// names of ColorName.
std::string WriteGplPalette(const ExportSource& source, ExchangeNotes& notes);
// False without the "GIMP Palette" first line. Header lines ("Name:",
// "Columns:") and comments are passed over; a line that does not start with three
// numbers 0..255 is skipped. A name starts right after the TAB that follows the
// numbers (so its own spaces stay), otherwise after the blanks; names become
// captions as in the other formats.
bool ReadGplPalette(std::string_view bytes, ImportedItems& out);

}  // namespace pigmora
