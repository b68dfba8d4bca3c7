#pragma once
// Small numeric, text and file helpers shared across the program.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/color/ColorConversions.h"

namespace pigmora {

struct ColorContrastResult {
    int brightnessDifference = 0;  // 0..255
    int colorDifference = 0;       // 0..765
    float percent = 0;             // both together as a share of 1020, in percent
};

ColorContrastResult ColorContrast(ColorInt a, ColorInt b);

// a + b limited to 0..100.
int ClampPercent(int a, int b);
// a + b when that lies in 0..100, otherwise the step is taken the other way.
int BouncePercent(int a, int b);

// Pieces between non-overlapping occurrences of the delimiter, empty ones included;
// always one piece more than there are occurrences. An empty delimiter splits nothing.
std::vector<std::string> SplitText(std::string_view text, std::string_view delimiter);

// Deletes the folder and everything below it as far as it can; failures are ignored
// and whatever could not be removed stays. Symbolic links are removed, not followed.
void DeleteFolderTree(const std::filesystem::path& folder);

}  // namespace pigmora
