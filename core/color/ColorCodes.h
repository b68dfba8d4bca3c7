#pragma once
// Colour code texts: the copy notations of the current colour (the eleven classic
// ones, then the CSS Color 4 ones), and the recogniser of a colour code pasted
// from the clipboard.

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
    // CSS Color 4, as CssColorWriter.h writes them.
    CssRgb,          // "rgb(18 52 86)"
    CssHsl,          // "hsl(210 65.38% 20.39%)"
    CssHwb,          // "hwb(210 7.06% 66.27%)"
    CssLab,          // "lab(21.52% -1.23 -25.8)"
    CssLch,          // "lch(21.52% 25.83 267.27)"
    CssOkLab,        // "oklab(...)"
    CssOkLch,        // "oklch(...)"
    CssDisplayP3,    // "color(display-p3 ...)"
};

constexpr int kClassicNotationCount = 11;  // Html .. Hex, the keys F1 to F11
constexpr int kNotationCount = 19;

// The notation's name on the command line and in the templates: "html", "css", ...
std::string_view NotationName(CodeNotation notation);
// The notation of a name (as NotationName writes it, any case); nothing otherwise.
std::optional<CodeNotation> NotationNamed(std::string_view name);

// The text of the colour in the notation (from the colour's own components).
std::string ColorCode(const RgbHsbColor& color, CodeNotation notation);

// Any text to "#" plus exactly six upper-case hex digits: the hex digits after the
// first character are kept in order, everything else is dropped, and missing digits
// are padded with "0" on the right ("#fff" gives "#FFF000"). Takes UTF-8, where no
// byte of a multi-byte character is a hex digit (unlike code page 950 trail bytes).
std::string NormalizeHtmlCode(std::string_view text);

// Recognises one colour code and returns red, green and blue; nothing when the text
// is no colour code. The classic codes come first and read as they always did: CSS
// "RGB(...)" in whole numbers 0..255 or percentages 0..100, six hex digits, "&H",
// "0X" or "$" literals. Any other text is read as a CSS Color 4 colour
// (CssColorParser.h).
std::optional<Rgb> RecogniseColorCode(std::string_view text);

// Sets the colour from a recognised code; false (colour untouched) otherwise.
bool ParseColorCode(RgbHsbColor& color, std::string_view text);

}  // namespace pigmora
