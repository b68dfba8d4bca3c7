#pragma once
// The picture colour analysis: a picture's few dominant colours with the share of
// the picture each stands for. Pixels are clustered by k-means, seeded by
// k-means++ from a fixed seed, in OKLab, so that the same picture and count always
// give the same colours. Large pictures are sampled on an even grid.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/color/ColorConversions.h"

namespace pigmora {

inline constexpr int kMinDominantColors = 2;
inline constexpr int kMaxDominantColors = 32;
inline constexpr int kDefaultDominantColors = 8;
// At most this many pixels are looked at; a larger picture is sampled on a grid.
inline constexpr std::int64_t kDominantColorSamples = 1 << 20;

// 32-bit pixels 0xAARRGGBB as native integers, row after row (Qt's ARGB32 and RGB32
// layout). Fully transparent pixels are not part of the picture.
struct PixelRows {
    const std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t bytesPerLine = 0;
};

struct DominantColor {
    ColorInt color = 0;  // the mean colour of the pixels of its cluster
    double share = 0;    // of the pixels looked at, 0 to 1
};

// Up to count colours (clamped to 1 .. kMaxDominantColors), largest share first;
// fewer when the picture has fewer distinct colours; none for an empty or wholly
// transparent picture.
std::vector<DominantColor> DominantColors(const PixelRows& picture, int count);

// The block the tool stores at the end of the open set, as the set's items: a
// separator, the caption (code page 950; stored with its trailing space), a
// separator and the colours in the order given.
std::vector<std::string> DominantColorItems(const std::vector<DominantColor>& colors, const std::string& caption);

}  // namespace pigmora
