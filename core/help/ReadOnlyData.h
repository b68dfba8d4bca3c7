#pragma once
// Where the program's read-only data is found: the tips file, the user guide and
// help.chm. They lie beside the program; further folders (an installed data
// folder) belong in ReadOnlyDataFolders, the one place that lists them.

#include <filesystem>
#include <optional>
#include <vector>

namespace pigmora {

// The folders searched, first to last.
std::vector<std::filesystem::path> ReadOnlyDataFolders(const std::filesystem::path& appPath);

// The first of those folders' `relative` that exists as a file; nothing when none does.
std::optional<std::filesystem::path> FindReadOnlyData(const std::filesystem::path& appPath,
                                                      const std::filesystem::path& relative);

}  // namespace pigmora
