#include "core/mainwindow/OkLchBars.h"

#include <algorithm>
#include <cmath>

#include "core/color/LmsRoot.h"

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
struct OneStep {
    double low = ToLinear(Srgb{-1.0 / 255, 0, 0}).red;
    double high = ToLinear(Srgb{1 + 1.0 / 255, 0, 0}).red;

    bool Within(const LinearSrgb& c) const
    {
        const auto inside = [this](double v) { return v > low && v < high; };
        return inside(c.red) && inside(c.green) && inside(c.blue);
    }
};

bool LinearWithinOneStep(const LinearSrgb& c)
{
    static const OneStep step;
    return step.Within(c);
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
    // Every column lies on a line in OKLab (lightness and chroma bars) or at a fixed
    // lightness with the current chroma (hue bar), and the cube-rooted cone
    // responses are linear in OKLab: a start and a step of them per column leave
    // only the cubes and one matrix to each column.
    constexpr std::size_t kWidth = kOkLchBarWidth;
    std::array<LmsRoot, kWidth> roots{};
    if (bar == OkLchBar::Hue) {
        // The columns' hues are always the same: their directions once.
        static const std::array<LmsRoot, kWidth> directions = [] {
            std::array<LmsRoot, kWidth> table{};
            for (int x = 0; x < kOkLchBarWidth; ++x) {
                const OkLab unit = ToOkLab(OkLch{0, 1, OkLchBarValue(OkLchBar::Hue, x)});
                table[static_cast<std::size_t>(x)] = ToLmsRoot(unit);
            }
            return table;
        }();
        const LmsRoot grey = ToLmsRoot(OkLab{current.l, 0, 0});
        const double c = current.c;
        for (std::size_t x = 0; x < kWidth; ++x) {
            const LmsRoot& d = directions[x];
            roots[x] = {grey.l + c * d.l, grey.m + c * d.m, grey.s + c * d.s};
        }
    } else {
        const OkLab unit = ToOkLab(OkLch{0, 1, current.h});
        const bool lightness = bar == OkLchBar::Lightness;
        // The colour at value 0 and the change per unit of value.
        const LmsRoot start = ToLmsRoot(lightness ? OkLab{0, unit.a * current.c, unit.b * current.c}
                                                  : OkLab{current.l, 0, 0});
        const LmsRoot step = ToLmsRoot(lightness ? OkLab{1, 0, 0} : OkLab{0, unit.a, unit.b});
        for (int x = 0; x < kOkLchBarWidth; ++x) {
            const double v = OkLchBarValue(bar, x);
            roots[static_cast<std::size_t>(x)] = {start.l + v * step.l, start.m + v * step.m, start.s + v * step.s};
        }
    }
    std::array<LinearSrgb, kWidth> linear{};
    std::array<Rgb, kWidth> rgb{};
    ToLinearSrgbAndRgb8(roots, linear, rgb);
    static const OneStep step;
    std::array<OkLchColumn, kWidth> columns{};
    for (std::size_t x = 0; x < kWidth; ++x)
        columns[x] = {rgb[x], !step.Within(linear[x])};
    return columns;
}

}  // namespace pigmora
