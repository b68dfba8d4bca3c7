#pragma once
// ACO: colour swatches, big-endian 16-bit words. A version-1 section (count, then
// ten bytes per colour: space, four components) followed by a version-2 section
// with the same records, each followed by its name in UTF-16.

#include <string>
#include <string_view>

#include "core/interchange/PaletteData.h"

namespace pigmora {

constexpr std::size_t kAcoMaxColors = 65535;

// Names are the colour's caption, or "#RRGGBB" when it has none. Colours past
// 65,535 are left out and noted.
std::string WriteAcoPalette(const ExportSource& source, ExchangeNotes& notes);
// Reads RGB (high bytes), HSB, CMYK, Lab and grayscale records; other spaces are
// skipped and counted, a record cut short is dropped. Names of a version-2 section
// become captions. False when the file is too short to hold a count.
bool ReadAcoPalette(std::string_view bytes, ImportedItems& out);

}  // namespace pigmora
