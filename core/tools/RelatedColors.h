#pragma once
// The related-colours tool's rules: three families of colours derived from one base
// colour (neighbouring hues, contrasting hues, lighter and darker of the same hue)
// and the labelled block the tool saves.

#include <string>
#include <vector>

#include "core/color/ColorConversions.h"

namespace pigmora {

// Density steps: the offset step for saturation and brightness, and 90 / step
// colours each way in the same-hue family.
constexpr int kCoarseDensity = 30;
constexpr int kNormalDensity = 15;
constexpr int kFineDensity = 10;
constexpr int kMaxDeviation = 3;  // each unit moves the derived hues 10 degrees further

struct RelatedFamilies {
    std::vector<ColorInt> similar;      // hues 30 + 10 * deviation degrees either side
    std::vector<ColorInt> contrasting;  // hues 120 + 10 * deviation and 240 - 10 * deviation degrees on
    std::vector<ColorInt> sameHue;      // towards black, then towards white
};

// step: one of the density steps; deviation: 0..3.
//
// Similar and contrasting candidates take the base's saturation and brightness with
// offsets added by BouncePercent (reflected, not clamped, at 0 and 100) and are left
// out when they equal the base or come out negative (a reflected brightness can fall
// below 0). Both families stay empty for black, white and greys.
RelatedFamilies BuildRelatedColors(ColorInt base, int step, int deviation);

// The block the tool saves: a separator, the caption "基準色", a separator and the
// base colour; then for each family list that is not empty a separator, its caption
// ("類似色相", "對比色相", "相同色相"), a separator and its items. The lists are
// passed as shown (swatch items), so edits made there are kept. Captions are given
// bare: adding a caption to a set gives it its trailing space.
std::vector<std::string> RelatedSaveItems(ColorInt base, const std::vector<std::string>& similar,
                                          const std::vector<std::string>& contrasting,
                                          const std::vector<std::string>& sameHue);

}  // namespace pigmora
