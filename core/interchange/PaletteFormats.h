#pragma once
// The palette formats Pigmora exchanges, in the order the wizard offers them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/interchange/PaletteData.h"

namespace pigmora {

using PaletteWriter = std::string (*)(const ExportSource&, ExchangeNotes&);
// False when the bytes are not a file of the format at all.
using PaletteReader = bool (*)(std::string_view, ImportedItems&);

struct PaletteFormat {
    std::string_view name;       // "ACT": the exact name Export and Import take
    std::string_view extension;  // ".act": the name in lower case
    PaletteWriter write = nullptr;
    PaletteReader read = nullptr;  // null for the export-only formats
    bool keepsCaptions = false;
    bool keepsSeparators = false;
};

const std::vector<PaletteFormat>& PaletteFormats();
// By the exact, case-sensitive name; null for an unknown one.
const PaletteFormat* FindPaletteFormat(std::string_view name);
// By the file's extension, letter case ignored; null for an unknown one.
const PaletteFormat* PaletteFormatOfPath(const std::filesystem::path& path);

// Writes the source in the format and notes what the format cannot carry.
std::string ExportPalette(const PaletteFormat& format, const ExportSource& source, ExchangeNotes& notes);

}  // namespace pigmora
