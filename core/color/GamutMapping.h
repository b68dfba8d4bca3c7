#pragma once
// Bringing colours outside sRGB back into it the way CSS Color 4 does: lower the
// OKLCH chroma at the same lightness and hue until the colour lies within the
// just-noticeable difference of its clipped version. Per-channel clipping alone
// would shift hue and lightness.

#include "core/color/ColorModels.h"

namespace pigmora {

struct GamutMapped {
    Srgb color;            // each component within 0..1
    // The colour lay outside sRGB by an 8-bit step or more and was brought in.
    bool adjusted = false;
};

// True when each component lies in 0..1 (allowing for rounding in the conversions).
bool InSrgbGamut(const Srgb& srgb);

// True when no component lies an 8-bit step or more outside 0..1: such a colour
// rounds to the 8-bit colour that clipping gives, and counts as inside.
bool WithinOneStep(const Srgb& srgb);

// CSS Color 4's gamut mapping of an OKLCH colour to sRGB: lightness 1 or more is
// white, 0 or less black. Chroma is limited to 1 first; a component that is not a
// finite number gives black, marked as adjusted.
GamutMapped GamutMapToSrgb(const OkLch& origin);
// The same for a colour that is already in sRGB coordinates (display-p3 or XYZ
// colours, say); colours within sRGB come back unchanged.
GamutMapped GamutMapToSrgb(const Srgb& origin);

}  // namespace pigmora
