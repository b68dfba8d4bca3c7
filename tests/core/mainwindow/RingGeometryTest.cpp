/*
 * Checks the hue ring's geometry around kRingCenter. PointAt turns an angle and radius into
 * truncated pixel coordinates, and HueFromPoint turns a pixel back into a whole-degree hue growing
 * clockwise from the right. IsOnRing accepts truncated radii 25 to 50, and SchemeHues gives the
 * marker hues for a scheme style. The last case chains them as a click does: hit test, then hue,
 * then markers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/mainwindow/RingGeometry.h"

namespace pigmora {
namespace {

// Short name for the centre, used for both axes.
constexpr int c = kRingCenter;

TEST(RingGeometryTest, PointAtTruncatesTowardZero)
{
    struct Row {
        float angle;
        int radius;
        RingPoint point;
    };
    // Centre 77: at 0 degrees x = 77 + 64 = 141; at 180 degrees with radius 50, x = 77 - 50 = 27.
    const Row table[] = {
        {0, 64, {141, 77}},
        {90, 64, {76, 140}},   // cos is a hair below 0 and sin a hair below 1
        {180, 50, {27, 76}},
        {270, 64, {77, 13}},
        {45, 64, {122, 122}},
        {120, 64, {44, 132}},
    };
    for (const auto& row : table)
        EXPECT_EQ(PointAt(row.angle, row.radius, c, c), row.point) << row.angle;
}

TEST(RingGeometryTest, HueGrowsClockwiseFromTheRight)
{
    struct Row {
        int x, y, hue;
    };
    // Screen y grows downward, so points above the centre give 270 and points below give 90. A
    // negative angle is truncated, then 360 is added: -1.43 gives -1 + 360 = 359, and -178.57
    // gives 182.
    const Row table[] = {
        {c, c - 40, 270},
        {c, c + 40, 90},
        {c - 40, c, 180},
        {c + 40, c, 0},
        {c + 200, c - 1, 0},    // angle -0.29 truncates to 0
        {c + 40, c - 1, 359},   // angle -1.43
        {c + 40, c + 1, 1},
        {c - 40, c - 1, 182},   // angle -178.57
        {c - 40, c + 1, 178},
        {c, c, 180},            // the centre counts as the left
    };
    for (const auto& row : table)
        EXPECT_EQ(HueFromPoint(c, c, row.x, row.y), row.hue) << row.x << "," << row.y;
}

TEST(RingGeometryTest, BandCoversTruncatedRadii25To50)
{
    struct Row {
        int dx, dy;
        bool hit;
    };
    std::vector<Row> table = {
        {35, 35, true},    // 49.5
        {36, 36, true},    // 50.9 truncates to 50
        {37, 37, false},   // 52.3
        {0, 0, false},
    };
    // Along each of the four axis directions, distances 24, 25, 50 and 51 probe both edges of the
    // band.
    for (const auto& [ux, uy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        for (const auto& [d, hit] : {std::pair{24, false}, {25, true}, {50, true}, {51, false}})
            table.push_back({ux * d, uy * d, hit});
    }
    for (const auto& row : table)
        EXPECT_EQ(IsOnRing(c, c, c + row.dx, c + row.dy), row.hit) << row.dx << "," << row.dy;
}

TEST(RingGeometryTest, SchemeMarkersFollowTheHue)
{
    struct Row {
        int style, hue;
        std::vector<int> markers;
    };
    // Style 1 adds 180; style 2 adds 120 and 240; style 3 adds 90, 180 and 270; style 4 adds 30
    // and subtracts 30. All wrap at 360, so 300 + 90 gives 30, and styles 0, 5 and -1 give no
    // markers.
    const Row table[] = {
        {0, 300, {}},
        {1, 300, {120}},
        {2, 300, {60, 180}},
        {3, 300, {30, 120, 210}},
        {3, 120, {210, 300, 30}},
        {4, 300, {330, 270}},
        {4, 0, {30, 330}},
        {5, 300, {}},
        {-1, 300, {}},
    };
    for (const auto& row : table) {
        const SchemeMarkers m = SchemeHues(row.style, row.hue);
        EXPECT_EQ(std::vector<int>(m.hues.begin(), m.hues.begin() + m.count), row.markers)
            << "style " << row.style << " hue " << row.hue;
    }
}

TEST(RingGeometryTest, ClickOnTheRingMovesTheMarkers)
{
    // Offset (-20, 34) from the centre is about 39.4 pixels at about 120.5 degrees, which
    // truncates to 120.
    const int x = 57, y = 111;  // 40 px out at about 120 degrees
    ASSERT_TRUE(IsOnRing(c, c, x, y));
    const int hue = HueFromPoint(c, c, x, y);
    EXPECT_EQ(hue, 120);
    const SchemeMarkers m = SchemeHues(3, hue);
    EXPECT_EQ(m.count, 3);
    EXPECT_EQ(m.hues, (std::array<int, 3>{210, 300, 30}));
}

}  // namespace
}  // namespace pigmora
