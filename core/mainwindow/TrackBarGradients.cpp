/*
 * Computes each track bar column's colour by replacing one component of the current colour with
 * the column's value, scaled from the column range to 0..360 or 0..100 on the hue and wide HSB
 * bars.
 */
#include "core/mainwindow/TrackBarGradients.h"

namespace pigmora {

namespace {

ColorInt ColorOf(const Rgb& rgb)
{
    return MakeColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

ColorInt GradientColumnColor(GradientBar bar, int x, const RgbHsbColor& c, bool hueBarIndependent)
{
    const int hue = c.Hue() == 360 ? 0 : c.Hue();
    switch (bar) {
    case GradientBar::Red:
        return MakeColor(x, c.Green(), c.Blue());
    case GradientBar::Green:
        return MakeColor(c.Red(), x, c.Blue());
    case GradientBar::Blue:
        return MakeColor(c.Red(), c.Green(), x);
    case GradientBar::Hue:
        if (hueBarIndependent)
            return ColorOf(HSBToRGB(x * 360 / 255, 100, 100));
        return ColorOf(HSBToRGB(x * 360 / 255, c.Saturation(), c.Brightness()));
    case GradientBar::Saturation:
        // Column 128 gives 50 percent; column 255 gives 100.
        return ColorOf(HSBToRGB(hue, x * 100 / 255, c.Brightness()));
    case GradientBar::Brightness:
        return ColorOf(HSBToRGB(hue, c.Saturation(), x * 100 / 255));
    case GradientBar::Saturation2:
        return ColorOf(HSBToRGB(hue, x, c.Brightness()));
    case GradientBar::Brightness2:
        return ColorOf(HSBToRGB(hue, c.Saturation(), x));
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

int GradientBarWidth(GradientBar bar)
{
    return bar == GradientBar::Saturation2 || bar == GradientBar::Brightness2 ? 100 : 255;
}

}  // namespace pigmora
