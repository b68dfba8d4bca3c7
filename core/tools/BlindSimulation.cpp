/*
 * Simulates how a colour looks under a deficiency type by finding two lattice corners for it in
 * BlindTable and blending between them per component. It also maps type numbers to and from their
 * English names.
 */
#include "core/tools/BlindSimulation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "core/tools/BlindLevels.h"

namespace pigmora {

namespace {

// Indexed by type number. Entry 0 lets BlindTypeName(0) give "normal", but ParseBlindType never
// matches it.
constexpr std::array<std::string_view, kBlindTypeCount> kTypeNames = {
    "normal",      "protanopia",  "deuteranopia",  "tritanopia",    "protanomaly",
    "deuteranomaly", "tritanomaly", "achromatopsia", "achromatomaly",
};

}  // namespace

ColorInt SimulateBlindColor(ColorInt color, int type)
{
    if (type < 0 || type >= kBlindTypeCount) return color;
    // Each component's level gives its near and far lattice step and its distance from the near
    // one; weighting red 36, green 6 and blue 1 turns the three steps into one table row for each
    // corner.
    const BlindLevel& red = kBlindLevels[color & 0xFF];
    const BlindLevel& green = kBlindLevels[color >> 8 & 0xFF];
    const BlindLevel& blue = kBlindLevels[color >> 16 & 0xFF];
    const std::uint32_t a = BlindTable[36 * red.near + 6 * green.near + blue.near][type];
    const std::uint32_t z = BlindTable[36 * red.far + 6 * green.far + blue.far][type];
    // The table holds 0xRRGGBB: red in the high byte.
    const int r = BlindMix(static_cast<int>(a >> 16), static_cast<int>(z >> 16), red.distance);
    const int g = BlindMix(static_cast<int>(a >> 8 & 0xFF), static_cast<int>(z >> 8 & 0xFF), green.distance);
    const int b = BlindMix(static_cast<int>(a & 0xFF), static_cast<int>(z & 0xFF), blue.distance);
    return MakeColor(r, g, b);
}

std::optional<int> ParseBlindType(std::string_view text)
{
    // Names are tried from 1, so neither "normal" nor "0" is accepted. The text is lower-cased,
    // the names already are, and the lengths must match. Then only a number spanning the whole
    // text counts: "07" gives 7, and empty text gives nullopt.
    for (int type = 1; type < kBlindTypeCount; ++type) {
        const std::string_view name = kTypeNames[type];
        const bool same = std::equal(text.begin(), text.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
        if (same) return type;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number >= 1 && number < kBlindTypeCount)
        return number;
    return std::nullopt;
}

std::string_view BlindTypeName(int type)
{
    return type >= 0 && type < kBlindTypeCount ? kTypeNames[type] : std::string_view();
}

}  // namespace pigmora
