#include "core/swatch/BlockGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace pigmora {
namespace {

TEST(BlockGridTest, CellRect)
{
    const struct {
        int n;
        int left, top, right, bottom;
    } cases[] = {
        {1, 0, 0, 11, 11},
        {2, 10, 0, 21, 11},
        {18, 170, 0, 181, 11},
        {19, 0, 10, 11, 21},
        {37, 0, 20, 11, 31},
    };
    for (const auto& c : cases) {
        const BlockRect r = BlockCellRect(c.n);
        EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}),
                  (std::array{c.left, c.top, c.right, c.bottom}))
            << "cell " << c.n;
    }
}

TEST(BlockGridTest, PictureHeight)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 11}, {18, 11}, {19, 21}, {36, 21}, {37, 31}};
    for (const auto& [count, height] : cases)
        EXPECT_EQ(BlockPictureHeight(count), height) << count << " colours";
}

TEST(BlockGridTest, CellAtClick)
{
    // 19 colours: a full first row and one cell in the second.
    const int w = kBlockPictureWidth;
    const int h = BlockPictureHeight(19);
    const struct {
        int x, y, cell;
    } cases[] = {
        {1, 1, 1},
        {10, 5, 1},    // line between cells 1 and 2
        {11, 5, 2},
        {5, 10, 1},    // line below the first row
        {10, 10, 1},   // crossing of two lines
        {180, 5, 18},  // outer right line
        {5, 20, 19},   // outer bottom line
        {0, 5, 0},     // outer left line
        {5, 0, 0},     // outer top line
        {0, 0, 0},
        {-1, 5, 0},
        {5, -1, 0},
        {w + 1, 5, 0},
        {5, h + 1, 0},
        {15, 15, 20},  // right of the last cell in the last row: beyond the count
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlockCellAt(c.x, c.y, w, h), c.cell) << "(" << c.x << ", " << c.y << ")";
}

}  // namespace
}  // namespace pigmora
