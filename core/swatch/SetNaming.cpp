/*
 * Maps swatch set names between code page 950 bytes and UTF-8 file names on disk, checks them and
 * orders them. SetFilePath, SetFileOf, IsSetFileNameTooLong and ProposeNewSetName all build on
 * SetFileName, while ListSetFiles reads names back and sorts them with SetFileLess over
 * SetNameLess.
 */
#include "core/swatch/SetNaming.h"

#include <climits>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <system_error>

#include "core/text/Cp950.h"

namespace pigmora {
namespace {

constexpr std::string_view kSetExtension = ".color";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
// "新色票" in code page 950.
constexpr std::string_view kNewSetBaseName = "\xB7\x73\xA6\xE2\xB2\xBC";
constexpr int kMaxNewSetNumber = 99999;

// The bytes SetNameLess compares first: ASCII letters of single-byte characters in
// lower case, both bytes of a double-byte character as they are.
std::string FoldedKey(std::string_view name)
{
    std::string key(name);
    for (std::size_t i = 0; i < key.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(key[i]);
        // Trail bytes can fall in the ASCII letter range, so the lead byte's partner is skipped,
        // not folded.
        if (IsCp950LeadByte(b))
            ++i;  // the trail byte stays as it is
        else if (b >= 'A' && b <= 'Z')
            key[i] = static_cast<char>(b - 'A' + 'a');
    }
    return key;
}

bool HasSetExtension(std::string_view file)
{
    // A file named just ".color" is not a set; only the file side is lowered, since the extension
    // is already lower case.
    if (file.size() <= kSetExtension.size())
        return false;
    const std::string_view tail = file.substr(file.size() - kSetExtension.size());
    return std::equal(tail.begin(), tail.end(), kSetExtension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

bool BytesLess(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Compared unsigned, so bytes 0x80 and up sort after ASCII whatever the signedness of
        // char.
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

}  // namespace

bool HasControlCharacter(std::string_view cp950Name)
{
    // Trail bytes are 0x40 and above, so a control byte is always a character.
    return std::any_of(cp950Name.begin(), cp950Name.end(), [](char c) {
        const unsigned char b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

bool IsValidFileName(std::string_view cp950Name)
{
    constexpr std::string_view kForbidden = "\\/:*?\"<>|";
    if (HasControlCharacter(cp950Name))
        return false;
    for (std::size_t i = 0; i < cp950Name.size(); ++i) {
        const char c = cp950Name[i];
        if (IsCp950LeadByte(static_cast<unsigned char>(c)))
            ++i;
        else if (kForbidden.find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

std::optional<std::string> SetFileName(std::string_view cp950Name)
{
    // A NUL cannot stand in a file name, so it is refused before conversion.
    if (cp950Name.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string utf8 = Cp950ToUtf8(cp950Name);
    // Any kReplacementCharacter in the result is taken as bytes without a UTF-8 spelling.
    if (utf8.find(kReplacementCharacter) != std::string::npos)
        return std::nullopt;
    utf8 += kSetExtension;
    return utf8;
}

std::optional<std::filesystem::path> SetFilePath(const std::filesystem::path& folder,
                                                 std::string_view cp950Name)
{
    const std::optional<std::string> file = SetFileName(cp950Name);
    if (!file)
        return std::nullopt;
    return folder / *file;
}

bool IsSetFileNameTooLong(const std::filesystem::path& folder, std::string_view cp950Name)
{
    const std::optional<std::string> file = SetFileName(cp950Name);
    if (!file)
        return false;
    // pathconf gives -1 when it cannot tell, and NAME_MAX is then the limit; the length compared
    // is UTF-8 bytes with the extension.
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return file->size() > static_cast<std::size_t>(limit > 0 ? limit : NAME_MAX);
}

std::optional<SetFile> SetFileOf(std::string_view cp950Name)
{
    std::optional<std::string> file = SetFileName(cp950Name);
    if (!file)
        return std::nullopt;
    std::string shown = file->substr(0, file->size() - kSetExtension.size());
    return SetFile{std::move(*file), std::move(shown), std::string(cp950Name)};
}

std::string ProposeNewSetName(const std::filesystem::path& folder)
{
    for (int i = 1;; ++i) {
        std::string name(kNewSetBaseName);
        name += std::to_string(i);
        // At 99999 the name is returned unchecked, so the loop always ends.
        if (i >= kMaxNewSetNumber)
            return name;
        const std::optional<std::filesystem::path> path = SetFilePath(folder, name);
        std::error_code ec;
        // A name without a file name is skipped; an error from exists leaves it false, so the name
        // is taken.
        if (path && !std::filesystem::exists(*path, ec))
            return name;
    }
}

bool SetNameLess(std::string_view a, std::string_view b)
{
    const std::string keyA = FoldedKey(a);
    const std::string keyB = FoldedKey(b);
    if (keyA != keyB)
        return BytesLess(keyA, keyB);
    // Example: "ABC" and "abc" fold to the same key, then 'A' (0x41) before 'a' (0x61) puts "ABC"
    // first.
    return BytesLess(a, b);
}

std::vector<SetFile> ListSetFiles(const std::filesystem::path& folder)
{
    std::vector<SetFile> sets;
    std::error_code ec;
    // The first error opening or stepping ends the listing with what was found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string file = it->path().filename().string();
        if (!HasSetExtension(file))
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string_view stem = std::string_view(file).substr(0, file.size() - kSetExtension.size());
        SetFile set;
        if (IsValidUtf8(stem)) {
            set.shownName = stem;
            // A UTF-8 name with no code page 950 spelling leaves name empty but is still listed.
            if (Cp950Encoding name = Utf8ToCp950(stem); name.ok())
                set.name = std::move(name.bytes);
        } else {
            // Not UTF-8: the stem is read as code page 950 bytes and kept as the name only when
            // every byte converts.
            set.shownName = Cp950ToUtf8(stem);
            if (set.shownName.find(kReplacementCharacter) == std::string::npos)
                set.name = std::string(stem);
        }
        set.fileName = std::move(file);
        sets.push_back(std::move(set));
    }
    std::sort(sets.begin(), sets.end(), SetFileLess);
    return sets;
}

bool SetFileLess(const SetFile& a, const SetFile& b)
{
    const std::string_view keyA = a.name ? std::string_view(*a.name) : std::string_view(a.shownName);
    const std::string_view keyB = b.name ? std::string_view(*b.name) : std::string_view(b.shownName);
    if (SetNameLess(keyA, keyB))
        return true;
    if (SetNameLess(keyB, keyA))
        return false;
    // Files whose names differ only in the extension's case, such as a.color and a.COLOR, are
    // ordered here, keeping the sort strict.
    return a.fileName < b.fileName;
}

}  // namespace pigmora
