/*
 * Converts 8-bit sRGB to OKLab in three steps: each component is linearised through a lookup
 * table, mixed into three cone-like responses, cube-rooted, and then mixed again into L, a and b.
 */
#include "core/tools/PerceptualColor.h"

#include <array>
#include <cmath>

namespace pigmora {

namespace {

// The sRGB transfer function undone, one entry per 8-bit value.
const std::array<double, 256>& LinearOfSrgb8()
{
    // Built once on first use. Static local initialisation is thread-safe in C++11, and the 256
    // entries cover every possible component value.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // Below the threshold the curve is linear. For example, i = 10 gives 0.0392 / 12.92,
            // about 0.00304.
            values[static_cast<std::size_t>(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

}  // namespace

OkLab OkLabOfSrgb8(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const auto& linear = LinearOfSrgb8();
    const double r = linear[red], g = linear[green], b = linear[blue];
    // Every coefficient and every linear value is non-negative, so each cube root gets a
    // non-negative argument.
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

}  // namespace pigmora
