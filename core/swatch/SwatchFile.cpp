/*
 * Reads and writes a swatch set as text lines: loading fetches the raw bytes through ReadFileBytes
 * and splits them with SplitLines, and saving joins the items with CR LF and hands the result to
 * WriteFileSafely.
 */
#include "core/swatch/SwatchFile.h"

#include "core/text/LineReader.h"
#include "core/text/SafeFile.h"

namespace pigmora {

std::vector<std::string> ParseSwatchFile(std::string_view bytes) { return SplitLines(bytes); }

std::string SerializeSwatchFile(const std::vector<std::string>& items) { return JoinLinesCrLf(items); }

bool LoadSwatchFile(const std::filesystem::path& path, std::vector<std::string>& items, std::string* error,
                    ReadProblem* problem)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes, error, problem))
        return false;
    // Reached only after a successful read, so a failed load leaves `items` exactly as the caller
    // passed them.
    items = ParseSwatchFile(bytes);
    return true;
}

bool SaveSwatchFile(const std::filesystem::path& path, const std::vector<std::string>& items,
                    std::string* error)
{
    return WriteFileSafely(path, SerializeSwatchFile(items), error);
}

}  // namespace pigmora
