#include "core/swatch/SetNaming.h"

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
        if (IsCp950LeadByte(b))
            ++i;  // the trail byte stays as it is
        else if (b >= 'A' && b <= 'Z')
            key[i] = static_cast<char>(b - 'A' + 'a');
    }
    return key;
}

bool BytesLess(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

}  // namespace

bool IsValidFileName(std::string_view cp950Name)
{
    constexpr std::string_view kForbidden = "\\/:*?\"<>|";
    for (std::size_t i = 0; i < cp950Name.size(); ++i) {
        const char c = cp950Name[i];
        if (IsCp950LeadByte(static_cast<unsigned char>(c)))
            ++i;
        else if (kForbidden.find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

std::optional<std::filesystem::path> SetFilePath(const std::filesystem::path& folder,
                                                 std::string_view cp950Name)
{
    std::string utf8 = Cp950ToUtf8(cp950Name);
    if (utf8.find(kReplacementCharacter) != std::string::npos)
        return std::nullopt;
    utf8 += kSetExtension;
    return folder / utf8;
}

std::string ProposeNewSetName(const std::filesystem::path& folder)
{
    for (int i = 1;; ++i) {
        std::string name(kNewSetBaseName);
        name += std::to_string(i);
        if (i >= kMaxNewSetNumber)
            return name;
        const std::optional<std::filesystem::path> path = SetFilePath(folder, name);
        std::error_code ec;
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
    return BytesLess(a, b);
}

std::vector<std::string> ListSetNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() <= kSetExtension.size() || !file.ends_with(kSetExtension))
            continue;
        const std::string_view stem = std::string_view(file).substr(0, file.size() - kSetExtension.size());
        const Cp950Encoding name = Utf8ToCp950(stem);
        if (name.ok())
            names.push_back(name.bytes);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& x, const std::string& y) { return SetNameLess(x, y); });
    return names;
}

}  // namespace pigmora
