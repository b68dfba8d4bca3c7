/*
 * Checks the web-safe palette grid. WebPaletteColor gives a color to each cell for arrangement 1
 * or 2, and WebPaletteCellAt maps a point to a cell. WebPaletteCellColor takes the extra bottom
 * row from a separate list. Each arrangement must hold all 216 web-safe colors once, in different
 * places.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/mainwindow/WebPalette.h"

namespace pigmora {
namespace {

TEST(WebPaletteTest, EachArrangementHoldsEveryWebSafeColorOnce)
{
    for (const int arrangement : {1, 2}) {
        std::set<ColorInt> seen;
        for (int row = 0; row < kWebPaletteRows; ++row) {
            for (int column = 0; column < kWebPaletteColumns; ++column) {
                const ColorInt color = WebPaletteColor(arrangement, column, row);
                // A color is web-safe when WebSafeColor leaves it unchanged.
                ASSERT_EQ(WebSafeColor(color), color) << arrangement << ": " << column << "," << row;
                seen.insert(color);
            }
        }
        EXPECT_EQ(seen.size(), 216u) << arrangement;
    }
}

TEST(WebPaletteTest, ArrangementsPlaceColorsDifferently)
{
    struct Row {
        int arrangement, column, row;
        Rgb color;
    };
    const Row table[] = {
        {1, 7, 8, {204, 51, 102}},    // CC3366
        {2, 7, 8, {153, 102, 51}},    // 996633
        {1, 0, 0, {0, 0, 0}},
        {1, 17, 11, {255, 255, 255}},
        {2, 0, 0, {204, 255, 255}},
        {2, 17, 11, {51, 255, 0}},
    };
    for (const auto& r : table)
        EXPECT_EQ(SplitColor(WebPaletteColor(r.arrangement, r.column, r.row)), r.color)
            << r.arrangement << ": " << r.column << "," << r.row;
}

TEST(WebPaletteTest, PointsFindTheirCell)
{
    const std::optional<WebPaletteCell> none;
    // The column is (x - 1) / 11 for x from 1, so 11 is still column 0, 12 starts column 1, 198
    // gives 17, and 199 falls past the grid. Rows work the same way, and row 12 stops after column
    // 11.
    const std::pair<std::pair<int, int>, std::optional<WebPaletteCell>> table[] = {
        {{5, 5}, WebPaletteCell{0, 0}},
        {{11, 5}, WebPaletteCell{0, 0}},     // vertical border: the cell on the left
        {{12, 5}, WebPaletteCell{1, 0}},
        {{5, 11}, WebPaletteCell{0, 0}},     // horizontal border: the cell above
        {{11, 11}, WebPaletteCell{0, 0}},
        {{0, 5}, none},
        {{5, 0}, none},
        {{1, 1}, WebPaletteCell{0, 0}},
        {{-5, 5}, none},
        {{198, 5}, WebPaletteCell{17, 0}},
        {{199, 5}, none},
        {{5, 132}, WebPaletteCell{0, 11}},
        {{5, 137}, WebPaletteCell{0, 12}},
        {{5, 143}, WebPaletteCell{0, 12}},
        {{5, 144}, none},
        {{126, 137}, WebPaletteCell{11, 12}},
        {{132, 137}, WebPaletteCell{11, 12}},
        {{137, 137}, none},                  // bottom row has only twelve cells
    };
    for (const auto& [point, cell] : table)
        EXPECT_EQ(WebPaletteCellAt(point.first, point.second), cell) << point.first << "," << point.second;
}

TEST(WebPaletteTest, CellColorTakesTheBottomRowFromTheExtras)
{
    // Row 12 takes its colors from the extras rather than the arrangement; any other row matches
    // WebPaletteColor.
    const std::pair<WebPaletteCell, ColorInt> table[] = {
        {{0, 12}, MakeColor(0, 0, 0)},
        {{2, 12}, MakeColor(102, 102, 102)},
        {{6, 12}, MakeColor(255, 0, 0)},
        {{11, 12}, MakeColor(255, 0, 255)},
        {{7, 8}, WebPaletteColor(2, 7, 8)},
    };
    for (const auto& [cell, color] : table)
        EXPECT_EQ(WebPaletteCellColor(2, cell), color) << cell.column << "," << cell.row;
}

}  // namespace
}  // namespace pigmora
