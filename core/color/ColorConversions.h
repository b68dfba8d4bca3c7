#pragma once
// Conversions between the two forms of a colour and the colour integer.
//
// A colour integer is red + 256 * green + 65536 * blue (red in the low byte), held
// in a signed 32-bit int. Hue is in degrees 0..360 (360 only as a result of
// RGBToHSB, meaning the same as 0); saturation and brightness are percentages 0..100.
//
// The arithmetic is fixed to the bit: intermediates are computed in 80-bit long
// double and stored to 32-bit float exactly where a float is held, and conversions
// to int truncate toward zero unless rounding half up is written out.

#include <cstdint>
#include <string>

namespace pigmora {

using ColorInt = std::int32_t;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Hsb {
    int hue = 0;
    int saturation = 0;
    int brightness = 0;
    friend bool operator==(const Hsb&, const Hsb&) = default;
};

Hsb RGBToHSB(int red, int green, int blue);
// hue must lie in 0..360.
Rgb HSBToRGB(int hue, int saturation, int brightness);

Rgb SplitColor(ColorInt color);
ColorInt MakeColor(int red, int green, int blue);  // no masking
ColorInt WebSafeColor(ColorInt color);              // nearest multiple of 51 per component
ColorInt InverseColor(ColorInt color);              // 255 - each component
std::string HexOf(int red, int green, int blue);    // "0A00FF": two upper-case digits each

// floor(x * 10^digits + 0.5) / 10^digits: round half up, also for negative x.
long double RoundToDigits(float x, int digits);

}  // namespace pigmora
