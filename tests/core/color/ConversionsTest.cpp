/*
 * Tests the integer conversions between RGB and HSB with tables of known pairs in both directions.
 * It then converts each of the 16,777,216 RGB colours to HSB and back, counting any result outside
 * 0..360, 0..100 or 0..255. Smaller tests cover packing a colour into an integer with red in the
 * low byte, inverting it, snapping it to web-safe steps, writing it as hex text and rounding to a
 * number of digits.
 */
#include <gtest/gtest.h>

#include "core/color/ColorConversions.h"

namespace pigmora {
namespace {

struct ConversionCase {
    Rgb rgb;
    Hsb hsb;
};

class RgbToHsbTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(RgbToHsbTest, GivesExpectedHsb)
{
    const auto& [rgb, hsb] = GetParam();
    EXPECT_EQ(RGBToHSB(rgb.red, rgb.green, rgb.blue), hsb);
}

// Brightness is truncated: 254/255 is 99.6%, written as 99. The hue of 255, 0, 1 lies just under a
// full turn and comes out as 360, so hue ranges over 0..360 inclusive.
INSTANTIATE_TEST_SUITE_P(Table, RgbToHsbTest,
    ::testing::Values(
        ConversionCase{{255, 0, 0}, {0, 100, 100}},
        ConversionCase{{255, 0, 1}, {360, 100, 100}},  // just below red on the blue side
        ConversionCase{{255, 128, 0}, {30, 100, 100}},
        ConversionCase{{0, 255, 0}, {120, 100, 100}},
        ConversionCase{{0, 0, 255}, {240, 100, 100}},
        ConversionCase{{128, 128, 128}, {0, 0, 50}},
        ConversionCase{{254, 254, 254}, {0, 0, 99}},   // brightness truncates
        ConversionCase{{1, 0, 0}, {0, 100, 0}},
        ConversionCase{{0, 0, 0}, {0, 0, 0}},
        ConversionCase{{200, 100, 50}, {20, 75, 78}},
        ConversionCase{{18, 52, 86}, {210, 80, 33}},
        ConversionCase{{255, 255, 0}, {60, 100, 100}}));  // red = green = max uses the red formula

// The two suites hold different pairs because the conversions truncate and do not invert each
// other exactly. 18, 52, 86 gives HSB 210, 80, 33, but HSB 210, 80, 33 gives 16, 50, 84.
class HsbToRgbTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(HsbToRgbTest, GivesExpectedRgb)
{
    const auto& [rgb, hsb] = GetParam();
    EXPECT_EQ(HSBToRGB(hsb.hue, hsb.saturation, hsb.brightness), rgb);
}

INSTANTIATE_TEST_SUITE_P(Table, HsbToRgbTest,
    ::testing::Values(
        ConversionCase{{255, 0, 0}, {0, 100, 100}},
        ConversionCase{{255, 0, 0}, {360, 100, 100}},
        ConversionCase{{255, 0, 4}, {359, 100, 100}},
        ConversionCase{{255, 63, 0}, {15, 100, 100}},
        ConversionCase{{255, 127, 0}, {30, 100, 100}},  // 127.5 truncates
        ConversionCase{{127, 127, 127}, {0, 0, 50}},
        ConversionCase{{18, 52, 86}, {210, 79, 34}},
        ConversionCase{{16, 50, 84}, {210, 80, 33}},
        ConversionCase{{127, 0, 0}, {0, 100, 50}},
        ConversionCase{{255, 255, 255}, {0, 0, 100}}));

TEST(ColorCube, EveryColorConvertsBothWaysWithinRange)
{
    // Only ranges are checked here, not a return to the same colour, because truncation can shift
    // a component, as the 18, 52, 86 rows show.
    int faults = 0;
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = 0; b < 256; ++b) {
                const Hsb hsb = RGBToHSB(r, g, b);
                const bool hsbInRange = hsb.hue >= 0 && hsb.hue <= 360 && hsb.saturation >= 0 &&
                                        hsb.saturation <= 100 && hsb.brightness >= 0 &&
                                        hsb.brightness <= 100;
                const Rgb back = HSBToRGB(hsb.hue, hsb.saturation, hsb.brightness);
                const bool rgbInRange = back.red >= 0 && back.red <= 255 && back.green >= 0 &&
                                        back.green <= 255 && back.blue >= 0 && back.blue <= 255;
                if (!hsbInRange || !rgbInRange) {
                    // Only the first five faults are reported, so a broken conversion does not
                    // flood the output, while the count still covers every fault.
                    if (++faults <= 5)
                        ADD_FAILURE() << "rgb " << r << ',' << g << ',' << b << " -> hsb "
                                      << hsb.hue << ',' << hsb.saturation << ',' << hsb.brightness;
                }
            }
        }
    }
    EXPECT_EQ(faults, 0);
}

TEST(ColorInteger, SplitAndMakeUseRedAsTheLowByte)
{
    // Red is the low byte and blue the high byte: 0, 0, 255 is 255 << 16, which is 16711680.
    // InverseColor takes 255 minus each component, so 18 becomes 237.
    EXPECT_EQ(MakeColor(255, 0, 0), 255);
    EXPECT_EQ(MakeColor(0, 0, 255), 16711680);
    EXPECT_EQ(SplitColor(0x563412), (Rgb{0x12, 0x34, 0x56}));
    EXPECT_EQ(InverseColor(MakeColor(18, 52, 86)), MakeColor(237, 203, 169));
}

TEST(WebSafe, SnapsEachComponentToTheNearestMultipleOf51)
{
    // Each pair sits on one side of a midpoint between steps of 51. For example, 25 snaps down to
    // 0 and 26 up to 51, since 25.5 lies halfway between them.
    const std::pair<int, int> table[] = {{0, 0},     {25, 0},    {26, 51},   {76, 51},
                                         {77, 102},  {127, 102}, {128, 153}, {178, 153},
                                         {179, 204}, {229, 204}, {230, 255}, {255, 255}};
    for (const auto& [in, out] : table)
        EXPECT_EQ(WebSafeColor(MakeColor(in, in, in)), MakeColor(out, out, out)) << in;
    EXPECT_EQ(WebSafeColor(MakeColor(18, 52, 86)), MakeColor(0, 51, 102));
}

TEST(Hex, TwoUpperCaseDigitsPerComponent)
{
    EXPECT_EQ(HexOf(10, 0, 255), "0A00FF");
    EXPECT_EQ(HexOf(1, 2, 3), "010203");
}

TEST(RoundToDigits, RoundsHalfUpAlsoForNegativeNumbers)
{
    // Halves go up, towards positive infinity, for negative numbers too: -2.5 becomes -2, while
    // -2.6 becomes -3. The 1.25 case uses a tolerance because 1.3 has no exact binary form.
    EXPECT_EQ(RoundToDigits(2.5f, 0), 3.0L);
    EXPECT_EQ(RoundToDigits(-2.5f, 0), -2.0L);
    EXPECT_EQ(RoundToDigits(-2.6f, 0), -3.0L);
    EXPECT_NEAR(static_cast<double>(RoundToDigits(1.25f, 1)), 1.3, 1e-6);
}

}  // namespace
}  // namespace pigmora
