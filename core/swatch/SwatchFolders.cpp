/*
 * Lists, names, checks and deletes the folders of the swatch library. Listing skips symbolic links
 * and sorts with FolderNameLess. The name proposal probes the parent for the first free numbered
 * name. CheckFolderRename runs its tests in a fixed order, so only the first failing test is
 * reported. Deletion first passes IsRemovableSwatchFolder, which resolves the parent with
 * fs::canonical before testing that the folder lies strictly inside the resolved colors root.
 */
#include "core/swatch/SwatchFolders.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include "core/color/ColorHelpers.h"
#include "core/swatch/SetNaming.h"
#include "core/text/Cp950.h"

namespace pigmora {

namespace fs = std::filesystem;

namespace {

// "新目錄 " in UTF-8; the number follows the space.
constexpr std::string_view kNewFolderBaseName = "\xE6\x96\xB0\xE7\x9B\xAE\xE9\x8C\x84 ";
// The loop ends on this number and returns its name whether or not that folder is free.
constexpr int kLastNewFolderNumber = 100;
// The longest single name most Linux file systems take, in bytes.
constexpr std::size_t kMaxNameBytes = NAME_MAX;

// Folds only A to Z; every other byte, including each byte of a multibyte UTF-8 character, passes
// unchanged.
char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares bytes as unsigned, so bytes above 0x7F sort after ASCII rather than before it, as they
// would where plain char is signed.
bool BytesLess(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// A component-wise prefix test: every component of outer must start inner, and inner must have at
// least one more component, so outer itself is not inside. Example: outer /a/colors with inner
// /a/colors/x gives true, while /a/colorsx gives false because "colorsx" and "colors" are
// different components.
bool IsInside(const fs::path& inner, const fs::path& outer)
{
    const auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end() && innerAt != inner.end();
}

}  // namespace

bool FolderNameLess(std::string_view a, std::string_view b)
{
    // UTF-8 continuation and lead bytes are all above 0x7F, so folding ASCII
    // letters never touches part of another character.
    std::string keyA(a), keyB(b);
    std::transform(keyA.begin(), keyA.end(), keyA.begin(), FoldAscii);
    std::transform(keyB.begin(), keyB.end(), keyB.begin(), FoldAscii);
    // Names equal after folding, such as "Red" and "red", fall back to the raw bytes, so 'R'
    // (0x52) sorts before 'r' (0x72) and distinct names never compare equal.
    if (keyA != keyB)
        return BytesLess(keyA, keyB);
    return BytesLess(a, b);
}

std::vector<std::string> ListSubfolders(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // A failure to open or to advance the iterator ends the listing with the names found so far;
    // no error is reported.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // A link to a folder is skipped, and an entry whose type cannot be read counts as not a
        // folder.
        if (it->is_symlink(typeError) || !it->is_directory(typeError))
            continue;
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), [](const std::string& x, const std::string& y) { return FolderNameLess(x, y); });
    return names;
}

std::string ProposeNewFolderName(const fs::path& parent)
{
    std::string name;
    for (int n = 1; n <= kLastNewFolderNumber; ++n) {
        name = std::string(kNewFolderBaseName) + std::to_string(n);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link still occupies its name; if the
        // status cannot be read, the name is treated as free.
        if (!fs::exists(fs::symlink_status(parent / name, error)))
            break;
    }
    return name;
}

FolderNameCheck CheckFolderRename(const fs::path& parent, const std::string& oldName, const std::string& newName)
{
    if (newName.empty())
        return FolderNameCheck::Empty;
    const Cp950Encoding spelled = Utf8ToCp950(newName);
    // The character test runs on the code page 950 bytes and comes before spelled.ok(), so
    // ForbiddenCharacter is reported ahead of NotCp950; slashes are looked for in the UTF-8 text.
    if (!IsValidFileName(spelled.bytes) || newName.find('\\') != std::string::npos ||
        newName.find('/') != std::string::npos)
        return FolderNameCheck::ForbiddenCharacter;
    if (!spelled.ok())
        return FolderNameCheck::NotCp950;
    // Length is counted in UTF-8 bytes, not in characters or code page 950 bytes.
    if (newName.size() > kMaxNameBytes)
        return FolderNameCheck::TooLong;
    // This comes after the validity tests, so an unchanged but invalid name is still reported as
    // invalid.
    if (newName == oldName)
        return FolderNameCheck::Unchanged;
    std::error_code error;
    if (fs::exists(fs::symlink_status(parent / newName, error)))
        return FolderNameCheck::Exists;
    return FolderNameCheck::Ok;
}

bool IsRemovableSwatchFolder(const fs::path& colorsRoot, const fs::path& folder)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    // Because links are not followed, a link to a folder fails here, even one that points inside
    // colors/.
    if (error || !fs::is_directory(status))
        return false;
    const fs::path name = folder.filename();
    if (name.empty() || name == "." || name == "..")
        return false;
    // Only the parent is resolved: a final component that is a link was already refused above, and
    // a ".." or a link in the parent is settled before the containment test.
    const fs::path parent = fs::canonical(folder.parent_path(), error);
    if (error)
        return false;
    const fs::path root = fs::canonical(colorsRoot, error);
    if (error)
        return false;
    // Example: with root /home/u/colors and folder /home/u/colors/sub/../x, the parent resolves to
    // /home/u/colors and /home/u/colors/x is tested, which is inside. The root itself is refused,
    // since it is not strictly inside.
    return IsInside(parent / name, root);
}

bool DeleteSwatchFolder(const fs::path& colorsRoot, const fs::path& folder)
{
    if (!IsRemovableSwatchFolder(colorsRoot, folder))
        return false;
    // The outcome of DeleteFolderTree is not inspected, so true means the folder passed the check,
    // not that every file was removed.
    DeleteFolderTree(folder);
    return true;
}

}  // namespace pigmora
