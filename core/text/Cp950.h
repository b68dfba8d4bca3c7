#pragma once

#include <string>
#include <string_view>

namespace pigmora {

// Code page 950 is Big5 with Microsoft's extensions: bytes 0x00-0x7F are ASCII,
// 0x81-0xFE lead a two-byte character whose trail byte is 0x40-0x7E or 0xA1-0xFE.
// A trail byte may equal an ASCII character such as '\\' or a letter.

// Decodes code page 950 bytes to UTF-8. Never fails: a byte that cannot be decoded
// becomes U+FFFD. A lead byte without a valid trail byte is replaced on its own, so
// the byte after it (a line end, say) is kept; a well-formed pair without a
// character becomes one U+FFFD.
std::string Cp950ToUtf8(std::string_view bytes);

struct Cp950Encoding {
    std::string bytes;
    // Code points that code page 950 cannot hold, once each in order of first
    // appearance. They are left out of `bytes` (or stand there as the replacement
    // byte); malformed UTF-8 is listed as U+FFFD.
    std::u32string unmappable;
    bool ok() const { return unmappable.empty(); }
};

// `replacement`, when not 0, is written for every character left out.
Cp950Encoding Utf8ToCp950(std::string_view utf8, char replacement = '\0');

// Appends the code point to UTF-8 text.
void AppendUtf8(std::string& out, char32_t cp);

// True for 0x81-0xFE, the bytes that start a two-byte character.
bool IsCp950LeadByte(unsigned char b);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// The longest start of `bytes` of at most maxBytes that does not cut a two-byte
// character in half: what a one-line view needs of a caption of any length.
std::string_view Cp950Prefix(std::string_view bytes, std::size_t maxBytes);

// Whether the system's iconv has code page 950. Without it only ASCII and the
// user-defined areas can be converted, and every Chinese name is refused.
bool Cp950Available();

} // namespace pigmora
