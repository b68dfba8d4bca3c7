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

constexpr std::size_t kPairCount = kLeadCount * kTrailsPerLead;

std::size_t PairIndex(int lead, int trailIndex)
{
    return static_cast<std::size_t>((lead - kFirstLead) * kTrailsPerLead + trailIndex);
}

// The pair's two bytes as the encode table holds them: lead << 8 | trail.
std::uint16_t PairCode(int lead, int trailIndex)
{
    return static_cast<std::uint16_t>(lead << 8 | TrailByte(trailIndex));
}

struct DecodeTable {
    // Indexed by PairIndex; 0 means no character.
    std::array<char32_t, kPairCount> codePoints{};
    // The pairs that only the user-defined areas below give a character.
    std::array<bool, kPairCount> userDefined{};
};

// Code point -> lead << 8 | trail, sorted by code point: a third of a hash map's
// memory, which stays with the program once the table is built.
using EncodeTable = std::vector<std::pair<char32_t, std::uint16_t>>;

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
        std::size_t consumed = 0;
        return ConvertPrefix(in, inSize, out, outCapacity, consumed, outSize);
    }

    // Converts the input up to the first byte iconv refuses, from the initial state;
    // true if that is all of it. `consumed` and `produced` count the bytes taken and
    // written either way.
    bool ConvertPrefix(const void* in, std::size_t inSize, void* out, std::size_t outCapacity,
                       std::size_t& consumed, std::size_t& produced)
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(static_cast<const char*>(in));
        char* outPtr = static_cast<char*>(out);
        std::size_t inLeft = inSize;
        std::size_t outLeft = outCapacity;
        const bool refused =
            iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
        consumed = inSize - inLeft;
        produced = outCapacity - outLeft;
        return !refused && inLeft == 0;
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
void AddUserDefinedAreas(DecodeTable& table)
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
    for (const Area& area : areas) {
        char32_t cp = area.firstCodePoint;
        for (int lead = area.firstLead; lead <= area.lastLead; ++lead) {
            for (int t = 0; t < kTrailsPerLead; ++t, ++cp) {
                const std::size_t index = PairIndex(lead, t);
                if (table.codePoints[index] == 0) {
                    table.codePoints[index] = cp;
                    table.userDefined[index] = true;
                }
            }
        }
    }
}

void KeepCharacter(DecodeTable& table, std::size_t index, const unsigned char* utf32)
{
    const char32_t cp = FromLittleEndian(utf32);
    if (cp != 0 && cp != kReplacement)
        table.codePoints[index] = cp;
}

// Decodes all pairs of one lead byte. One iconv call takes every pair up to the
// first it refuses, so a lead byte costs as many calls as it has refused pairs, not
// one per pair.
void DecodeLead(Iconv& decoder, int lead, DecodeTable& table)
{
    unsigned char in[kTrailsPerLead * 2];
    for (int t = 0; t < kTrailsPerLead; ++t) {
        in[2 * t] = static_cast<unsigned char>(lead);
        in[2 * t + 1] = TrailByte(t);
    }
    unsigned char out[kTrailsPerLead * 4];
    int t = 0;
    while (t < kTrailsPerLead) {
        const std::size_t inSize = static_cast<std::size_t>(kTrailsPerLead - t) * 2;
        std::size_t consumed = 0;
        std::size_t produced = 0;
        const bool whole = decoder.ConvertPrefix(in + 2 * t, inSize, out, sizeof out, consumed, produced);
        if (consumed % 2 != 0 || produced != consumed * 2) {
            // Some pair did not give exactly one character: decide the first on its own.
            std::size_t outSize = 0;
            if (decoder.Convert(in + 2 * t, 2, out, sizeof out, outSize) && outSize == 4)
                KeepCharacter(table, PairIndex(lead, t), out);
            ++t;
            continue;
        }
        for (std::size_t k = 0; k < consumed / 2; ++k)
            KeepCharacter(table, PairIndex(lead, t + static_cast<int>(k)), out + 4 * k);
        t += static_cast<int>(consumed / 2);
        if (!whole) ++t;  // the pair iconv stopped at has no character
    }
}

