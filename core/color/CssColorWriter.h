#pragma once
// CSS Color 4 texts of an 8-bit sRGB colour, in the modern space-separated syntax,
// each number rounded to a precision that tells every 8-bit colour apart and
// written in its shortest form (no trailing zeros, no "-0").

#include <string>

#include "core/color/ColorConversions.h"

namespace pigmora {

std::string CssRgbText(const Rgb& rgb);        // "rgb(18 52 86)"
std::string CssHslText(const Rgb& rgb);        // "hsl(210 65.38% 20.39%)"
std::string CssHwbText(const Rgb& rgb);        // "hwb(210 7.06% 66.27%)"
std::string CssLabText(const Rgb& rgb);        // "lab(54.29% 80.8 69.89)"
std::string CssLchText(const Rgb& rgb);        // "lch(54.29% 106.84 40.86)"
std::string CssOkLabText(const Rgb& rgb);      // "oklab(62.8% 0.2249 0.1258)"
std::string CssOkLchText(const Rgb& rgb);      // "oklch(62.8% 0.2577 29.23)"
std::string CssDisplayP3Text(const Rgb& rgb);  // "color(display-p3 0.9176 0.2003 0.1386)"

// The value rounded half away from zero to at most `decimals` places, shortest form.
std::string ShortDecimal(double value, int decimals);

}  // namespace pigmora
