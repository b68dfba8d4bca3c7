/*
 * Every BigEndianReader read checks Remaining before it touches the buffer and advances the
 * position only on success, so a failed read leaves the position and the output untouched. The
 * writers append the high byte first, and floats travel as their 32-bit patterns. The UTF-8 and
 * UTF-16 converters replace malformed input one bad unit at a time, so decoding picks up again at
 * the next unit.
 */
#include "core/interchange/ByteBuffers.h"

#include <bit>
#include <cstring>

namespace pigmora {

bool BigEndianReader::ReadU16(std::uint16_t& value)
{
    if (Remaining() < 2)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + position_);
    // Bytes C0 01 give 0xC001.
    value = static_cast<std::uint16_t>(p[0] << 8 | p[1]);
    position_ += 2;
    return true;
}

bool BigEndianReader::ReadU32(std::uint32_t& value)
{
    if (Remaining() < 4)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + position_);
    // Each byte is widened to 32 bits before shifting, so a first byte of 0x80 or more lands in
    // the top bits without passing through signed int.
    value = std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
    position_ += 4;
    return true;
}

bool BigEndianReader::ReadFloat(float& value)
{
    std::uint32_t bits = 0;
    if (!ReadU32(bits))
        return false;
    // The bits are taken as they are: 3F 80 00 00 is 1.0f, and NaN or infinity patterns come
    // through for the caller to reject.
    value = std::bit_cast<float>(bits);
    return true;
}

bool BigEndianReader::ReadBytes(std::size_t count, std::string_view& out)
{
    if (Remaining() < count)
        return false;
    // The result views the caller's buffer rather than copying it, so it stays valid only as long
    // as that buffer does.
    out = bytes_.substr(position_, count);
    position_ += count;
    return true;
}

bool BigEndianReader::Skip(std::size_t count)
{
    std::string_view ignored;
    return ReadBytes(count, ignored);
}

void AppendU16(std::string& out, std::uint16_t value)
{
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value & 0xFF);
}

void AppendU32(std::string& out, std::uint32_t value)
{
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
    AppendU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
}

void AppendFloat(std::string& out, float value)
{
    AppendU32(out, std::bit_cast<std::uint32_t>(value));
}

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07;
        } else {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        // The whole sequence must lie inside the input. A cut-off sequence yields U+FFFD for its
        // lead byte, and decoding resumes at the next byte.
        bool ok = i + extra < utf8.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            ok = (b & 0xC0) == 0x80;
            cp = cp << 6 | (b & 0x3F);
        }
        // Values beyond U+10FFFF and encoded surrogates are rejected, since neither can be written
        // as UTF-16.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        i += extra + 1;
        // U+1F499 becomes the pair D83D DC99: subtracting 0x10000 leaves 0xF499, whose top ten
        // bits are added to D800 and whose low ten bits are added to DC00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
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
    return out;
}

void AppendUtf16Be(std::string& out, std::u16string_view text)
{
    for (const char16_t unit : text)
        AppendU16(out, unit);
}

bool ReadUtf16Be(BigEndianReader& reader, std::size_t count, std::u16string& out)
{
    out.clear();
    // Comparing Remaining()/2 with count avoids multiplying count, which could overflow for a huge
    // length. After this check every ReadU16 below succeeds, and an odd trailing byte is left
    // unread.
    if (reader.Remaining() / 2 < count)
        return false;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint16_t unit = 0;
        reader.ReadU16(unit);
        out += static_cast<char16_t>(unit);
    }
    return true;
}

}  // namespace pigmora
