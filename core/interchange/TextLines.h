#pragma once
// Small text helpers of the text palette formats.

#include <string>
#include <string_view>

namespace pigmora {

// Without spaces and control characters at both ends.
std::string_view Trimmed(std::string_view text);
// One line of printable text: NUL left out, a CR LF pair and every other control
// character (C0 and DEL) a space. Safe for UTF-8 and code page 950 alike, whose
// multi-byte characters never hold a byte below 0x40.
std::string OneLineText(std::string_view text);
// ASCII letters in upper case; other bytes as they are.
std::string UpperAscii(std::string_view text);
// & < > " ' written as entities, so the text cannot end an attribute or open a tag.
// Bytes of double-byte characters are left alone (their trail bytes never fall in
// the range of these five).
std::string EscapeMarkup(std::string_view text);
// The five entities above and decimal or hexadecimal character references (the
// latter as UTF-8) turned back into characters.
std::string UnescapeMarkup(std::string_view text);

}  // namespace pigmora
