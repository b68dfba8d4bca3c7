#pragma once
// The palette formats Pigmora exchanges, in the order the wizard offers them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/interchange/PaletteData.h"

namespace pigmora {

using PaletteWriter = std::string (*)(const ExportSource&, ExchangeNotes&);
// False, with the reason in ImportedItems::refusal, when the bytes are not a
// sound file of the format; nothing read is then to be used.
using PaletteReader = bool (*)(std::string_view, ImportedItems&);

struct PaletteFormat {
    std::string_view name;       // "ACT": the exact name Export and Import take
    std::string_view extension;  // ".act": the name in lower case
    PaletteWriter write = nullptr;
    PaletteReader read = nullptr;  // null for the export-only formats
    bool keepsEverything = false;  // every caption and separator, as in the set
    bool namesTheFile = false;     // the file's own name stands in its header
};

const std::vector<PaletteFormat>& PaletteFormats();
// By the exact, case-sensitive name; null for an unknown one.
const PaletteFormat* FindPaletteFormat(std::string_view name);
// By the file's extension, letter case ignored; null for an unknown one.
const PaletteFormat* PaletteFormatOfPath(const std::filesystem::path& path);

// The file's name without folder for the header of the formats that name the file,
// in code page 950; characters it lacks are written as "?" and noted.
std::string FileNameForHeader(const PaletteFormat& format, const std::filesystem::path& file, ExchangeNotes& notes);

// Writes the source in the format and notes what the format cannot carry: the
// captions and separators that reading the file back would not give again (all
// of them for the export-only formats that keep none).
std::string ExportPalette(const PaletteFormat& format, const ExportSource& source, ExchangeNotes& notes);

}  // namespace pigmora
