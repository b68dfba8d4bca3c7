#pragma once
// Big-endian words and UTF-16BE text, as the Adobe binary formats store them.

#include <cstdint>
#include <string>
#include <string_view>

namespace pigmora {

// Reads from a byte buffer without ever reading past its end: every Read reports
// whether the bytes were there.
class BigEndianReader {
public:
    explicit BigEndianReader(std::string_view bytes) : bytes_(bytes) {}
    bool ReadU16(std::uint16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadFloat(float& value);
    bool ReadBytes(std::size_t count, std::string_view& out);
    bool Skip(std::size_t count);
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

void AppendU16(std::string& out, std::uint16_t value);
void AppendU32(std::string& out, std::uint32_t value);
void AppendFloat(std::string& out, float value);

// UTF-8 to UTF-16BE code units and back; malformed input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
void AppendUtf16Be(std::string& out, std::u16string_view text);
// count code units of UTF-16BE from the reader.
bool ReadUtf16Be(BigEndianReader& reader, std::size_t count, std::u16string& out);

}  // namespace pigmora
