/*
 * Checks the limits the metafile reader puts on commands before they reach the rasterizer. It
 * covers which transforms are drawable and which text fits. It covers how polygons and polylines
 * are clipped to a box, and how FitToPicture sorts a command into drawn, hidden or undrawable
 * while adding to a running work count. It also checks how the work allowance grows with file
 * size. Table-driven checks run as parameterized suites named after each case; clip and fit checks
 * test every resulting point against the box or picture.
 */
#include "core/capture/MetafileLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pigmora::metafile {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of the drawable table: the name becomes the test's suffix, and drawable is what
// IsDrawable must return.
struct TransformCase {
    const char* name;
    Transform transform;
    bool drawable;
};

class DrawableTransformTest : public testing::TestWithParam<TransformCase> {};

TEST_P(DrawableTransformTest, OnlyFiniteInvertibleAndBoundedTransformsAreDrawn)
{
    EXPECT_EQ(IsDrawable(GetParam().transform), GetParam().drawable);
}

// Both sides of each limit: kMaxScale itself is accepted, while 7e6 across is refused although its
// determinant, 7e6 * 1e-6 = 7, is modest. Entries of 2e6 in a rotation are refused, NaN or
// infinity anywhere is refused, and a zero determinant (1 * 4 - 2 * 2, or all zeros) is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawableTransformTest,
    testing::Values(TransformCase{"identity", {}, true},
                    TransformCase{"yUpHiMetric", {0.0378, 0, 0, -0.0378, 10, 500}, true},
                    TransformCase{"atTheLimit", {kMaxScale, 0, 0, 1, 0, 0}, true},
                    TransformCase{"stretchedSevenMillionTimes", {7e6, 0, 0, 1e-6, 0, 0}, false},
                    TransformCase{"rotatedBeyondTheLimit", {2e6, 2e6, -2e6, 2e6, 0, 0}, false},
                    TransformCase{"notANumber", {kNaN, 0, 0, 1, 0, 0}, false},
                    TransformCase{"infiniteOffset", {1, 0, 0, 1, kInf, 0}, false},
                    TransformCase{"singular", {1, 2, 2, 4, 0, 0}, false},
                    TransformCase{"allZero", {0, 0, 0, 0, 0, 0}, false}),
    [](const testing::TestParamInfo<TransformCase>& info) { return info.param.name; });

struct TextCase {
    const char* name;
    double fontHeight;
    Transform transform;
    bool fits;
};

class TextFitsTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextFitsTest, GlyphsBeyondWhatTheRasterizerDrawsAreLeftOut)
{
    Command text;
    text.shape = Shape::Text;
    text.text = "Hi";
    text.font.height = GetParam().fontHeight;
    text.transform = GetParam().transform;
    EXPECT_EQ(TextFits(text), GetParam().fits);
}

