#pragma once
// COLOR: the program's own swatch file, taken over line by line.

#include <string>
#include <string_view>

#include "core/interchange/PaletteData.h"

namespace pigmora {

std::string WriteColorPalette(const ExportSource& source, ExchangeNotes& notes);
// Every line becomes an item unchanged (line ends CR LF, CR or LF; a NUL ends the file).
bool ReadColorPalette(std::string_view bytes, ImportedItems& out);

}  // namespace pigmora
