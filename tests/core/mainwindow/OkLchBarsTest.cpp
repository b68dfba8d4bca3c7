/*
 * Checks the mapping between bar positions 0 to 255 and OkLch values: lightness runs 0 to 1,
 * chroma 0 to 0.4 and hue 0 to 360, with values past either end clamped. Each column's color comes
 * with a flag for falling outside sRGB. OkLchBarColumns must match OkLchColumnColor called column
 * by column.
 */
#include <gtest/gtest.h>

#include "core/mainwindow/OkLchBars.h"

namespace pigmora {
namespace {

TEST(OkLchBars, PositionsAndValuesBothWays)
{
    // Position 85 is a third of 255, so hue 120; positions -5 and 300 clamp to the ends.
    const std::tuple<OkLchBar, int, double> table[] = {
        {OkLchBar::Lightness, 0, 0},        {OkLchBar::Lightness, 255, 1},
        {OkLchBar::Chroma, 255, 0.4},       {OkLchBar::Hue, 255, 360},
        {OkLchBar::Hue, 0, 0},              {OkLchBar::Hue, 85, 120},
        {OkLchBar::Lightness, -5, 0},       {OkLchBar::Chroma, 300, 0.4},
    };
    for (const auto& [bar, position, value] : table)
        EXPECT_DOUBLE_EQ(OkLchBarValue(bar, position), value) << position;
    // 0.628 × 255 = 160.14, so position 160; chroma 1.0 and hue -10 clamp to the ends.
    EXPECT_EQ(OkLchBarPosition(OkLchBar::Lightness, 0.628), 160);
    EXPECT_EQ(OkLchBarPosition(OkLchBar::Chroma, 1.0), 255);
    EXPECT_EQ(OkLchBarPosition(OkLchBar::Hue, -10), 0);
}

// Red's bars: lightness keeps the hue and chroma, so the dark and light ends leave
// sRGB; the hue bar at red's own chroma leaves it for many hues; a grey's chroma
// bar is inside only near 0.
TEST(OkLchBars, ColumnsOutsideSrgbAreMarked)
{
    const OkLch red = ToOkLch(OkLabFromRgb8(255, 0, 0));
    const auto outside = [&](OkLchBar bar, int x) { return OkLchColumnColor(bar, x, red).outside; };
    EXPECT_TRUE(outside(OkLchBar::Lightness, 20));
    EXPECT_TRUE(outside(OkLchBar::Lightness, 250));
    EXPECT_FALSE(outside(OkLchBar::Chroma, 0));
    EXPECT_TRUE(outside(OkLchBar::Chroma, 254));
    EXPECT_TRUE(outside(OkLchBar::Hue, 128));  // cyan at red's chroma

    const OkLch grey{0.6, 0, 0};
    // Column 1 is chroma 0.4 / 255 ≈ 0.0016, inside sRGB; column 200 is about 0.31, outside.
    EXPECT_FALSE(OkLchColumnColor(OkLchBar::Chroma, 1, grey).outside);
    EXPECT_TRUE(OkLchColumnColor(OkLchBar::Chroma, 200, grey).outside);
    // Inside columns paint the exact colour.
    const OkLchColumn own = OkLchColumnColor(OkLchBar::Lightness, OkLchBarPosition(OkLchBar::Lightness, red.l), red);
    EXPECT_FALSE(own.outside);
    EXPECT_GE(own.rgb.red, 250);
    EXPECT_LE(own.rgb.green, 10);
}

TEST(OkLchBars, WholeBarsAgreeWithSingleColumns)
{
    // The colors include black, white, zero and full chroma, and a hue just under 360, so the
    // clamp and wrap paths are compared too.
    const OkLch colors[] = {ToOkLch(OkLabFromRgb8(255, 0, 0)), ToOkLch(OkLabFromRgb8(18, 52, 86)),
                            ToOkLch(OkLabFromRgb8(0, 0, 255)),   ToOkLch(OkLabFromRgb8(255, 255, 255)),
                            {0.5, 0, 200},                       {0, 0.4, 0},
                            {1, 0.4, 359.9},                     {0.75, 0.13, 145}};
    for (const OkLch& color : colors) {
        for (const OkLchBar bar : {OkLchBar::Lightness, OkLchBar::Chroma, OkLchBar::Hue}) {
            const auto columns = OkLchBarColumns(bar, color);
            for (int x = 0; x < kOkLchBarWidth; ++x) {
                const OkLchColumn one = OkLchColumnColor(bar, x, color);
                const OkLchColumn& all = columns[static_cast<std::size_t>(x)];
                ASSERT_EQ(all.rgb, one.rgb) << x;
                ASSERT_EQ(all.outside, one.outside) << x;
            }
        }
    }
}

}  // namespace
}  // namespace pigmora
