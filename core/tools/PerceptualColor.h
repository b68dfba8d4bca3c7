#pragma once
// The perceptual space the picture analysis clusters in: OKLab, with the matrices
// of the OKLab paper. The one way in is this function, so the analysis changes
// space in one place.

#include <cstdint>

namespace pigmora {

struct OkLab {
    double L = 0;  // lightness, 0 (black) to 1 (white)
    double a = 0;  // green (-) to red (+), about -0.24 to 0.28 for sRGB
    double b = 0;  // blue (-) to yellow (+), about -0.32 to 0.20 for sRGB
};

// An sRGB colour of 8-bit components (D65) in OKLab.
OkLab OkLabOfSrgb8(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The squared distance; the distance itself is the difference of OKLab's ΔE.
inline double SquaredDistance(const OkLab& x, const OkLab& y)
{
    const double dL = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
    return dL * dL + da * da + db * db;
}

}  // namespace pigmora
