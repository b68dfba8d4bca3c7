/*
 * Colours for the strip between the temporary colours and for the random colour command.
 */
#include "core/mainwindow/TemporaryColors.h"

namespace pigmora {

ColorInt GradientStripColor(ColorInt top, ColorInt bottom, int y)
{
    const Rgb a = SplitColor(top);
    const Rgb b = SplitColor(bottom);
    const auto step = [y](int c1, int c2) {
        // Red 0 to 255 at row 24 gives 127.5, truncated to 127.
        return static_cast<int>(c1 + static_cast<long double>(c2 - c1) / kGradientStripHeight * y);
    };
    return MakeColor(step(a.red, b.red), step(a.green, b.green), step(a.blue, b.blue));
}

Rgb RandomColor(const RandomInRange& random)
{
    Rgb color;
    // The draws run red, green, blue in that order.
    color.red = random(10, 255);
    color.green = random(10, 255);
    color.blue = random(10, 255);
    return color;
}

}  // namespace pigmora
