#pragma once
// Colour code texts: normalising what is typed or pasted into the HTML code field.

#include <string>
#include <string_view>

namespace pigmora {

// Any text to "#" plus exactly six upper-case hex digits: the hex digits after the
// first character are kept in order, everything else is dropped, and missing digits
// are padded with "0" on the right ("#fff" gives "#FFF000"). Works on UTF-8 or code
// page 950 bytes alike, since no byte of a multi-byte character is a hex digit.
std::string NormalizeHtmlCode(std::string_view text);

}  // namespace pigmora