// With a 16-unit font, a scale of kMaxTextPixels / 16 gives an em of exactly kMaxTextPixels and
// fits, while 1e3 gives 16,000 and does not. An 8 to 1 stretch fits and 100 to 1 does not, and a
// 0.16-pixel em is refused. A 1e9 font shown at 1e-8 gives a 10-pixel em and fits, so the check is
// on height times scale, not the font height alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitsTest,
    testing::Values(TextCase{"plain", 16, {}, true},
                    TextCase{"largestEm", 16, {kMaxTextPixels / 16, 0, 0, kMaxTextPixels / 16, 0, 0}, true},
                    TextCase{"emLargerThanAnyPicture", 16, {1e3, 0, 0, 1e3, 0, 0}, false},
                    TextCase{"stretchedAcross", 16, {7e6, 0, 0, 1e-6, 0, 0}, false},
                    TextCase{"stretchedAt45Degrees", 16, {5e6, 5e6, -7e-7, 7e-7, 0, 0}, false},
                    TextCase{"stretchedWithinReason", 16, {8, 0, 0, 1, 0, 0}, true},
                    TextCase{"tooStretched", 16, {100, 0, 0, 1, 0, 0}, false},
                    TextCase{"tooSmallToSee", 16, {0.01, 0, 0, 0.01, 0, 0}, false},
                    TextCase{"hugeFontShownSmall", 1e9, {1e-8, 0, 0, 1e-8, 0, 0}, true}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

const Rect kBox{0, 0, 100, 50};

// Allows 1e-9 beyond each edge so crossing points computed in floating point on the border still
// count as inside.
bool InBox(Point p)
{
    return p.x >= kBox.left - 1e-9 && p.x <= kBox.right + 1e-9 && p.y >= kBox.top - 1e-9 && p.y <= kBox.bottom + 1e-9;
}

TEST(ClipTest, PolygonsInsideStayAsTheyAre)
{
    const std::vector<Point> inside{{10, 10}, {90, 10}, {50, 40}};
    EXPECT_EQ(ClipPolygon(inside, kBox), inside);
}

TEST(ClipTest, PolygonsReachingFarOutAreCutAtTheBox)
{
    // A triangle from inside the box to 30,000 units out, like the crafted outlines.
    const std::vector<Point> far{{10, 10}, {30000, 29999}, {10, 40}};
    const std::vector<Point> clipped = ClipPolygon(far, kBox);
    ASSERT_GE(clipped.size(), 3u);
    for (const Point& p : clipped)
        EXPECT_TRUE(InBox(p)) << p.x << "," << p.y;
    // The part inside keeps its corners.
    EXPECT_NE(std::find(clipped.begin(), clipped.end(), Point{10, 10}), clipped.end());
    EXPECT_NE(std::find(clipped.begin(), clipped.end(), Point{10, 40}), clipped.end());
    // A triangle lying wholly outside the box clips to an empty outline.
    EXPECT_TRUE(ClipPolygon({{200, 200}, {300, 200}, {300, 300}}, kBox).empty());
}

TEST(ClipTest, PolylinesKeepOnlyTheirPiecesInside)
{
    // In, far out, back in: two pieces, each starting or ending on the box.
    const auto pieces = ClipPolyline({{10, 10}, {10, -30000}, {90, -30000}, {90, 20}}, kBox);
    ASSERT_EQ(pieces.size(), 2u);
    // The edge from (10, 10) to (10, -30000) and the one from (90, -30000) to (90, 20) each cross
    // y = 0, the box's top, so the pieces end and start there. The run along y = -30000 is
    // dropped.
    EXPECT_EQ(pieces[0], (std::vector<Point>{{10, 10}, {10, 0}}));
    EXPECT_EQ(pieces[1], (std::vector<Point>{{90, 0}, {90, 20}}));
    const std::vector<Point> inside{{1, 1}, {50, 25}, {99, 49}};
    EXPECT_EQ(ClipPolyline(inside, kBox), (std::vector<std::vector<Point>>{inside}));
    EXPECT_TRUE(ClipPolyline({{-10, -10}, {-10, 60}}, kBox).empty());
    // A line crossing the whole box is kept between its crossings.
    EXPECT_EQ(ClipPolyline({{-1000, 25}, {1000, 25}}, kBox), (std::vector<std::vector<Point>>{{{0, 25}, {100, 25}}}));
}

TEST(FitToPictureTest, OutlinesAreClippedAroundThePictureAndCostWhatShows)
{
    Command polygon;
    polygon.shape = Shape::Polygon;
    polygon.pen = {PenStyle::Solid, 2, 0};
    polygon.transform = {0.25, 0, 0, 42.6, 0, 0};  // a 96 x 96 window on a 24 x 4096 picture
    polygon.polygons = {{{0, 29999}, {29299, 29487}, {24936, 25970}}, {{26159, 28271}, {29, 20}, {20, 29}}};
    std::uint64_t work = 0;
    // FitToPicture rewrites polygon.polygons in place, so the loop below checks the clipped
    // outlines; unclipped, (0, 29999) would map to y of about 1.28 million.
    ASSERT_EQ(FitToPicture(polygon, 24, 4096, work), Fit::Drawn);
    const double margin = 2 * (0.25 + 42.6) / 2 + 2;  // half the widest pen, and smoothing
    for (const auto& figure : polygon.polygons) {
        for (const Point& p : figure) {
            const Point on = polygon.transform.Map(p);
            EXPECT_GE(on.x, -margin);
            EXPECT_LE(on.x, 24 + margin);
            EXPECT_GE(on.y, -margin);
            EXPECT_LE(on.y, 4096 + margin);
        }
    }
    // At most a few coverings of the picture, however far the outline reached.
    EXPECT_LT(work, 8 * 24 * 4096 / kPixelsPerWorkUnit);
}

TEST(FitToPictureTest, CommandsThatCannotBeDrawnOrWouldNotShowAreLeftOut)
{
    // Work accumulates across all the calls below and is not checked in this test.
    std::uint64_t work = 0;
    Command rect;
    rect.shape = Shape::Rectangle;
    rect.rect = {0, 0, 10, 10};
    rect.transform = {kNaN, 0, 0, 1, 0, 0};
    EXPECT_EQ(FitToPicture(rect, 96, 96, work), Fit::Undrawable);
    Command text;
    text.shape = Shape::Text;
    text.text = "Hi";
    text.font.height = 16;
    text.transform = {7e5, 7e5, -7e-7, 7e-7, 0, 0};
    EXPECT_EQ(FitToPicture(text, 96, 96, work), Fit::Undrawable);
    text.transform = {0.01, 0, 0, 0.01, 0, 0};
    // A scale of 0.01 leaves a 0.16-pixel em: drawable but invisible, so Hidden rather than
    // Undrawable.
    EXPECT_EQ(FitToPicture(text, 96, 96, work), Fit::Hidden);
    text.transform = {};
    EXPECT_EQ(FitToPicture(text, 96, 96, work), Fit::Drawn);
    Command wide;
    wide.shape = Shape::Polygon;
    wide.polygons = {{{10, 10}, {80, 10}, {50, 60}}};
    wide.pen = {PenStyle::Solid, 7303792, 0};  // the width a fuzzer found, seconds to stroke
    EXPECT_EQ(FitToPicture(wide, 96, 96, work), Fit::Undrawable);
    // A pen of exactly kMaxPenPixels is still drawn, so the pen limit is inclusive.
    wide.pen.width = kMaxPenPixels;
    EXPECT_EQ(FitToPicture(wide, 96, 96, work), Fit::Drawn);
    Command outside;
    outside.shape = Shape::Polyline;
    // Both points lie 500 units left of the 96 x 96 picture, so the line clips to nothing and is
    // Hidden.
    outside.polygons = {{{-500, -500}, {-500, 900}}};
    EXPECT_EQ(FitToPicture(outside, 96, 96, work), Fit::Hidden);
}

TEST(WorkLimitTest, GrowsWithTheFile)
{
    // The allowance is linear in the file size: kBaseWork plus kWorkPerByte for each byte.
    EXPECT_EQ(WorkLimit(0), kBaseWork);
    EXPECT_EQ(WorkLimit(1000), kBaseWork + 1000 * kWorkPerByte);
}

}  // namespace
}  // namespace pigmora::metafile
