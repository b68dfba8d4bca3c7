#pragma once
// Writing a palette file from the command line, as `convert` and `palette` do: the
// format chosen by the output's extension, the file replaced safely, and what the
// format could not keep told in one line each.

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "core/interchange/PaletteFormats.h"

namespace pigmora::cli {

// The extensions of the formats, space-separated: the readable ones or all.
QString PaletteExtensions(bool readable);
QString PaletteFormatName(const PaletteFormat& format);

// Writes the items (swatch item texts) to output in the format. setName is the
// palette's title (code page 950). False with the reason in *error when the file
// could not be written; notes receive what the format could not keep.
bool WritePaletteFile(const PaletteFormat& format, const std::filesystem::path& output,
                      std::vector<std::string> items, std::string setName, ExchangeNotes& notes, QString* error);

// What a note says; input names the format read, when there is one.
QString PaletteNoteText(const ExchangeNote& note, const QString& input, const PaletteFormat& output);

}  // namespace pigmora::cli
