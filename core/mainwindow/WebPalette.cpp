#include "core/mainwindow/WebPalette.h"

namespace pigmora {

namespace {
constexpr int kStep = 51;
constexpr int kBottomRow = kWebPaletteRows;
}  // namespace

ColorInt WebPaletteColor(int arrangement, int column, int row)
{
    if (arrangement != 1) {
        // Three blocks of six columns; blue runs down, up, down across them.
        const int block = column / 6;
        const int i = column % 6;
        const int blue = kStep * (block == 1 ? i : 5 - i);
        if (row < 6)
            return MakeColor(kStep * (4 - 2 * block), kStep * (5 - row), blue);
        return MakeColor(kStep * (5 - 2 * block), kStep * (row - 6), blue);
    }
    return MakeColor(kStep * (column / 6 + 3 * (row / 6)), kStep * (column % 6), kStep * (row % 6));
}

const std::array<ColorInt, 12>& WebPaletteBottomRow()
{
    static const std::array<ColorInt, 12> colors = {
        MakeColor(0, 0, 0),       MakeColor(51, 51, 51),    MakeColor(102, 102, 102),
        MakeColor(153, 153, 153), MakeColor(204, 204, 204), MakeColor(255, 255, 255),
        MakeColor(255, 0, 0),     MakeColor(0, 255, 0),     MakeColor(0, 0, 255),
        MakeColor(255, 255, 0),   MakeColor(0, 255, 255),   MakeColor(255, 0, 255),
    };
    return colors;
}

std::optional<WebPaletteCell> WebPaletteCellAt(int x, int y)
{
    if (x < 0 || y < 0)
        return std::nullopt;
    // A point on a vertical border line belongs to the cell on its left, one on a
    // horizontal line to the cell above; the outermost lines belong to none.
    if (x % kWebPalettePitch == 0) {
        if (x < 2)
            return std::nullopt;
        --x;
    }
    if (y % kWebPalettePitch == 0) {
        if (y < 2)
            return std::nullopt;
        --y;
    }
    const int column = x / kWebPalettePitch;
    const int row = y / kWebPalettePitch;
    if (column + kWebPaletteColumns * row + 1 > kWebPaletteCells)
        return std::nullopt;
    if (row > kBottomRow || x >= kWebPaletteImageWidth || y >= kWebPaletteImageHeight)
        return std::nullopt;
    return WebPaletteCell{column, row};
}

ColorInt WebPaletteCellColor(int arrangement, WebPaletteCell cell)
{
    if (cell.row == kBottomRow)
        return WebPaletteBottomRow()[cell.column];
    return WebPaletteColor(arrangement, cell.column, cell.row);
}

}  // namespace pigmora
