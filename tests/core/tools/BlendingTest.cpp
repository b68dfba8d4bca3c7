/*
 * Tests blending between two colours in RGB and in OKLab, reading a typed step count, and building
 * and saving the one or two blend lists. In BlendColors(from, to, steps, withEnds[, space]), step
 * i lies i/(steps+2) of the way from the start, and each component is truncated toward zero. The
 * two end colours are added only when withEnds is true. BuildBlendLists blends the first colour to
 * the second for its first list. When its sixth argument is true, it also blends the first colour
 * to the third for the second list. ColorItems and BlendSaveItems turn these lists into the
 * decimal strings that are saved.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/color/ColorModels.h"
#include "core/tools/Blending.h"

namespace pigmora {
namespace {

// Black is the packed value zero.
constexpr ColorInt kBlack = 0;

ColorInt Red(int red)
{
    return MakeColor(red, 0, 0);
}

TEST(BlendColors, OneStepLiesOneThirdOfTheWay)
{
    // With one step the divisor is 1 + 2 = 3, so the single colour is 255 / 3 = 85 of red. Passing
    // true wraps it with the two ends.
    EXPECT_EQ(BlendColors(kBlack, Red(255), 1, true), (std::vector<ColorInt>{kBlack, Red(85), Red(255)}));
    EXPECT_EQ(BlendColors(kBlack, Red(255), 1, false), (std::vector<ColorInt>{Red(85)}));
}

// With 10 steps toward 240, each step is 240 / 12 = 20. The tenth step reaches 200, which leaves
// two steps of 20 before the end.
TEST(BlendColors, TenStepsStopTwoStepsShortOfTheEnd)
{
    std::vector<ColorInt> expected;
    for (int red = 20; red <= 200; red += 20)
        expected.push_back(Red(red));
    EXPECT_EQ(BlendColors(kBlack, Red(240), 10, false), expected);
    // The ends go on the outside: black first and the target last, 12 colours in all.
    expected.insert(expected.begin(), kBlack);
    expected.push_back(Red(240));
    EXPECT_EQ(BlendColors(kBlack, Red(240), 10, true), expected);
}

TEST(BlendColors, EqualColorsRepeatTheColor)
{
    const ColorInt c = MakeColor(12, 200, 99);
    // Identical ends give steps copies of the colour, or steps + 2 copies when the ends are
    // included.
    EXPECT_EQ(BlendColors(c, c, 5, false), std::vector<ColorInt>(5, c));
    EXPECT_EQ(BlendColors(c, c, 5, true), std::vector<ColorInt>(7, c));
}

TEST(BlendColors, EachComponentTruncatesTowardZero)
{
    // Down from 255 to 0 in 3 steps: 255 - 51 * i; up 0 to 100: 100 / 5 * i = 20 * i;
    // 10 / 5 * i on blue: 2 * i. Odd distances truncate: 0 + 7 / 3 = 2.33 -> 2.
    EXPECT_EQ(BlendColors(MakeColor(255, 0, 10), MakeColor(0, 100, 0), 3, false),
              (std::vector<ColorInt>{MakeColor(204, 20, 8), MakeColor(153, 40, 6), MakeColor(102, 60, 4)}));
    // Truncation is applied to each result, not to the step size, so the two directions are not
    // mirror images: 0 up to 7 gives 2, while 7 down to 0 gives 4, not 5.
    EXPECT_EQ(BlendColors(kBlack, Red(7), 1, false), (std::vector<ColorInt>{Red(2)}));
    EXPECT_EQ(BlendColors(Red(7), kBlack, 1, false), (std::vector<ColorInt>{Red(4)}));  // 7 - 2.33 = 4.67
}

// Pairs the text typed into the step field with the count it must yield.
struct StepCase {
    const char* typed;
    int steps;
};

// Named in failures by what was typed (gtest would otherwise dump the bytes, padding included).
void PrintTo(const StepCase& c, std::ostream* out) { *out << '"' << c.typed << "\" -> " << c.steps; }

class StepCount : public ::testing::TestWithParam<StepCase> {};

// Values above 255 clamp to 255. Zero, negative numbers, empty text and anything not wholly a
// number give 1. Leading zeros and surrounding spaces are accepted. 2147483647 still parses and
// clamps, but one more no longer fits and is treated as unreadable.
TEST_P(StepCount, IsLimitedToOneTo255)
{
    EXPECT_EQ(NormalizeStepCount(GetParam().typed), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Typed, StepCount,
                         ::testing::Values(StepCase{"10", 10}, StepCase{"007", 7}, StepCase{"300", 255},
                                           StepCase{"255", 255}, StepCase{"256", 255}, StepCase{"1", 1},
                                           StepCase{"0", 1}, StepCase{"abc", 1}, StepCase{"", 1},
                                           StepCase{"-5", 1}, StepCase{" 5 ", 5}, StepCase{"5x", 1},
                                           StepCase{"2147483647", 255},
                                           // Too many digits for any number: refused as text.
                                           StepCase{"2147483648", 1}, StepCase{"99999999999999999999", 1}));

// "300" clamps to 255 steps, and with both ends each list holds 257 colours.
TEST(StepCount, LargestCountFillsTheLists)
{
    const BlendLists lists =
        BuildBlendLists(kBlack, Red(255), MakeColor(0, 0, 255), NormalizeStepCount("300"), true, true);
    EXPECT_EQ(lists.first.size(), 257u);
    EXPECT_EQ(lists.second.size(), 257u);
}

TEST(BlendLists, SecondListOnlyWithTheDoubleBlend)
{
    const ColorInt blue = MakeColor(0, 0, 255);
    // The second list runs from the first colour to the third, black to blue here, and not from
    // the second colour.
    const BlendLists both = BuildBlendLists(kBlack, Red(255), blue, 1, true, true);
    EXPECT_EQ(both.second, (std::vector<ColorInt>{kBlack, MakeColor(0, 0, 85), blue}));
    const BlendLists single = BuildBlendLists(kBlack, Red(255), blue, 1, true, false);
    EXPECT_EQ(single.first, both.first);
    EXPECT_TRUE(single.second.empty());
}

// ColorItems writes each colour as its packed decimal value. Red 85 is "85", and blue 85 is 85 ×
// 65536 = 5570560, so red sits in the low byte and blue in the high one. When the double blend is
// on, BlendSaveItems puts the first list's items before the second's.
TEST(BlendLists, SavedFirstListThenSecond)
{
    const BlendLists lists = BuildBlendLists(kBlack, Red(255), MakeColor(0, 0, 255), 1, false, true);
    const std::vector<std::string> first = ColorItems(lists.first), second = ColorItems(lists.second);
    EXPECT_EQ(first, (std::vector<std::string>{"85"}));
    EXPECT_EQ(BlendSaveItems(first, second, true), (std::vector<std::string>{"85", "5570560"}));
    // Without the double blend the second list is not saved, whatever it holds.
    EXPECT_EQ(BlendSaveItems(first, second, false), first);
}

}  // namespace
}  // namespace pigmora

namespace pigmora {
namespace {

// Black to white in OKLab: each step's OKLab lightness lies at its fraction of the way.
TEST(BlendColorsOkLab, LightnessStepsEvenly)
{
    // With the ends included, the colour at index i should have OKLab lightness i / (steps + 2),
    // so index 1 of 8 steps is near 0.1.
    const int steps = 8;
    const std::vector<ColorInt> colors =
        BlendColors(MakeColor(0, 0, 0), MakeColor(255, 255, 255), steps, true, BlendSpace::OkLab);
    ASSERT_EQ(colors.size(), static_cast<std::size_t>(steps + 2));
    EXPECT_EQ(colors.front(), MakeColor(0, 0, 0));
    EXPECT_EQ(colors.back(), MakeColor(255, 255, 255));
    for (int i = 1; i <= steps; ++i) {
        const Rgb rgb = SplitColor(colors[static_cast<std::size_t>(i)]);
        EXPECT_EQ(rgb.red, rgb.green) << i;
        EXPECT_EQ(rgb.green, rgb.blue) << i;
        // 8-bit greys lie up to 0.012 apart in OKLab lightness near black: half of that.
        EXPECT_NEAR(OkLabFromRgb8(rgb.red, rgb.green, rgb.blue).l, i / double(steps + 2), 0.006) << i;
    }
    // In RGB the same steps are far from even in lightness.
    const Rgb third = SplitColor(BlendColors(MakeColor(0, 0, 0), MakeColor(255, 255, 255), steps, true)[1]);
    // The same first step taken in RGB misses 0.1 by more than 0.05, which shows that the OKLab
    // check above is not met by chance.
    EXPECT_GT(std::abs(OkLabFromRgb8(third.red, third.green, third.blue).l - 0.1), 0.05);
}

TEST(BlendColorsOkLab, EqualColorsRepeatAndListsFollowTheSpace)
{
    const ColorInt c = MakeColor(18, 52, 86);
    EXPECT_EQ(BlendColors(c, c, 4, false, BlendSpace::OkLab), std::vector<ColorInt>(4, c));
    const ColorInt blue = MakeColor(0, 0, 255);
    // The OKLab space passed here must carry into both lists, each of which must equal a direct
    // OKLab blend.
    const BlendLists lists =
        BuildBlendLists(MakeColor(255, 255, 0), blue, c, 3, false, true, BlendSpace::OkLab);
    EXPECT_EQ(lists.first, BlendColors(MakeColor(255, 255, 0), blue, 3, false, BlendSpace::OkLab));
    EXPECT_EQ(lists.second, BlendColors(MakeColor(255, 255, 0), c, 3, false, BlendSpace::OkLab));
    // The RGB blend differs from the OKLab one, so the equality checks above really test the
    // space.
    EXPECT_NE(lists.first, BlendColors(MakeColor(255, 255, 0), blue, 3, false));
}

}  // namespace
}  // namespace pigmora
