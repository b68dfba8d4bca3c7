#pragma once
// APCA lightness contrast (Lc), the method of the WCAG 3 working draft, with the
// published constants of APCA-W3 0.0.98G-4g. Lc is positive for dark text on a
// light background and negative for light text on a dark one; about -108..106.

#include <string>

#include "core/color/ColorConversions.h"

namespace pigmora {

double ApcaContrast(ColorInt text, ColorInt background);

// The customary reading of |Lc|.
enum class ApcaUse {
    BodyText,   // 75 and more
    LargeText,  // 60 and more
    Headlines,  // 45 and more
    NotForText,
};
ApcaUse ReadApca(double lc);

// "APCA Lc：63.1　適合大字" (UTF-8) in the interface language; Lc to one decimal.
std::string ApcaResultText(double lc);

}  // namespace pigmora
