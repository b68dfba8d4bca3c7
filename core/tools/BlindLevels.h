#pragma once
// Per component value 0..255: the nearest lattice level, the level on the other side
// and how far the value lies from the nearest one. Shared by the one-colour
// simulation and the picture conversion so both compute the same result.

#include <array>
#include <cstdint>

#include "core/tools/BlindTable.h"

namespace pigmora {

struct BlindLevel {
    std::uint8_t near;      // index 0..5 of the nearest level (v / 51 never ends in one half)
    std::uint8_t far;       // the neighbour level on v's side of near; near itself on a level
    std::uint8_t distance;  // |near level - v|, 0..25; the far entry weighs distance / 51
};

inline constexpr std::array<BlindLevel, 256> kBlindLevels = [] {
    std::array<BlindLevel, 256> levels{};
    for (int v = 0; v < 256; ++v) {
        const int near = (v + kLatticeStep / 2) / kLatticeStep;
        const int nearValue = near * kLatticeStep;
        const int far = nearValue < v ? near + 1 : nearValue > v ? near - 1 : near;
        const int distance = nearValue < v ? v - nearValue : nearValue - v;
        levels[v] = {static_cast<std::uint8_t>(near), static_cast<std::uint8_t>(far), static_cast<std::uint8_t>(distance)};
    }
    return levels;
}();

// a - (distance / 51) * (a - z), rounded half up. Exact in integers: the value lies
// between a and z, so it is never negative, and it never ends in exactly one half.
constexpr int BlindMix(int a, int z, int distance)
{
    return (2 * kLatticeStep * a - 2 * distance * (a - z) + kLatticeStep) / (2 * kLatticeStep);
}

}  // namespace pigmora
