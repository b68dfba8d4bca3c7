#pragma once
// Reading any colour CSS Color 4 writes: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA",
// the named colours, rgb()/rgba()/hsl()/hsla() in the comma and the space syntax,
// hwb(), lab(), lch(), oklab(), oklch() and color(srgb | srgb-linear | display-p3 |
// xyz | xyz-d65 | xyz-d50 ...), with angle units, percentages and "none".
//
// Case and the spaces around and inside the text do not matter; alpha is read but
// ignored. Components are limited as CSS does it (rgb() to 0..255, lightness to its
// range, chroma to 0 or more); a colour that still lies outside sRGB is brought in
// by the CSS gamut mapping before it is rounded to 8 bits.

#include <optional>
#include <string_view>

#include "core/color/ColorModels.h"

namespace pigmora {

struct CssColor {
    Rgb rgb;
    bool gamutMapped = false;  // the colour lay outside sRGB
};

std::optional<CssColor> ParseCssColor(std::string_view text);

}  // namespace pigmora
