#pragma once
// The OKLCH page of the main window: its three bars (lightness, chroma, hue), how a
// bar position maps to a component, and the colours painted across each bar.

#include <array>

#include "core/color/ColorModels.h"

namespace pigmora {

enum class OkLchBar { Lightness, Chroma, Hue };

inline constexpr int kOkLchBarWidth = 255;
// Chroma reaches about 0.37 inside sRGB (blue); the bar goes a little further.
inline constexpr double kOkLchMaxChroma = 0.4;

// Position 0..kOkLchBarWidth to the component: lightness 0..1, chroma
// 0..kOkLchMaxChroma, hue 0..360.
double OkLchBarValue(OkLchBar bar, int position);
// The nearest position of a component value, limited to the bar.
int OkLchBarPosition(OkLchBar bar, double value);

struct OkLchColumn {
    Rgb rgb;              // the colour clipped to sRGB (painted as it is when inside)
    bool outside = false; // the column leaves sRGB by a step or more: the bar marks it
};

// Column x (0..kOkLchBarWidth - 1) of `bar`: the current colour with the bar's
// component set to that column's value.
OkLchColumn OkLchColumnColor(OkLchBar bar, int x, const OkLch& current);

// Every column of the bar at once, the same as OkLchColumnColor for each x; the
// main window repaints three bars on every colour change, so this avoids the
// transfer curve and, on the lightness and chroma bars, the hue's sine and cosine.
std::array<OkLchColumn, kOkLchBarWidth> OkLchBarColumns(OkLchBar bar, const OkLch& current);

}  // namespace pigmora
