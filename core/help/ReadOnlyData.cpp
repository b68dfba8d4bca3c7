/*
 * Finds read-only data by trying each folder of ReadOnlyDataFolders in turn and returning the
 * first regular file found; the list holds only appPath.
 */
#include "core/help/ReadOnlyData.h"

#include <system_error>

namespace pigmora {

namespace fs = std::filesystem;

std::vector<fs::path> ReadOnlyDataFolders(const fs::path& appPath)
{
    return {appPath};
}

std::optional<fs::path> FindReadOnlyData(const fs::path& appPath, const fs::path& relative)
{
    for (const fs::path& folder : ReadOnlyDataFolders(appPath)) {
        // With the error_code overload, a path that cannot be examined counts as absent instead of
        // throwing.
        std::error_code error;
        const fs::path candidate = folder / relative;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace pigmora
