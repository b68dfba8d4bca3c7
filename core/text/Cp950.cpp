#include "core/text/Cp950.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <algorithm>
#include <utility>
#include <vector>

namespace pigmora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kFirstLead = 0x81;
constexpr int kLeadCount = 0xFE - kFirstLead + 1;
constexpr int kTrailsPerLead = (0x7E - 0x40 + 1) + (0xFE - 0xA1 + 1); // 157

// Position of a trail byte among the 157 a lead byte can take, or -1.
int TrailIndex(unsigned char t)
{
    if (t >= 0x40 && t <= 0x7E)
        return t - 0x40;
    if (t >= 0xA1 && t <= 0xFE)
        return (0x7E - 0x40 + 1) + (t - 0xA1);
    return -1;
}

unsigned char TrailByte(int index)
{
    return static_cast<unsigned char>(index < 0x3F ? 0x40 + index : 0xA1 + (index - 0x3F));
}

struct Cp950Tables {
    // Indexed by (lead - 0x81) * 157 + trail index; 0 means no character.
    std::array<char32_t, kLeadCount * kTrailsPerLead> decode{};
    // Code point -> lead << 8 | trail, sorted by code point: a third of a hash
    // map's memory, which stays with the program once the tables are built.
    std::vector<std::pair<char32_t, std::uint16_t>> encode;
    bool fromSystem = false;  // the system's iconv knows code page 950
};

class Iconv {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (valid())
            iconv_close(handle_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input; false if iconv refuses any of it.
    bool Convert(const void* in, std::size_t inSize, void* out, std::size_t outCapacity,
                 std::size_t& outSize)
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(static_cast<const char*>(in));
        char* outPtr = static_cast<char*>(out);
        std::size_t inLeft = inSize;
        std::size_t outLeft = outCapacity;
        if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return false;
        outSize = outCapacity - outLeft;
        return inLeft == 0;
    }

private:
    iconv_t handle_;
};

char32_t FromLittleEndian(const unsigned char* p)
{
    return static_cast<char32_t>(p[0]) | static_cast<char32_t>(p[1]) << 8 |
           static_cast<char32_t>(p[2]) << 16 | static_cast<char32_t>(p[3]) << 24;
}

// The encode table's entry for a code point, or null.
template <typename Codes>
auto FindCode(Codes& encode, char32_t cp) -> decltype(&*encode.begin())
{
    const auto it = std::lower_bound(encode.begin(), encode.end(), cp,
                                     [](const auto& entry, char32_t key) { return entry.first < key; });
    return it != encode.end() && it->first == cp ? &*it : nullptr;
}

// The end-user-defined areas glibc refuses; Windows maps them in order onto the
// Private Use Area, 157 trail positions per lead byte.
void AddUserDefinedAreas(Cp950Tables& tables)
{
    struct Area {
        int firstLead;
        int lastLead;
        char32_t firstCodePoint;
    };
    constexpr Area areas[] = {
        {0xFA, 0xFE, 0xE000},
        {0x8E, 0xA0, 0xE311},
        {0x81, 0x8D, 0xEEB8},
    };
    std::vector<std::pair<char32_t, std::uint16_t>> added;
    for (const Area& area : areas) {
        char32_t cp = area.firstCodePoint;
        for (int lead = area.firstLead; lead <= area.lastLead; ++lead) {
            for (int t = 0; t < kTrailsPerLead; ++t, ++cp) {
                char32_t& slot = tables.decode[(lead - kFirstLead) * kTrailsPerLead + t];
                if (slot == 0) {
                    slot = cp;
                    if (!FindCode(tables.encode, cp))
                        added.emplace_back(cp, static_cast<std::uint16_t>(lead << 8 | TrailByte(t)));
                }
            }
        }
    }
    tables.encode.insert(tables.encode.end(), added.begin(), added.end());
    std::sort(tables.encode.begin(), tables.encode.end());
}

