#include "core/mainwindow/OkLchBars.h"

#include <algorithm>
#include <cmath>

#include "core/color/GamutMapping.h"

namespace pigmora {

namespace {
double Range(OkLchBar bar)
{
    switch (bar) {
    case OkLchBar::Lightness: return 1;
    case OkLchBar::Chroma: return kOkLchMaxChroma;
    case OkLchBar::Hue: break;
    }
    return 360;
}
}  // namespace

double OkLchBarValue(OkLchBar bar, int position)
{
    return std::clamp(position, 0, kOkLchBarWidth) * Range(bar) / kOkLchBarWidth;
}

int OkLchBarPosition(OkLchBar bar, double value)
{
    return std::clamp(static_cast<int>(std::lround(value / Range(bar) * kOkLchBarWidth)), 0, kOkLchBarWidth);
}

OkLchColumn OkLchColumnColor(OkLchBar bar, int x, const OkLch& current)
{
    OkLch column = current;
    const double value = OkLchBarValue(bar, x);
    switch (bar) {
    case OkLchBar::Lightness: column.l = value; break;
    case OkLchBar::Chroma: column.c = value; break;
    case OkLchBar::Hue: column.h = value; break;
    }
    // Painting clips: mapping every column would cost a search per column, and the
    // marked part shows that the colour there is not what will be set.
    const Srgb srgb = ToSrgb(ToLinearSrgb(ToOkLab(column)));
    return {ToRgb8(srgb), !WithinOneStep(srgb)};
}

}  // namespace pigmora
