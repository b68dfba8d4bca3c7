#pragma once
// The .color file: one item per line, every line ending CR LF, no header; an
// empty set is an empty file. Reading accepts CR LF, CR or LF and stops at NUL.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/SafeFile.h"

namespace pigmora {

std::vector<std::string> ParseSwatchFile(std::string_view bytes);
std::string SerializeSwatchFile(const std::vector<std::string>& items);

// On failure: false, `items` as they were, a readable reason in `error` and the
// kind of failure in `problem` (only regular files are read; see ReadFileBytes).
bool LoadSwatchFile(const std::filesystem::path& path, std::vector<std::string>& items,
                    std::string* error = nullptr, ReadProblem* problem = nullptr);
// Replaces the file safely; a write-protected file or folder is refused and left as it was.
bool SaveSwatchFile(const std::filesystem::path& path, const std::vector<std::string>& items,
                    std::string* error = nullptr);

}  // namespace pigmora
