#include "app/platform/FileLocations.h"

#include <unistd.h>

#include <cstdlib>

#include "core/text/SafeFile.h"

namespace pigmora::platform {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

bool IsWritableFolder(const fs::path& folder)
{
    std::error_code error;
    return fs::is_directory(folder, error) && !IsWriteProtected(folder) && ::access(folder.c_str(), W_OK) == 0;
}

fs::path ChooseAppPath(const fs::path& programFolder, const std::optional<std::string>& xdgConfigHome,
                       const std::string& home)
{
    // An installed program (PREFIX/share/pigmora beside its PREFIX/bin) keeps settings in
    // the user's folder even where it could write beside itself: as root in /usr/bin,
    // or in ~/.local/bin.
    std::error_code error;
    const bool installed = fs::is_directory(DataFolders(programFolder).back(), error);
    if (!installed && IsWritableFolder(programFolder))
        return programFolder;
    const bool usable = xdgConfigHome && fs::path(*xdgConfigHome).is_absolute();
    const fs::path base = usable ? fs::path(*xdgConfigHome) : fs::path(home) / ".config";
    const fs::path folder = base / "pigmora";
    // A folder that cannot be made shows itself when the settings are written.
    fs::create_directories(folder, error);
    return folder;
}

fs::path ChooseAppPath(const fs::path& programFolder)
{
    return ChooseAppPath(programFolder, Environment("XDG_CONFIG_HOME"), Environment("HOME").value_or(std::string()));
}

std::vector<fs::path> DataFolders(const fs::path& programFolder)
{
    // PREFIX/bin/ and PREFIX/bin both lead to PREFIX/share/pigmora.
    const fs::path folder = programFolder.has_filename() ? programFolder : programFolder.parent_path();
    return {programFolder, (folder.parent_path() / "share" / "pigmora").lexically_normal()};
}

fs::path FindDataFile(const fs::path& programFolder, const std::string& name)
{
    std::error_code error;
    for (const fs::path& folder : DataFolders(programFolder)) {
        const fs::path file = folder / name;
        if (fs::is_regular_file(file, error))
            return file;
    }
    return {};
}

}  // namespace pigmora::platform
