#pragma once
// Swatch set names and where their files live. Names are code page 950 bytes as the
// user typed them; on disk they are spelled in UTF-8.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pigmora {

// False when the name holds \ / : * ? " < > | as a whole character; the second byte
// of a double-byte character that happens to equal one of them does not count.
// Also false for a control character (NUL, line ends, tabs ...): such names would
// name another file, break config.ini or cannot be typed again.
bool IsValidFileName(std::string_view cp950Name);
bool HasControlCharacter(std::string_view cp950Name);

// name + ".color" as the file is named on disk (UTF-8); nothing when the name
// cannot be spelled in UTF-8 or holds a NUL.
std::optional<std::string> SetFileName(std::string_view cp950Name);

// folder / SetFileName(name); nothing when there is no such file name.
std::optional<std::filesystem::path> SetFilePath(const std::filesystem::path& folder,
                                                 std::string_view cp950Name);

// "新色票" + i for the first i from 1 whose file does not exist in the folder (up to 99999).
std::string ProposeNewSetName(const std::filesystem::path& folder);

// The order of the set list: letter case ignored for ASCII letters (never for the
// second byte of a double-byte character), ties broken by the bytes.
bool SetNameLess(std::string_view a, std::string_view b);

// True when the set's file name is longer than the folder's file system takes.
bool IsSetFileNameTooLong(const std::filesystem::path& folder, std::string_view cp950Name);

// One set of a folder as the set list shows it.
struct SetFile {
    std::string fileName;             // the file's name on disk, bytes as they are
    std::string shownName;            // without the extension, UTF-8 for display
    std::optional<std::string> name;  // code page 950 bytes, when the name has them
    bool operator==(const SetFile&) const = default;
};

// The set list's order: by the code page 950 name (SetNameLess), or by the shown
// name where there is none, then by the file name.
bool SetFileLess(const SetFile& a, const SetFile& b);

// The set a new name makes: its file named by SetFileName.
std::optional<SetFile> SetFileOf(std::string_view cp950Name);

// Every regular file of the folder (links followed) whose name ends in ".color" in
// any letter case, sorted the way the set list shows them. Names are read as UTF-8
// or, when they are not, as code page 950 bytes (as archives made on Windows
// unpack). A name without a code page 950 spelling is still listed.
std::vector<SetFile> ListSetFiles(const std::filesystem::path& folder);

}  // namespace pigmora
