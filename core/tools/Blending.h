#pragma once
// The blending tool's rules: colours stepping from one colour towards another, the
// step count as typed, and the lists the tool builds and saves.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color/ColorConversions.h"

namespace pigmora {

constexpr int kMinBlendSteps = 1;
constexpr int kMaxBlendSteps = 255;

// Where the steps are taken.
enum class BlendSpace {
    Rgb,    // each sRGB component, as saved results always were
    OkLab,  // OKLab, perceptually even steps
};

// steps colours from `from` towards `to`, each component c1 + (c2 - c1) / (steps + 2) * i
// for i = 1..steps, in extended precision and truncated toward zero. The divisor is
// steps + 2, so the last of them lies two steps short of `to`. With includeEnds, `from`
// comes first and `to` last (steps + 2 colours).
// In OKLab the same fractions i / (steps + 2) are taken between the two colours'
// OKLab values; a step that leaves sRGB is gamut mapped, then rounded to 8 bits.
std::vector<ColorInt> BlendColors(ColorInt from, ColorInt to, int steps, bool includeEnds,
                                  BlendSpace space = BlendSpace::Rgb);

// The step count of a typed text: its decimal value limited to 1..255, spaces around
// it ignored. A text that is not all digits, or too long a number to hold, counts as 1.
int NormalizeStepCount(std::string_view text);

struct BlendLists {
    std::vector<ColorInt> first;   // base towards blend colour 1
    std::vector<ColorInt> second;  // base towards blend colour 2; empty without the double blend
};

BlendLists BuildBlendLists(ColorInt base, ColorInt blend1, ColorInt blend2, int steps, bool includeEnds,
                           bool doubleBlend, BlendSpace space = BlendSpace::Rgb);

// The list as swatch items (colour items).
std::vector<std::string> ColorItems(const std::vector<ColorInt>& colors);
// The items the tool saves, in order: the first list's, then the second's with the
// double blend. The lists are passed as shown, so edits made there are kept.
std::vector<std::string> BlendSaveItems(const std::vector<std::string>& first, const std::vector<std::string>& second,
                                        bool doubleBlend);

}  // namespace pigmora
