#pragma once
// ACF: a text colour book. A header of "Key: value" lines, a "Data:" line, then per
// colour one value line for each model of the "Models:" line (three or four
// numbers 0..65535) and a name line.

#include <optional>
#include <string>
#include <string_view>

#include "core/interchange/PaletteData.h"

namespace pigmora {

std::string WriteAcfPalette(const ExportSource& source, ExchangeNotes& notes);
// Refused when no "DATA:" line starts the data (letter case and surrounding blanks
// do not matter), or when the data ends before the number of colours the
// "Entries:" line promises. Reads the RGB line of each colour; a book without RGB
// is converted from CMYK or Lab. Lines that cannot be read are skipped.
bool ReadAcfPalette(std::string_view bytes, ImportedItems& out);

// Exactly three runs of digits separated by single spaces (after trimming), each
// divided by 257: "65535 32768 0" is 255, 127, 0.
bool ParseAcfValues(std::string_view line, int& red, int& green, int& blue);

}  // namespace pigmora