DecodeTable BuildDecodeTable()
{
    DecodeTable table;
    Iconv decoder("UTF-32LE", "CP950");
    if (decoder.valid())
        for (int lead = kFirstLead; lead <= 0xFE; ++lead) DecodeLead(decoder, lead, table);
    AddUserDefinedAreas(table);
    return table;
}

// Built by the first text that holds a double-byte character: ASCII alone (file
// names, settings, codes) never needs it.
const DecodeTable& Decoding()
{
    static const DecodeTable table = BuildDecodeTable();
    return table;
}

EncodeTable BuildEncodeTable(const DecodeTable& decoding)
{
    EncodeTable encode;
    for (int lead = kFirstLead; lead <= 0xFE; ++lead) {
        for (int t = 0; t < kTrailsPerLead; ++t) {
            const std::size_t index = PairIndex(lead, t);
            if (decoding.codePoints[index] != 0 && !decoding.userDefined[index])
                encode.emplace_back(decoding.codePoints[index], PairCode(lead, t));
        }
    }
    // The pairs came in code order; of several that decode to one character the first
    // stays, unless iconv encodes the character otherwise (below).
    std::stable_sort(encode.begin(), encode.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<char32_t> shared;  // characters that several pairs decode to
    for (std::size_t i = 1; i < encode.size(); ++i)
        if (encode[i].first == encode[i - 1].first && (shared.empty() || shared.back() != encode[i].first))
            shared.push_back(encode[i].first);
    encode.erase(std::unique(encode.begin(), encode.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 encode.end());

    // Where several pairs decode to one character, encode it the way iconv does.
    Iconv encoder("CP950", "UTF-32LE");
    if (encoder.valid()) {
        for (const char32_t cp : shared) {
            const unsigned char in[4] = {static_cast<unsigned char>(cp), static_cast<unsigned char>(cp >> 8),
                                         static_cast<unsigned char>(cp >> 16),
                                         static_cast<unsigned char>(cp >> 24)};
            unsigned char out[8];
            std::size_t outSize = 0;
            if (encoder.Convert(in, 4, out, sizeof out, outSize) && outSize == 2 &&
                IsCp950LeadByte(out[0]) && TrailIndex(out[1]) >= 0)
                FindCode(encode, cp)->second = static_cast<std::uint16_t>(out[0] << 8 | out[1]);
        }
    }

    // The user-defined areas, for the characters iconv does not encode already.
    std::vector<std::pair<char32_t, std::uint16_t>> added;
    for (int lead = kFirstLead; lead <= 0xFE; ++lead) {
        for (int t = 0; t < kTrailsPerLead; ++t) {
            const std::size_t index = PairIndex(lead, t);
            if (decoding.userDefined[index] && !FindCode(encode, decoding.codePoints[index]))
                added.emplace_back(decoding.codePoints[index], PairCode(lead, t));
        }
    }
    encode.insert(encode.end(), added.begin(), added.end());
    std::sort(encode.begin(), encode.end());
    encode.shrink_to_fit();
    return encode;
}

// Built by the first character beyond ASCII that is encoded.
const EncodeTable& Encoding()
{
    static const EncodeTable table = BuildEncodeTable(Decoding());
    return table;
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
    const DecodeTable* decoding = nullptr;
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
        if (decoding == nullptr) decoding = &Decoding();
        const char32_t cp = decoding->codePoints[PairIndex(b, trail)];
        AppendUtf8(out, cp != 0 ? cp : kReplacement);
        i += 2;
    }
    return out;
}

Cp950Encoding Utf8ToCp950(std::string_view utf8, char replacement)
{
    const EncodeTable* encoding = nullptr;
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
            if (encoding == nullptr) encoding = &Encoding();
            if (const auto* code = FindCode(*encoding, cp)) {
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
