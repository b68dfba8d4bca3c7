#pragma once
// Colour code texts: the eleven copy notations of the current colour, and the
// recogniser of a colour code pasted from the clipboard.

#include <optional>
#include <string>
#include <string_view>

#include "core/color/RgbHsbColor.h"

namespace pigmora {

// The copy notations, in menu order.
enum class CodeNotation {
    Html,            // "#123456"
    Css,             // "RGB(18,52,86)"
    Cpp,             // "0x563412" (blue, green, red)
    Delphi,          // "$563412"
    VisualBasic,     // "&H563412"
    HtmlNoHash,      // "123456"
    CssPercent,      // "RGB(7%,20%,33%)"
    Hsb,             // "210,80,33"
    Rgb,             // "18,52,86"
    Long,            // "5649426"
    Hex,             // "563412"
};

// The text of the colour in the notation (from the colour's own components).
std::string ColorCode(const RgbHsbColor& color, CodeNotation notation);

// Any text to "#" plus exactly six upper-case hex digits: the hex digits after the
// first character are kept in order, everything else is dropped, and missing digits
// are padded with "0" on the right ("#fff" gives "#FFF000"). Takes UTF-8, where no
// byte of a multi-byte character is a hex digit (unlike code page 950 trail bytes).
std::string NormalizeHtmlCode(std::string_view text);

// Recognises one colour code (CSS "RGB(...)" in numbers or percentages, six hex
// digits, "&H", "0X" or "$" literals) and returns red, green and blue; nothing when
// the text is no colour code or a component lies outside 0..255.
std::optional<Rgb> RecogniseColorCode(std::string_view text);

// Sets the colour from a recognised code; false (colour untouched) otherwise.
bool ParseColorCode(RgbHsbColor& color, std::string_view text);

}  // namespace pigmora
