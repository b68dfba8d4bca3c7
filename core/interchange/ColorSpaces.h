#pragma once
// Colours that other programs store in spaces other than RGB, brought to 8-bit
// sRGB components (each rounded and limited to 0..255).

#include "core/color/ColorConversions.h"

namespace pigmora {

// Hue, saturation and brightness as fractions 0..1 (hue 1 is a full turn).
Rgb HsbFractionsToRgb(double hue, double saturation, double brightness);
// Ink amounts 0..1 (1 is full ink), naive conversion as print programs' swatches use it.
Rgb CmykInkToRgb(double cyan, double magenta, double yellow, double black);
// CIE L*a*b* (L 0..100) relative to D50, as Adobe programs keep it, to sRGB.
Rgb LabToRgb(double lightness, double a, double b);

}  // namespace pigmora
