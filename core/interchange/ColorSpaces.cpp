/*
 * Converts HSB fractions, CMYK ink amounts and D50 L*a*b* into 8-bit sRGB. Each path ends in
 * ToByte, which clamps to 0..1 before rounding, so out-of-range results come out as 0 or 255.
 */
#include "core/interchange/ColorSpaces.h"

#include <algorithm>
#include <cmath>

namespace pigmora {

namespace {

int ToByte(double fraction)
{
    // 0.5 gives 127.5, which rounds away from zero to 128.
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

double SrgbCompand(double linear)
{
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

}  // namespace

Rgb HsbFractionsToRgb(double hue, double saturation, double brightness)
{
    // Only the fractional part of the hue counts, so 1.25 acts as 0.25 and -0.25 acts as 0.75.
    const double h = (hue - std::floor(hue)) * 6.0;
    const int sector = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double v = brightness;
    const double p = v * (1 - saturation);
    const double q = v * (1 - saturation * f);
    const double t = v * (1 - saturation * (1 - f));
    double r = v, g = t, b = p;
    // Hue 0.5 at full saturation and brightness gives h 3, sector 3 and f 0, so r = p = 0 and g =
    // b = 1, which yields 0, 255, 255. Sector 0 keeps the initial values.
    switch (sector) {
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = q; break;
    default: break;
    }
    return {ToByte(r), ToByte(g), ToByte(b)};
}

Rgb CmykInkToRgb(double cyan, double magenta, double yellow, double black)
{
    const double k = 1 - std::clamp(black, 0.0, 1.0);
    // Cyan 1 with black 0.5 gives 0, 128, 128.
    return {ToByte((1 - cyan) * k), ToByte((1 - magenta) * k), ToByte((1 - yellow) * k)};
}

Rgb LabToRgb(double lightness, double a, double b)
{
    // Lab -> XYZ (D50 white), Bradford adaptation to D65, then linear sRGB.
    const double fy = (lightness + 16) / 116;
    const double fx = fy + a / 500;
    const double fz = fy - b / 200;
    const auto inverse = [](double f) {
        constexpr double kEpsilon = 6.0 / 29.0;
        return f > kEpsilon ? f * f * f : 3 * kEpsilon * kEpsilon * (f - 4.0 / 29.0);
    };
    const double x50 = 0.96422 * inverse(fx);
    const double y50 = 1.00000 * inverse(fy);
    const double z50 = 0.82521 * inverse(fz);
    const double x = 0.9555766 * x50 - 0.0230393 * y50 + 0.0631636 * z50;
    const double y = -0.0282895 * x50 + 1.0099416 * y50 + 0.0210077 * z50;
    const double z = 0.0122982 * x50 - 0.0204830 * y50 + 1.3299098 * z50;
    const double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
    const double g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
    const double bl = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
    // L 100 with a and b at 0 comes out at about 1 in each linear channel, and so gives 255, 255,
    // 255.
    return {ToByte(SrgbCompand(r)), ToByte(SrgbCompand(g)), ToByte(SrgbCompand(bl))};
}

}  // namespace pigmora
