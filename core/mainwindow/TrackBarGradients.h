#pragma once
// The colours painted across the track bars of the main window.
//
// Each bar shows, column by column, what the current colour would become if the
// bar's component were set to that column. The RGB bars and the HSB bars are 255
// columns wide; the two narrow bars (Saturation2, Brightness2) are 100 wide and map
// a column straight onto a percentage.

#include "core/color/ColorConversions.h"
#include "core/color/RgbHsbColor.h"

namespace pigmora {

enum class GradientBar { Red, Green, Blue, Hue, Saturation, Brightness, Saturation2, Brightness2 };

// Colour integer of column x of `bar` for the current colour `c`. With
// hueBarIndependent the hue bar is painted at full saturation and brightness
// instead of the colour's own.
ColorInt GradientColumnColor(GradientBar bar, int x, const RgbHsbColor& c, bool hueBarIndependent);

// 255, or 100 for Saturation2 and Brightness2.
int GradientBarWidth(GradientBar bar);

}  // namespace pigmora
