/*
 * Keeps an INI file as its lines and answers every call by scanning them again. FindSection finds
 * the first header whose name matches, and the section runs to the next header; FindKey scans that
 * range for the first matching key line, and FindValue trims and unquotes its value. Writes
 * change, insert or append single lines in lines_, so comments and the order of other lines stay
 * as they were. Save joins the lines with CR LF and writes them with WriteFileSafely, but not when
 * reading the file failed.
 */
#include "core/text/IniFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/text/Cp950.h"
#include "core/text/LineReader.h"
#include "core/text/SafeFile.h"
#include "core/text/UserText.h"

namespace pigmora {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Strips only spaces and tabs from both ends. A line of blanks becomes empty, which is how
// WriteString recognises blank lines.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares names ignoring ASCII case. The byte after a lead byte is part of a
// two-byte character and may look like a letter ('a' in A4 61), so it is compared
// exactly.
bool NamesEqual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (IsCp950LeadByte(static_cast<unsigned char>(a[i]))) {
            // A lead byte and its trail byte are compared exactly. A lead byte as the last byte
            // has no trail, and the bounds check keeps the comparison inside both names, which
            // have equal length.
            if (a[i] != b[i] || (i + 1 < a.size() && a[i + 1] != b[i + 1]))
                return false;
            ++i;
        } else if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

// The section name if the line is a header. The name ends at the first ']' that
// is not the trail byte of a two-byte character, or at the end of the line.
bool SectionName(std::string_view line, std::string_view& name)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return false;
    line.remove_prefix(1);
    std::size_t i = 0;
    while (i < line.size() && line[i] != ']')
        i += IsCp950LeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1;
    // A lead byte as the last byte steps i one past the end, and min keeps substr in range. With
    // no ']' the rest of the line is the name, so "[ Main " gives "Main".
    name = Trim(line.substr(0, std::min(i, line.size())));
    return true;
}

// Key and raw value if the line (inside a section) holds one. '=' and ';' are
// below 0x40, so neither can be a trail byte.
bool KeyLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';')
        return false;
    const std::size_t equals = trimmed.find('=');
    if (equals == npos)
        return false;
    key = Trim(trimmed.substr(0, equals));
    // The value is left untrimmed here; CleanValue trims it for readers, and WriteString needs
    // only the key.
    value = trimmed.substr(equals + 1);
    return true;
}

std::string_view CleanValue(std::string_view value)
{
    value = Trim(value);
    // Removes one pair of outer quotes, after trimming: ` "a b" ` gives `a b`. A lone `"` has size
    // 1 and stays as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool ParseIniInteger(std::string_view text, int& value)
{
    text = Trim(text);
    const bool plus = !text.empty() && text.front() == '+';
    const bool negative = !text.empty() && text.front() == '-';
    if (plus || negative)
        text.remove_prefix(1);

    bool hex = false;
    if (!text.empty() && text.front() == '$') {
        hex = true;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    }
    // A '+' before hexadecimal is refused, so "+$1F" is false but "-$1F" is read. A sign or prefix
    // with no digits after it, such as "-" or "0x", is refused too.
    if (text.empty() || (hex && plus))
        return false;

    std::uint64_t magnitude = 0;
    // Decimal stops at 2147483647, or at 2147483648 when negative so that -2147483648 parses;
    // hexadecimal allows all 32 bits. Checking after each digit keeps magnitude far from 64-bit
    // overflow.
    const std::uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    for (char c : text) {
        const int digit = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            return false;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    // Negating in unsigned 32 bits wraps: "-1" and "-$1" both give 0xFFFFFFFF, which becomes -1.
    if (negative)
        bits = 0u - bits;
    value = static_cast<int>(bits); // two's complement, so "$FFFFFFFF" is -1
    return true;
}

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path))
{
    std::string bytes;
    ReadProblem problem = ReadProblem::None;
    std::string error;
    if (ReadFileBytes(path_, bytes, &error, &problem))
        lines_ = SplitLines(bytes);
    else if (problem != ReadProblem::Missing)
        readError_ = error;
}

IniFile IniFile::FromBytes(std::string_view bytes)
{
    // A file made this way has no path, so Save refuses it with the no-file-name error.
    IniFile file;
    file.lines_ = SplitLines(bytes);
    return file;
}

