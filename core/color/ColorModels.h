#pragma once
// Colour science in double precision: sRGB, linear sRGB, CIE XYZ, OKLab/OKLCH,
// CIE Lab/LCh, HSL, HWB and display-p3, with the matrices of CSS Color 4 and of
// the OKLab paper.
//
// Each model has its own struct, so a value cannot be passed as the wrong space.
// Ranges are those of colours inside sRGB; the functions do not clamp, so colours
// outside it come out with components beyond these ranges (bring them back with
// GamutMapToSrgb, not by clipping). Hues are degrees in 0..360 (never 360 itself).

#include "core/color/ColorConversions.h"

namespace pigmora {

// sRGB with its transfer curve applied, each component 0..1.
struct Srgb {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// sRGB light intensities (transfer curve undone), 0..1.
struct LinearSrgb {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// CIE 1931 XYZ relative to the D65 white, Y 0..1 (white has Y = 1).
struct XyzD65 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// CIE 1931 XYZ relative to the D50 white, Y 0..1.
struct XyzD50 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// OKLab (D65): lightness 0..1, a and b about -0.4..0.4.
struct OkLab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// OKLab in polar form: lightness 0..1, chroma 0..about 0.4, hue in degrees.
struct OkLch {
    double l = 0;
    double c = 0;
    double h = 0;
};

// CIE L*a*b* relative to D50: lightness 0..100, a and b about -128..127.
struct CieLab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// CIE LCh(ab) relative to D50: lightness 0..100, chroma 0..about 150, hue in degrees.
struct CieLch {
    double l = 0;
    double c = 0;
    double h = 0;
};

// Hue in degrees, saturation and lightness 0..1; over sRGB.
struct Hsl {
    double h = 0;
    double s = 0;
    double l = 0;
};

// Hue in degrees, whiteness and blackness 0..1; over sRGB.
struct Hwb {
    double h = 0;
    double w = 0;
    double b = 0;
};

// display-p3 with the sRGB transfer curve applied, each component 0..1.
struct DisplayP3 {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// --- sRGB and its relatives ---

Srgb ToSrgb(const Rgb& rgb8);  // 0..255 each to 0..1
// Each component times 255, rounded half up and limited to 0..255.
Rgb ToRgb8(const Srgb& srgb);

// The same 8-bit colour as ToRgb8(ToSrgb(linear)), found in a table of where each
// 8-bit step begins rather than through the transfer curve (for painting many
// colours quickly).
Rgb ToRgb8(const LinearSrgb& linear);

LinearSrgb ToLinear(const Srgb& srgb);  // the sRGB transfer curve undone (odd-extended below 0)
Srgb ToSrgb(const LinearSrgb& linear);

XyzD65 ToXyz(const LinearSrgb& linear);
LinearSrgb ToLinearSrgb(const XyzD65& xyz);

Hsl ToHsl(const Srgb& srgb);  // a grey has hue 0 and saturation 0
Srgb ToSrgb(const Hsl& hsl);
Hwb ToHwb(const Srgb& srgb);  // a grey has hue 0
// Whiteness and blackness adding up to 1 or more give the grey w / (w + b).
Srgb ToSrgb(const Hwb& hwb);

// --- OKLab ---

// From linear sRGB with the paper's own sRGB matrices, so sRGB colours go both ways
// with one matrix each.
OkLab ToOkLab(const LinearSrgb& linear);
LinearSrgb ToLinearSrgb(const OkLab& lab);
// From XYZ with the paper's cone-response matrix recomputed from the sRGB ones, as
// CSS Color 4 does it, so sRGB colours reach the same OKLab either way.
OkLab ToOkLab(const XyzD65& xyz);
XyzD65 ToXyz(const OkLab& lab);

// An 8-bit sRGB colour straight to OKLab; for analysing many pixels (the transfer
// curve is looked up in a table).
OkLab OkLabFromRgb8(int red, int green, int blue);

OkLch ToOkLch(const OkLab& lab);  // chroma below 1e-7 gives hue 0
OkLab ToOkLab(const OkLch& lch);

// Euclidean distance in OKLab (CSS Color 4's deltaEOK).
double DeltaEOk(const OkLab& first, const OkLab& second);

// --- CIE Lab (D50) ---

// The Bradford chromatic adaptation between the two whites, as CSS Color 4 does it.
XyzD50 ToD50(const XyzD65& xyz);
XyzD65 ToD65(const XyzD50& xyz);

CieLab ToCieLab(const XyzD50& xyz);
XyzD50 ToXyz(const CieLab& lab);
CieLch ToCieLch(const CieLab& lab);  // chroma below 1e-7 gives hue 0
CieLab ToCieLab(const CieLch& lch);

// --- display-p3 ---

DisplayP3 ToDisplayP3(const XyzD65& xyz);
XyzD65 ToXyz(const DisplayP3& p3);

// --- Hues ---

// Any angle in degrees to 0..360 (360 excluded).
double NormalizeHue(double degrees);

}  // namespace pigmora
