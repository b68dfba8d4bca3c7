#pragma once
// The folder tree of the swatch library: the folders below colors/, the names the
// folder dialog proposes and accepts, and deleting a folder without ever reaching
// outside colors/. Folder names are UTF-8, as the file system spells them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pigmora {

// The order of the folder tree: letter case ignored for ASCII letters, ties broken
// by the bytes.
bool FolderNameLess(std::string_view a, std::string_view b);

// The names of the folders directly inside `folder`, in FolderNameLess order.
// Symbolic links are left out: following them could leave colors/ or go round in
// a circle.
std::vector<std::string> ListSubfolders(const std::filesystem::path& folder);

// "新目錄 " + n for the first n from 1 whose folder does not exist in `parent`;
// "新目錄 100" when all of 1 to 99 are taken.
std::string ProposeNewFolderName(const std::filesystem::path& parent);

enum class FolderNameCheck {
    Ok,                  // the folder can be renamed to it
    Empty,               // the label goes back to the old name
    Unchanged,           // nothing to do
    ForbiddenCharacter,  // holds \ / : * ? " < > |
    NotCp950,            // code page 950 cannot spell it, so config.ini could not remember it
    TooLong,             // longer than the file system allows for one name
    Exists,              // a folder or file of that name is already there
};

// Checks renaming parent/oldName to parent/newName, in the order the dialog
// answers: empty, forbidden characters, code page 950, length, unchanged, taken.
FolderNameCheck CheckFolderRename(const std::filesystem::path& parent, const std::string& oldName,
                                  const std::string& newName);

// True when `folder` is a real folder (not a symbolic link) strictly inside
// `colorsRoot`, once the parent's links and ".." are resolved.
bool IsRemovableSwatchFolder(const std::filesystem::path& colorsRoot, const std::filesystem::path& folder);

// Deletes the folder with its sets and sub-folders when IsRemovableSwatchFolder
// allows it; returns false (deleting nothing) when it does not. What cannot be
// removed (read-only, in use) stays.
bool DeleteSwatchFolder(const std::filesystem::path& colorsRoot, const std::filesystem::path& folder);

}  // namespace pigmora
