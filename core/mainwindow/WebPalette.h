#pragma once
// The 216-colour web palette in its two arrangements ("立方體色" cube order and
// "連續色調" continuous tones), the bottom row of twelve extra colours, and the
// geometry of the palette image: 12-pixel cells on a pitch of 11.

#include <array>
#include <optional>

#include "core/color/ColorConversions.h"

namespace pigmora {

inline constexpr int kWebPaletteColumns = 18;
inline constexpr int kWebPaletteRows = 12;
inline constexpr int kWebPalettePitch = 11;
inline constexpr int kWebPaletteImageWidth = 199;
inline constexpr int kWebPaletteImageHeight = 144;
inline constexpr int kWebPaletteCells = 228;  // 216 + 12

// Colour of palette cell (column 0..17, row 0..11) in arrangement 1 or 2.
ColorInt WebPaletteColor(int arrangement, int column, int row);
// The twelve extra colours of the bottom row (row 12), left to right.
const std::array<ColorInt, 12>& WebPaletteBottomRow();

// The cell under a point of the palette image: its column and row (row 12 is the
// bottom row), after moving points on border lines to the cell left or above.
// Nothing when the point is on the outer left column or top row, or beyond the last
// extra cell (k > 228).
struct WebPaletteCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const WebPaletteCell&, const WebPaletteCell&) = default;
};
std::optional<WebPaletteCell> WebPaletteCellAt(int x, int y);
// The colour shown in a cell of the image (a palette colour or an extra colour).
ColorInt WebPaletteCellColor(int arrangement, WebPaletteCell cell);

}  // namespace pigmora
