#pragma once
// How a colour looks under a colour-vision deficiency: a look-up in BlindTable
// between two corners of the lattice cell the colour lies in.

#include <optional>
#include <string_view>

#include "core/color/ColorConversions.h"

namespace pigmora {

// The deficiency types, as the table's columns number them.
enum BlindType : int {
    kNormalVision = 0,
    kProtanopia = 1,     // red-blind
    kDeuteranopia = 2,   // green-blind
    kTritanopia = 3,     // blue-blind
    kProtanomaly = 4,    // red-weak: halfway between normal and red-blind
    kDeuteranomaly = 5,  // green-weak
    kTritanomaly = 6,    // blue-weak
    kAchromatopsia = 7,  // typical total colour blindness: grey
    kAchromatomaly = 8,  // atypical: four fifths grey, one fifth colour
};

// The colour (a colour integer, red in the low byte; bits above 24 are ignored) as
// seen under the type 0..8; another type returns the colour unchanged. Lattice
// colours give their table entry exactly; type 0 and black give the colour back.
ColorInt SimulateBlindColor(ColorInt color, int type);

// "protanopia" ... "achromatomaly" (the English names, any letter case) or "1" ... "8".
std::optional<int> ParseBlindType(std::string_view text);
// The English name of type 1..8, for messages and help texts.
std::string_view BlindTypeName(int type);

}  // namespace pigmora
