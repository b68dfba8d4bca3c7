/*
 * Converts between red-green-blue, hue-saturation-brightness and the packed colour integer, and
 * adds small integer colour operations and hex text. The HSB conversions compute in long double
 * and store each intermediate to float through ToFloat. Results therefore depend on exactly where
 * each rounding happens, and changing an operand order or a type can change outputs in edge cases.
 */
#include "core/color/ColorConversions.h"

#include <algorithm>
#include <cmath>

namespace pigmora {

namespace {

// Stores an extended-precision intermediate into a 32-bit float variable.
float ToFloat(long double value) { return static_cast<float>(value); }

}  // namespace

Hsb RGBToHSB(int red, int green, int blue)
{
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});

    Hsb result;
    // Truncating division: max 128 gives brightness 50.
    result.brightness = (max * 100) / 255;
    // min 0 gives saturation 100; a grey (min equal to max) gives 0 and returns with hue 0.
    result.saturation = max == 0 ? 0 : 100 - (min * 100) / max;
    if (result.saturation == 0)
        return result;

    const long double d = max - min;
    // Each component's distance below max, as a fraction of the span d; the component at max gives
    // 0.
    const float rc = ToFloat((max - red) / d);
    const float gc = ToFloat((max - green) / d);
    const float bc = ToFloat((max - blue) / d);

    // Each line is one rounding to float; the sums inside run in extended precision.
    float h;
    // Red is tested first, so a tie between red and another maximum uses the red formula.
    if (max == red)
        h = ToFloat(static_cast<long double>(bc) - gc);
    else if (max == green)
        h = ToFloat(2.0L + rc - bc);
    else
        h = ToFloat(4.0L + gc - rc);
    h = ToFloat(h * 60.0L);
    // A negative hue comes only from the red case with blue above green; adding 360 brings it into
    // range.
    if (h < 0)
        h = ToFloat(h + 360.0L);

    // 359.5 or more rounds to 360, the value the header allows as a result.
    result.hue = static_cast<int>(h + 0.5L);  // round half up
    return result;
}

Rgb HSBToRGB(int hue, int saturation, int brightness)
{
    const float s = ToFloat(static_cast<long double>(saturation * 255) * 0.01L);
    const float v = ToFloat(static_cast<long double>(brightness * 255) * 0.01L);
    // A grey is the truncated v: brightness 50 gives 127.5 and so 127.
    if (s == 0) {
        const int grey = static_cast<int>(v);
        return {grey, grey, grey};
    }
    // 360 would give sector 6. Folding it to 0 leaves the default case to sector 5 alone.
    if (hue == 360)
        hue = 0;

    const float h = ToFloat(hue / 60.0L);
    const int sector = static_cast<int>(h);
    const float f = ToFloat(static_cast<long double>(h) - sector);
    const long double k = s / 255.0L;  // saturation as a fraction, kept extended

    const float p = ToFloat((1.0L - k) * v);
    const float q = ToFloat((1.0L - k * f) * v);
    const float t = ToFloat((1.0L - k * (1.0L - f)) * v);

    float r, g, b;
    switch (sector) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
    return {static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)};
}

Rgb SplitColor(ColorInt color)
{
    return {color % 256, (color / 256) % 256, color / 65536};
}

ColorInt MakeColor(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

long double RoundToDigits(float x, int digits)
{
    const float p = ToFloat(std::pow(10.0L, digits));
    // RoundToDigits(2.5f, 0) gives 3, and RoundToDigits(-2.5f, 0) gives floor(-2) = -2.
    return std::floor(x * static_cast<long double>(p) + 0.5L) / p;
}

ColorInt WebSafeColor(ColorInt color)
{
    const auto snap = [](int component) {
        // Component 128 gives 128/51 ≈ 2.51, which rounds to 3 and snaps to 153.
        const float steps = ToFloat(component / 51.0L);
        return static_cast<int>(RoundToDigits(steps, 0) * 51);
    };
    const Rgb c = SplitColor(color);
    return MakeColor(snap(c.red), snap(c.green), snap(c.blue));
}

ColorInt InverseColor(ColorInt color)
{
    const Rgb c = SplitColor(color);
    return MakeColor(255 - c.red, 255 - c.green, 255 - c.blue);
}

std::string HexOf(int red, int green, int blue)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const int component : {red, green, blue}) {
        // Only the low eight bits of each component are written, so 256 gives "00".
        hex += digits[(component >> 4) & 0xF];
        hex += digits[component & 0xF];
    }
    return hex;
}

}  // namespace pigmora
