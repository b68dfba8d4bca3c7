#pragma once
// ASE: Adobe Swatch Exchange. "ASEF", version 1.0, a block count, then blocks of
// a type word, a length and data: group start (a name), group end, or a colour
// (name, a four-letter model, 32-bit float components, a colour type).

#include <string>
#include <string_view>

#include "core/interchange/PaletteData.h"

namespace pigmora {

// A caption opens a group that holds the colours after it up to the next caption
// or separator; colours are named "#RRGGBB".
std::string WriteAsePalette(const ExportSource& source, ExchangeNotes& notes);
// Group names become captions, and so do colour names as in the other formats;
// RGB, CMYK, LAB and Gray colours are read, other models skipped and counted.
// Refused without the signature, when the file ends before the blocks it
// promises, or when a block cannot be read.
bool ReadAsePalette(std::string_view bytes, ImportedItems& out);

}  // namespace pigmora
