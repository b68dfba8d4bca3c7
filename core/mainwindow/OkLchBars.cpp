#include "core/mainwindow/OkLchBars.h"

#include <algorithm>
#include <cmath>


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

namespace {

// Linear sRGB within one 8-bit step of 0..1 (WithinOneStep, in linear terms).
bool LinearWithinOneStep(const LinearSrgb& c)
{
    static const double low = ToLinear(Srgb{-1.0 / 255, 0, 0}).red;
    static const double high = ToLinear(Srgb{1 + 1.0 / 255, 0, 0}).red;
    const auto inside = [](double v) { return v > low && v < high; };
    return inside(c.red) && inside(c.green) && inside(c.blue);
}

// Painting clips: mapping every column would cost a search per column, and the
// marked part shows that the colour there is not what will be set.
OkLchColumn ColumnOf(const OkLab& lab)
{
    const LinearSrgb linear = ToLinearSrgb(lab);
    return {ToRgb8(linear), !LinearWithinOneStep(linear)};
}

}  // namespace

OkLchColumn OkLchColumnColor(OkLchBar bar, int x, const OkLch& current)
{
    OkLch column = current;
    const double value = OkLchBarValue(bar, x);
    switch (bar) {
    case OkLchBar::Lightness: column.l = value; break;
    case OkLchBar::Chroma: column.c = value; break;
    case OkLchBar::Hue: column.h = value; break;
    }
    return ColumnOf(ToOkLab(column));
}

std::array<OkLchColumn, kOkLchBarWidth> OkLchBarColumns(OkLchBar bar, const OkLch& current)
{
    std::array<OkLchColumn, kOkLchBarWidth> columns{};
    if (bar == OkLchBar::Hue) {
        // The columns' hues are always the same: their directions in OKLab once.
        static const std::array<OkLab, kOkLchBarWidth> directions = [] {
            std::array<OkLab, kOkLchBarWidth> table{};
            for (int x = 0; x < kOkLchBarWidth; ++x)
                table[static_cast<std::size_t>(x)] = ToOkLab(OkLch{0, 1, OkLchBarValue(OkLchBar::Hue, x)});
            return table;
        }();
        for (std::size_t x = 0; x < columns.size(); ++x)
            columns[x] = ColumnOf(OkLab{current.l, directions[x].a * current.c, directions[x].b * current.c});
        return columns;
    }
    // Lightness and chroma move along one line in OKLab: a and b scale with chroma.
    const OkLab unit = ToOkLab(OkLch{0, 1, current.h});
    for (int x = 0; x < kOkLchBarWidth; ++x) {
        const double value = OkLchBarValue(bar, x);
        const double l = bar == OkLchBar::Lightness ? value : current.l;
        const double c = bar == OkLchBar::Chroma ? value : current.c;
        columns[static_cast<std::size_t>(x)] = ColumnOf(OkLab{l, unit.a * c, unit.b * c});
    }
    return columns;
}

}  // namespace pigmora
