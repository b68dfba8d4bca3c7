#pragma once
// The strip between the two temporary colours, and the random colour command.

#include <functional>

#include "core/color/ColorConversions.h"

namespace pigmora {

inline constexpr int kGradientStripHeight = 48;

// Colour of row y (0..48) of the strip from `top` to `bottom`: each component
// c1 + (c2 - c1) / 48 * y in floating point, truncated toward zero.
ColorInt GradientStripColor(ColorInt top, ColorInt bottom, int y);

// A random draw of an integer in lo..hi, both included.
using RandomInRange = std::function<int(int lo, int hi)>;
// Red, green and blue each drawn from 10 to 255, never darker.
Rgb RandomColor(const RandomInRange& random);

}  // namespace pigmora
