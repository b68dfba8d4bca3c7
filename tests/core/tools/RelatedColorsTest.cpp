/*
 * Checks BuildRelatedColors, which from a base colour, a density step and a hue deviation builds
 * three families. The similar family takes hues near the base, the contrasting family hues further
 * round the wheel, and the same-hue family darker and lighter colours of the base hue.
 * Expectations are built with FromHsb and Hue so they share the HSB conversion. RelatedSaveItems
 * is checked for writing the base and each non-empty family as labelled blocks.
 */
#include <gtest/gtest.h>

#include "core/color/ColorConversions.h"
#include "core/swatch/SwatchItem.h"
#include "core/tools/Blending.h"
#include "core/tools/RelatedColors.h"

namespace pigmora {
namespace {

constexpr ColorInt kBlack = 0;
constexpr ColorInt kWhite = 16777215;
const ColorInt kRed = MakeColor(255, 0, 0);

ColorInt FromHsb(int hue, int saturation, int brightness)
{
    const Rgb rgb = HSBToRGB(hue, saturation, brightness);
    return MakeColor(rgb.red, rgb.green, rgb.blue);
}

// Colours of one hue for (saturation, brightness) pairs.
std::vector<ColorInt> Hue(int hue, std::initializer_list<std::pair<int, int>> pairs)
{
    std::vector<ColorInt> colors;
    for (const auto& [saturation, brightness] : pairs)
        colors.push_back(FromHsb(hue, saturation, brightness));
    return colors;
}

// Takes a by value so it can append b and return the joined list, putting a family's two hues one
// after the other.
std::vector<ColorInt> Join(std::vector<ColorInt> a, const std::vector<ColorInt>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(RelatedColors, PureRedCoarse)
{
    // Red has hue 0: at coarse density the similar hues are 30 and 330 and the contrasting hues
    // 120 and 240, with saturation and brightness stepped by 30.
    const RelatedFamilies f = BuildRelatedColors(kRed, kCoarseDensity, 0);
    EXPECT_EQ(f.similar.front(), MakeColor(255, 127, 0));  // hue 30 at full saturation and brightness
    EXPECT_EQ(f.similar, Join(Hue(30, {{100, 100}, {100, 70}, {70, 100}, {70, 70}}),
                              Hue(330, {{100, 100}, {100, 70}, {70, 100}, {70, 70}})));
    EXPECT_EQ(f.contrasting,
              Join(Hue(120, {{100, 100}, {100, 70}, {100, 40}, {70, 100}, {70, 70}, {70, 40}}),
                   Hue(240, {{100, 100}, {100, 70}, {70, 100}, {70, 70}})));
    // Three darker at brightness 80, 60, 40 (204, 153, 102 are 0.8, 0.6, 0.4 of 255), then three
    // lighter at saturation 80, 60, 40.
    EXPECT_EQ(f.sameHue, (std::vector<ColorInt>{MakeColor(204, 0, 0), MakeColor(153, 0, 0), MakeColor(102, 0, 0),
                                                MakeColor(255, 51, 51), MakeColor(255, 102, 102),
                                                MakeColor(255, 153, 153)}));
}

struct DensityCase {
    int step;
    std::size_t similar, contrasting, sameHue;
};

void PrintTo(const DensityCase& c, std::ostream* out) { *out << "step " << c.step; }

class Density : public ::testing::TestWithParam<DensityCase> {};

TEST_P(Density, SetsTheFamilySizes)
{
    // A mid colour loses no candidate: nothing equals it, no brightness goes negative.
    const RelatedFamilies f = BuildRelatedColors(FromHsb(200, 50, 70), GetParam().step, 0);
    EXPECT_EQ(f.similar.size(), GetParam().similar);
    EXPECT_EQ(f.contrasting.size(), GetParam().contrasting);
    EXPECT_EQ(f.sameHue.size(), GetParam().sameHue);
}

INSTANTIATE_TEST_SUITE_P(Steps, Density,
                         ::testing::Values(DensityCase{kCoarseDensity, 8, 10, 6}, DensityCase{kNormalDensity, 18, 24, 12},
                                           DensityCase{kFineDensity, 32, 44, 18}));

TEST(RelatedColors, BlackWhiteAndGreysOnlyHaveTheSameHue)
{
    const RelatedFamilies black = BuildRelatedColors(kBlack, kCoarseDensity, 0);
    EXPECT_TRUE(black.similar.empty());
    EXPECT_TRUE(black.contrasting.empty());
    // Black has no hue, so only the same-hue family is built; the three darker entries all stay
    // black, then come greys at 51, 102, 153 (20, 40, 60 % of 255).
    EXPECT_EQ(black.sameHue, (std::vector<ColorInt>{kBlack, kBlack, kBlack, MakeColor(51, 51, 51),
                                                    MakeColor(102, 102, 102), MakeColor(153, 153, 153)}));
    for (ColorInt base : {kWhite, MakeColor(128, 128, 128)}) {
        // White and mid grey at fine density with deviation 2 still give 18 same-hue entries and
        // nothing else.
        const RelatedFamilies f = BuildRelatedColors(base, kFineDensity, 2);
        EXPECT_TRUE(f.similar.empty());
        EXPECT_TRUE(f.contrasting.empty());
        EXPECT_EQ(f.sameHue.size(), 18u);
    }
}

TEST(RelatedColors, ReflectedBrightnessBelowZeroIsLeftOut)
{
    // Brightness 50: the offset 60 reflects to 50 - 60, so the first contrasting hue
    // loses its two candidates with that offset. Brightness 40 reflects to 100 and keeps them.
    ASSERT_EQ(RGBToHSB(128, 0, 0), (Hsb{0, 100, 50}));
    ASSERT_EQ(RGBToHSB(102, 0, 0), (Hsb{0, 100, 40}));
    const RelatedFamilies mid = BuildRelatedColors(MakeColor(128, 0, 0), kCoarseDensity, 0);
    EXPECT_EQ(mid.contrasting, Join(Hue(120, {{100, 50}, {100, 80}, {70, 50}, {70, 80}}),
                                    Hue(240, {{100, 50}, {100, 20}, {70, 50}, {70, 20}})));
    const RelatedFamilies dark = BuildRelatedColors(MakeColor(102, 0, 0), kCoarseDensity, 0);
    // Index 2 is the first candidate with offset 60, which from brightness 40 lands on 100.
    EXPECT_EQ(dark.contrasting.size(), 10u);
    EXPECT_EQ(dark.contrasting[2], FromHsb(120, 100, 100));
}

TEST(RelatedColors, DeviationMovesTheHues)
{
    const RelatedFamilies f = BuildRelatedColors(kRed, kCoarseDensity, 3);
    // For red, deviation 3 moves each hue by 30: similar from 30 and 330 out to 60 and 300,
    // contrasting from 120 and 240 in to 150 and 210.
    EXPECT_EQ(f.similar.front(), FromHsb(60, 100, 100));
    EXPECT_EQ(f.similar[4], FromHsb(300, 100, 100));
    EXPECT_EQ(f.contrasting.front(), FromHsb(150, 100, 100));
    EXPECT_EQ(f.contrasting[6], FromHsb(210, 100, 100));
}

// Bare captions: the add operation gives them their trailing space.
std::string Caption(const char* cp950)
{
    return cp950;
}

std::vector<std::string> SaveItems(ColorInt base, const RelatedFamilies& f)
{
    // Each family goes through ColorItems before RelatedSaveItems adds the captions.
    return RelatedSaveItems(base, ColorItems(f.similar), ColorItems(f.contrasting), ColorItems(f.sameHue));
}

TEST(RelatedColors, SavedAsLabelledBlocks)
{
    const RelatedFamilies f = BuildRelatedColors(kRed, kCoarseDensity, 0);
    const std::vector<std::string> items = SaveItems(kRed, f);
    // 4 items for the base block ("-", caption, "-", "255"), 3 for each family's header, then 8,
    // 10 and 6 colours.
    ASSERT_EQ(items.size(), 4u + 3 * 3 + 8 + 10 + 6);
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 8),
              (std::vector<std::string>{"-", Caption("\xB0\xF2\xB7\xC7\xA6\xE2"), "-", "255", "-",
                                        Caption("\xC3\xFE\xA6\xFC\xA6\xE2\xAC\xDB"), "-",
                                        ColorItemText(f.similar.front())}));
    // The contrasting header starts at 4 + 3 + 8 = 15; the same-hue caption sits at 15 + 3 + 10 +
    // 1 = 29.
    EXPECT_EQ(items[15], "-");
    EXPECT_EQ(items[16], Caption("\xB9\xEF\xA4\xF1\xA6\xE2\xAC\xDB"));
    EXPECT_EQ(items[17], "-");
    EXPECT_EQ(items[29], Caption("\xAC\xDB\xA6\x50\xA6\xE2\xAC\xDB"));
    EXPECT_EQ(items.back(), ColorItemText(MakeColor(255, 153, 153)));

    // Empty families leave out their block.
    const std::vector<std::string> black = SaveItems(kBlack, BuildRelatedColors(kBlack, kCoarseDensity, 0));
    // Black keeps only the base block and the same-hue block, whose caption is at 4 + 1 = 5.
    ASSERT_EQ(black.size(), 4u + 3 + 6);
    EXPECT_EQ(black[5], Caption("\xAC\xDB\xA6\x50\xA6\xE2\xAC\xDB"));
}

}  // namespace
}  // namespace pigmora