Cp950Tables BuildTables()
{
    Cp950Tables tables;
    Iconv decoder("UTF-32LE", "CP950");
    Iconv encoder("CP950", "UTF-32LE");
    tables.fromSystem = decoder.valid() && encoder.valid();
    if (decoder.valid()) {
        for (int lead = kFirstLead; lead <= 0xFE; ++lead) {
            for (int t = 0; t < kTrailsPerLead; ++t) {
                const unsigned char in[2] = {static_cast<unsigned char>(lead), TrailByte(t)};
                unsigned char out[16];
                std::size_t outSize = 0;
                if (!decoder.Convert(in, 2, out, sizeof out, outSize) || outSize != 4)
                    continue;
                const char32_t cp = FromLittleEndian(out);
                if (cp == 0 || cp == kReplacement)
                    continue;
                tables.decode[(lead - kFirstLead) * kTrailsPerLead + t] = cp;
                tables.encode.emplace_back(cp, static_cast<std::uint16_t>(in[0] << 8 | in[1]));
            }
        }
    }
    // The pairs came in code order; of several that decode to one character the first
    // stays, unless iconv encodes the character otherwise (below).
    std::stable_sort(tables.encode.begin(), tables.encode.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<char32_t> shared;  // characters that several pairs decode to
    for (std::size_t i = 1; i < tables.encode.size(); ++i)
        if (tables.encode[i].first == tables.encode[i - 1].first &&
            (shared.empty() || shared.back() != tables.encode[i].first))
            shared.push_back(tables.encode[i].first);
    tables.encode.erase(std::unique(tables.encode.begin(), tables.encode.end(),
                                    [](const auto& a, const auto& b) { return a.first == b.first; }),
                        tables.encode.end());
    tables.encode.shrink_to_fit();

    // Where several pairs decode to one character, encode it the way iconv does.
    if (encoder.valid()) {
        for (const char32_t cp : shared) {
            const unsigned char in[4] = {static_cast<unsigned char>(cp), static_cast<unsigned char>(cp >> 8),
                                         static_cast<unsigned char>(cp >> 16),
                                         static_cast<unsigned char>(cp >> 24)};
            unsigned char out[8];
            std::size_t outSize = 0;
            if (encoder.Convert(in, 4, out, sizeof out, outSize) && outSize == 2 &&
                IsCp950LeadByte(out[0]) && TrailIndex(out[1]) >= 0)
                FindCode(tables.encode, cp)->second = static_cast<std::uint16_t>(out[0] << 8 | out[1]);
        }
    }

    AddUserDefinedAreas(tables);
    return tables;
}

const Cp950Tables& Tables()
{
    static const Cp950Tables tables = BuildTables();
    return tables;
}

// Reads one code point at pos and advances pos. A malformed sequence gives
// U+FFFD and consumes its longest valid-looking prefix (at least one byte).
// `malformed` tells that apart from a real U+FFFD in the text.
char32_t NextCodePoint(std::string_view s, std::size_t& pos, bool& malformed)
{
    malformed = false;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int length;
    char32_t cp;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0)
            low = 0xA0; // overlong
        if (b0 == 0xED)
            high = 0x9F; // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            low = 0x90; // overlong
        if (b0 == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        ++pos;
        malformed = true;
        return kReplacement;
    }
    ++pos;
    for (int i = 1; i < length; ++i) {
        if (pos >= s.size() || byte(pos) < low || byte(pos) > high) {
            malformed = true;
            return kReplacement;
        }
        cp = cp << 6 | (byte(pos) & 0x3F);
        ++pos;
        low = 0x80;
        high = 0xBF;
    }
    return cp;
}

} // namespace

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsCp950LeadByte(unsigned char b)
{
    return b >= 0x81 && b <= 0xFE;
}

std::string Cp950ToUtf8(std::string_view bytes)
{
    // Built by the first text that holds a double-byte character: ASCII alone (file
    // names, settings, codes) never needs them.
    const Cp950Tables* tables = nullptr;
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b <= 0x80) {
            AppendUtf8(out, b); // 0x80 stands for U+0080, as iconv has it
            ++i;
            continue;
        }
        const int trail = i + 1 < bytes.size() ? TrailIndex(static_cast<unsigned char>(bytes[i + 1])) : -1;
        if (!IsCp950LeadByte(b) || trail < 0) {
            AppendUtf8(out, kReplacement);
            ++i;
            continue;
        }
        if (tables == nullptr) tables = &Tables();
        const char32_t cp = tables->decode[(b - kFirstLead) * kTrailsPerLead + trail];
        AppendUtf8(out, cp != 0 ? cp : kReplacement);
        i += 2;
    }
    return out;
}

Cp950Encoding Utf8ToCp950(std::string_view utf8, char replacement)
{
    const Cp950Tables* tables = nullptr;  // built by the first character beyond ASCII
    Cp950Encoding result;
    result.bytes.reserve(utf8.size());
    const auto noteUnmappable = [&](char32_t cp) {
        if (result.unmappable.find(cp) == std::u32string::npos)
            result.unmappable += cp;
        if (replacement != '\0')
            result.bytes += replacement;
    };
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        bool malformed = false;
        const char32_t cp = NextCodePoint(utf8, pos, malformed);
        if (malformed) {
            noteUnmappable(kReplacement);
        } else if (cp <= 0x80) {
            result.bytes += static_cast<char>(cp);
        } else {
            if (tables == nullptr) tables = &Tables();
            if (const auto* code = FindCode(tables->encode, cp)) {
                result.bytes += static_cast<char>(code->second >> 8);
                result.bytes += static_cast<char>(code->second & 0xFF);
            } else {
                noteUnmappable(cp);
            }
        }
    }
    return result;
}

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        bool malformed = false;
        NextCodePoint(bytes, pos, malformed);
        if (malformed)
            return false;
    }
    return true;
}

std::string_view Cp950Prefix(std::string_view bytes, std::size_t maxBytes)
{
    if (bytes.size() <= maxBytes)
        return bytes;
    std::size_t end = 0;
    while (end < maxBytes) {
        const std::size_t next = end + (IsCp950LeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1);
        if (next > maxBytes)
            break;
        end = next;
    }
    return bytes.substr(0, end);
}

bool Cp950Available()
{
    // Opening both directions is all the tables need from the system; building them
    // is left to the first text that is converted.
    const Iconv decoder("UTF-32LE", "CP950");
    const Iconv encoder("CP950", "UTF-32LE");
    return decoder.valid() && encoder.valid();
}

} // namespace pigmora