bool IniFile::FindSection(std::string_view section, Range& range) const
{
    std::string_view name;
    // Only the first matching header counts; a later section of the same name is never read or
    // written. The range ends at the next header of any name, or at the end of the file.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!SectionName(lines_[i], name) || !NamesEqual(name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionName(lines_[end], name))
            ++end;
        range = {i, end};
        return true;
    }
    return false;
}

std::size_t IniFile::FindKey(const Range& range, std::string_view key) const
{
    std::string_view name;
    std::string_view value;
    // Starts after the header. Lines before the first header belong to no section and are never
    // found.
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        if (KeyLine(lines_[i], name, value) && NamesEqual(name, key))
            return i;
    }
    return npos;
}

bool IniFile::FindValue(std::string_view section, std::string_view key, std::string_view& value) const
{
    Range range{};
    if (!FindSection(section, range))
        return false;
    const std::size_t line = FindKey(range, key);
    if (line == npos)
        return false;
    std::string_view name;
    // Parses the found line again to get its value; FindKey has already checked that it is a key
    // line.
    KeyLine(lines_[line], name, value);
    value = CleanValue(value);
    return true;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const
{
    std::string_view value;
    // A key that is present with an empty value, as in "key=", gives an empty string, not the
    // default.
    return std::string(FindValue(section, key, value) ? value : defaultValue);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const
{
    std::string_view text;
    int value = defaultValue;
    // A value that is present but does not parse, such as "abc" or "99999999999", gives the
    // default.
    if (FindValue(section, key, text) && ParseIniInteger(text, value))
        return value;
    return defaultValue;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    // Any nonzero integer is true. Words such as "yes" do not parse, so they give the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    // The explicit length keeps the NUL in the set; a plain literal would end before it.
    constexpr std::string_view kLineBreakers("\r\n\0", 3);
    for (std::string_view part : {section, key, value}) {
        if (part.find_first_of(kLineBreakers) != npos)
            return false;
    }
    Range range{};
    if (!FindSection(section, range)) {
        // A missing section is appended at the end of the file with its key, so an empty file
        // becomes two lines.
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::string(key) + "=" + std::string(value));
        return true;
    }
    if (const std::size_t line = FindKey(range, key); line != npos) {
        std::string_view name;
        std::string_view oldValue;
        KeyLine(lines_[line], name, oldValue);
        // The whole line is rewritten. Old spacing, quotes and anything after the value are
        // dropped, and the new value is written without quotes.
        lines_[line] = std::string(name) + "=" + std::string(value); // the key as the file spells it
        return true;
    }
    // After the section's last non-blank line, so blank lines before the next
    // section stay where they are.
    std::size_t last = range.end - 1;
    // The range always holds its header line, so last never goes below it. Example: with the
    // header at 3, "a=1" at 4, a blank line at 5 and the end at 6, last moves from 5 to 4 and the
    // new key goes in at 5. A section that has only its header gets the key right after it.
    while (last > range.header && Trim(lines_[last]).empty())
        --last;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last + 1),
                  std::string(key) + "=" + std::string(value));
    return true;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value)
{
    // The result is dropped, so a section or key containing a line end leaves the file unchanged
    // without notice.
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(std::string_view section) const
{
    Range range{};
    return FindSection(section, range);
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const
{
    std::string_view value;
    return FindValue(section, key, value);
}

void IniFile::DeleteKey(std::string_view section, std::string_view key)
{
    Range range{};
    if (!FindSection(section, range))
        return;
    if (const std::size_t line = FindKey(range, key); line != npos)
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
}

std::string IniFile::ToBytes() const
{
    return JoinLinesCrLf(lines_);
}

bool IniFile::Save(std::string* error) const
{
    // Files from FromBytes or the default constructor have no path.
    if (path_.empty()) {
        if (error)
            *error = UserText("IniFile", "無法儲存設定：沒有檔名");
        return false;
    }
    // readError_ is set only by the constructor, when the file exists but could not be read.
    if (ReadFailed()) {
        if (error)
            *error = FillPlaceholders(UserText("IniFile", "設定檔無法讀取，為免蓋掉其中的設定，不寫入：%1"), {path_.string()});
        return false;
    }
    return WriteFileSafely(path_, ToBytes(), error);
}

} // namespace pigmora
