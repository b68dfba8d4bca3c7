#pragma once
// Where Pigmora keeps its files. A program in a folder it may write to keeps
// config.ini, type_history.ini and colors/ beside itself (the portable layout, so a
// copy in another folder is a separate Pigmora). An installed program, whose folder
// it may not write to or that has its installed data folder, keeps them in
// $XDG_CONFIG_HOME/pigmora instead. Read-only
// data that ships with the program is found beside it or in the installed data
// folder (PREFIX/share/pigmora beside PREFIX/bin).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pigmora::platform {

// True when the program may create and replace files in the folder: it exists, its
// owner-write bit is on (also for root, who could write anyway) and the process has
// write access.
bool IsWritableFolder(const std::filesystem::path& folder);

// The folder for config.ini, type_history.ini and colors/: programFolder when it is
// writable and no installed data folder is beside it (see DataFolders), else xdgConfigHome/pigmora, or home/.config/pigmora when xdgConfigHome
// is unset, empty or relative (such values are ignored, as the XDG rules say). The
// chosen settings folder is created when missing.
std::filesystem::path ChooseAppPath(const std::filesystem::path& programFolder,
                                    const std::optional<std::string>& xdgConfigHome, const std::string& home);
// The same with XDG_CONFIG_HOME and HOME from the environment.
std::filesystem::path ChooseAppPath(const std::filesystem::path& programFolder);

// Folders searched for read-only data, in order: the program's own folder, then the
// installed data folder.
std::vector<std::filesystem::path> DataFolders(const std::filesystem::path& programFolder);
// The first existing file of that name in DataFolders; empty when there is none.
std::filesystem::path FindDataFile(const std::filesystem::path& programFolder, const std::string& name);

}  // namespace pigmora::platform
