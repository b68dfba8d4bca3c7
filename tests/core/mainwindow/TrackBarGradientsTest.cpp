/*
 * Checks GradientColumnColor, which gives the color of one track-bar column from the current
 * RgbHsbColor, and GradientBarWidth. Hue, saturation and brightness bars vary one HSB part and
 * keep the others, and the red, green and blue bars vary one channel. The independent flag lets
 * the hue bar ignore the color's own saturation and brightness.
 */
#include <gtest/gtest.h>

#include "core/mainwindow/TrackBarGradients.h"

namespace pigmora {
namespace {

// Red sits in the low byte of a ColorInt, so 0x0000FF is pure red and 0xFF0000 is blue.
constexpr ColorInt kRed = 0x0000FF;

// Builds a color from hue, saturation and brightness through SetHSB.
RgbHsbColor ColorHSB(int h, int s, int v)
{
    RgbHsbColor c;
    c.SetHSB(h, s, v);
    return c;
}

TEST(TrackBarGradientsTest, HueBarOfBlackIsBlackUnlessIndependent)
{
    // Brightness 0 makes every hue column black unless the bar is independent. Then column x shows
    // hue x * 360 / 255 at full strength, and 255 wraps back to red.
    const RgbHsbColor black = ColorHSB(200, 60, 0);
    for (int x = 0; x <= 255; ++x)
        ASSERT_EQ(GradientColumnColor(GradientBar::Hue, x, black, false), 0) << "column " << x;

    EXPECT_EQ(GradientColumnColor(GradientBar::Hue, 0, black, true), kRed);
    EXPECT_EQ(GradientColumnColor(GradientBar::Hue, 85, black, true), 0x00FF00);   // hue 120
    EXPECT_EQ(GradientColumnColor(GradientBar::Hue, 170, black, true), 0xFF0000);  // hue 240
    EXPECT_EQ(GradientColumnColor(GradientBar::Hue, 255, black, true), kRed);      // hue 360
}

TEST(TrackBarGradientsTest, NarrowSaturationBarColumnIsThatSaturation)
{
    const RgbHsbColor c = ColorHSB(200, 80, 100);
    // On the 100-wide bars the column number is the saturation or brightness itself.
    EXPECT_EQ(SplitColor(GradientColumnColor(GradientBar::Saturation2, 29, c, false)), HSBToRGB(200, 29, 100));
    EXPECT_EQ(SplitColor(GradientColumnColor(GradientBar::Brightness2, 29, c, false)), HSBToRGB(200, 80, 29));
}

TEST(TrackBarGradientsTest, WideSaturationAndBrightnessBarsSpanZeroToHundred)
{
    const RgbHsbColor c = ColorHSB(0, 50, 50);
    // The wide bars stretch 0 to 100 over columns 0 to 255.
    EXPECT_EQ(SplitColor(GradientColumnColor(GradientBar::Saturation, 0, c, false)), HSBToRGB(0, 0, 50));
    EXPECT_EQ(SplitColor(GradientColumnColor(GradientBar::Saturation, 255, c, false)), HSBToRGB(0, 100, 50));
    // Brightness 0 gives black whatever the hue and saturation.
    EXPECT_EQ(GradientColumnColor(GradientBar::Brightness, 0, c, false), 0);
    EXPECT_EQ(SplitColor(GradientColumnColor(GradientBar::Brightness, 255, c, false)), HSBToRGB(0, 50, 100));
}

TEST(TrackBarGradientsTest, RgbBarsVaryOnlyTheirOwnComponent)
{
    RgbHsbColor c;
    c.SetRGB(10, 20, 30);
    for (int x = 0; x <= 255; ++x) {
        ASSERT_EQ(SplitColor(GradientColumnColor(GradientBar::Red, x, c, false)), (Rgb{x, 20, 30}));
        ASSERT_EQ(SplitColor(GradientColumnColor(GradientBar::Green, x, c, false)), (Rgb{10, x, 30}));
        ASSERT_EQ(SplitColor(GradientColumnColor(GradientBar::Blue, x, c, false)), (Rgb{10, 20, x}));
    }
}

TEST(TrackBarGradientsTest, OnlyTheNarrowBarsAreHundredWide)
{
    EXPECT_EQ(GradientBarWidth(GradientBar::Saturation2), 100);
    EXPECT_EQ(GradientBarWidth(GradientBar::Brightness2), 100);
    EXPECT_EQ(GradientBarWidth(GradientBar::Hue), 255);
    EXPECT_EQ(GradientBarWidth(GradientBar::Red), 255);
}

}  // namespace
}  // namespace pigmora
