/*
 * Checks ComputePageScheme, which fills a PageSchemeRecord from the current RGB colour: the scheme
 * sets the hues of the T slots relative to the colour's hue, and the tone sets their saturation
 * and brightness. PageColorsOf maps a record to named page colours, with black or white text
 * chosen by BlackTextReadsBetter. The record carries state between calls: after a grey, T4 keeps
 * the saturation and brightness an earlier call left, so the order of calls matters.
 * DistinctColors is checked for dropping repeats.
 */
#include <gtest/gtest.h>

#include "core/tools/PageLayoutScheme.h"

namespace pigmora {
namespace {

constexpr ColorInt kBlack = 0;
constexpr ColorInt kWhite = 0xFFFFFF;

// Goes through HSBToRGB, so expectations carry the same rounding as the code under test.
ColorInt FromHsb(int h, int s, int b)
{
    const Rgb rgb = HSBToRGB(h, s, b);
    return MakeColor(rgb.red, rgb.green, rgb.blue);
}

TEST(PageLayoutScheme, PureRedComplementaryBasic)
{
    PageSchemeRecord record;
    ComputePageScheme(record, {255, 0, 0}, PageScheme::Complementary, PageTone::Basic);
    // Pure red is HSB (0, 100, 100); the complementary scheme puts T1 at hue 180, and the basic
    // tone makes T2 and T3 near-white with saturation 10 and 5.
    EXPECT_EQ(record.t[0], (Hsb{0, 100, 100}));
    EXPECT_EQ(record.t[1], (Hsb{180, 100, 100}));
    EXPECT_EQ(record.t[2], (Hsb{0, 10, 100}));
    EXPECT_EQ(record.t[3], (Hsb{180, 5, 100}));

    const PageColors colors = PageColorsOf(record, PageScheme::Complementary);
    // In this scheme header and footer take T0 and the menu T1; text on red is expected white,
    // text on the pale content black.
    EXPECT_EQ(colors.header, MakeColor(255, 0, 0));
    EXPECT_EQ(colors.footer, MakeColor(255, 0, 0));
    EXPECT_EQ(colors.menu, MakeColor(0, 255, 255));
    EXPECT_EQ(colors.background, FromHsb(0, 10, 100));
    EXPECT_EQ(colors.content, FromHsb(180, 5, 100));
    EXPECT_EQ(colors.title, kWhite);
    EXPECT_EQ(colors.footerText, kWhite);
    EXPECT_EQ(colors.options, kBlack);
    EXPECT_EQ(colors.contentText, kBlack);
    EXPECT_EQ(colors.emphasis, MakeColor(0, 0, 255));
}

TEST(PageLayoutScheme, ContrastingSchemeGivesTheFooterItsOwnHue)
{
    PageSchemeRecord record;
    // Hue 240 gives T1 at hue 0 and T4 at 120: offsets of 120 and 240, wrapped at 360.
    ComputePageScheme(record, {0, 0, 255}, PageScheme::Contrasting, PageTone::Basic);  // hue 240
    EXPECT_EQ(record.t[1].hue, 0);
    EXPECT_EQ(record.t[4].hue, 120);
    const PageColors colors = PageColorsOf(record, PageScheme::Contrasting);
    EXPECT_EQ(colors.footer, MakeColor(0, 255, 0));
    EXPECT_EQ(colors.header, MakeColor(0, 0, 255));
    EXPECT_EQ(colors.footerText, kWhite);  // green: 39.6 with black, 60.3 with white
    EXPECT_EQ(colors.title, kWhite);
}

struct ToneCase {
    const char* name;
    PageScheme scheme;
    PageTone tone;
    std::array<Hsb, 4> expected;  // T0..T3 for hue 200, saturation 60, brightness 50
};

class ToneRows : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneRows, SetSaturationAndBrightness)
{
    const ToneCase& c = GetParam();
    PageSchemeRecord record;
    // Checked first, so a change in the conversion fails here and not in every row.
    const Rgb current = {52, 104, 130};
    ASSERT_EQ(RGBToHSB(current.red, current.green, current.blue), (Hsb{200, 60, 50}));
    ComputePageScheme(record, current, c.scheme, c.tone);
    // Complementary rows show T1 at 200 + 180 - 360 = 20, analogous ones 200 ± 30 and contrasting
    // ones 200 + 120 = 320; the SameHue rows show where each tone moves T1 when the hue stays.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(record.t[i], c.expected[i]) << "T" << i;
}

INSTANTIATE_TEST_SUITE_P(
    PageLayoutScheme, ToneRows,
    ::testing::Values(
        ToneCase{"Basic", PageScheme::Complementary, PageTone::Basic, {{{200, 60, 50}, {20, 60, 50}, {200, 0, 100}, {20, 0, 100}}}},
        ToneCase{"BasicSameHue", PageScheme::SameHue, PageTone::Basic, {{{200, 60, 50}, {200, 60, 70}, {200, 0, 100}, {200, 0, 100}}}},
        ToneCase{"Vivid", PageScheme::Analogous, PageTone::Vivid, {{{200, 90, 100}, {230, 90, 100}, {170, 0, 100}, {200, 0, 100}}}},
        ToneCase{"VividSameHue", PageScheme::SameHue, PageTone::Vivid, {{{200, 90, 100}, {200, 70, 60}, {200, 0, 100}, {200, 0, 100}}}},
        ToneCase{"Sober", PageScheme::Complementary, PageTone::Sober, {{{200, 25, 50}, {20, 35, 50}, {200, 0, 100}, {20, 0, 90}}}},
        ToneCase{"SoberSameHue", PageScheme::SameHue, PageTone::Sober, {{{200, 25, 50}, {200, 35, 40}, {200, 0, 100}, {200, 0, 90}}}},
        ToneCase{"Bright", PageScheme::Complementary, PageTone::Bright, {{{200, 30, 100}, {20, 30, 100}, {200, 0, 100}, {20, 0, 100}}}},
        ToneCase{"BrightSameHue", PageScheme::SameHue, PageTone::Bright, {{{200, 30, 100}, {200, 30, 100}, {200, 0, 100}, {200, 0, 100}}}},
        ToneCase{"Dark", PageScheme::Contrasting, PageTone::Dark, {{{200, 60, 35}, {320, 60, 35}, {200, 20, 80}, {320, 20, 80}}}},
        ToneCase{"DarkSameHue", PageScheme::SameHue, PageTone::Dark, {{{200, 60, 35}, {200, 60, 40}, {200, 20, 80}, {200, 20, 80}}}},
        ToneCase{"Pastel", PageScheme::SameHue, PageTone::Pastel, {{{200, 20, 90}, {200, 20, 100}, {200, 10, 100}, {200, 10, 100}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageLayoutScheme, AGreyIgnoresTheTone)
{
    PageSchemeRecord first;
    PageSchemeRecord second;
    // A grey has saturation 0, so the two tones must leave the record the same.
    ComputePageScheme(first, {128, 128, 128}, PageScheme::Complementary, PageTone::Basic);
    ComputePageScheme(second, {128, 128, 128}, PageScheme::Complementary, PageTone::Pastel);
    EXPECT_EQ(first.t, second.t);
    EXPECT_EQ(first.c, second.c);
    // Brightness 50: T1 50 + 30; T2 leaves the range either way and gives a white page;
    // T3 ((50 + 90) mod 100) + 20.
    EXPECT_EQ(first.t[0], (Hsb{0, 0, 50}));
    EXPECT_EQ(first.t[1], (Hsb{180, 0, 80}));
    EXPECT_EQ(first.t[2], (Hsb{0, 0, 100}));
    EXPECT_EQ(PageColorsOf(first, PageScheme::Complementary).background, kWhite);
    EXPECT_EQ(first.t[3], (Hsb{180, 0, 60}));
}

TEST(PageLayoutScheme, AchromaticT4TakesT3FirstThenKeepsItsValues)
{
    PageSchemeRecord record;
    ComputePageScheme(record, {255, 255, 255}, PageScheme::Contrasting, PageTone::Basic);
    // ((100 + 90) mod 100) + 20 = 110, limited to 100.
    EXPECT_EQ(record.t[3], (Hsb{120, 0, 100}));
    // T4 gets hue 240 and the saturation and brightness of T3.
    EXPECT_EQ(record.t[4], (Hsb{240, 0, 100}));
    EXPECT_EQ(record.c[4], kWhite);

    // A colour between sets T4 by its tone; the next grey keeps that.
    ComputePageScheme(record, {0, 0, 255}, PageScheme::Contrasting, PageTone::Sober);
    // Blue with the sober tone sets T4 to hue 120 (240 + 240 - 360), saturation 35, brightness
    // 100.
    EXPECT_EQ(record.t[4], (Hsb{120, 35, 100}));
    ComputePageScheme(record, {0, 0, 0}, PageScheme::Contrasting, PageTone::Basic);
    // Black moves T4's hue to 240 but keeps the 35 and 100 left by the blue call, which is why the
    // same record is reused.
    EXPECT_EQ(record.t[4], (Hsb{240, 35, 100}));

    // The first grey after a colour keeps that colour's T4 too: #6699CC, then #808080.
    PageSchemeRecord fresh;
    ComputePageScheme(fresh, {0x66, 0x99, 0xCC}, PageScheme::Contrasting, PageTone::Pastel);
    ComputePageScheme(fresh, {0x80, 0x80, 0x80}, PageScheme::Contrasting, PageTone::Pastel);
    EXPECT_EQ(fresh.t[4], (Hsb{240, 20, 90}));
    // HSB (240, 20, 90): brightness 90 % of 255 rounds to 229 = 0xE5, and 20 % saturation takes
    // the other channels to 183 = 0xB7.
    EXPECT_EQ(PageColorsOf(fresh, PageScheme::Contrasting).footer, MakeColor(0xB7, 0xB7, 0xE5));
}

TEST(PageLayoutScheme, TextColorFollowsTheStrongerContrast)
{
    EXPECT_TRUE(BlackTextReadsBetter(kWhite));
    EXPECT_FALSE(BlackTextReadsBetter(kBlack));
    EXPECT_FALSE(BlackTextReadsBetter(MakeColor(255, 0, 0)));  // 32.45 with black, 67.55 with white
    EXPECT_TRUE(BlackTextReadsBetter(MakeColor(0, 255, 255)));
}

TEST(PageLayoutScheme, DistinctColorsKeepFirstOccurrenceOrder)
{
    // Repeats are dropped whether adjacent (9272158) or far apart (0, three times); each value
    // stays at its first place.
    EXPECT_EQ(DistinctColors({0, 0xFF0000, 0, 13882323, 9272158, 9272158, 8355711, 0xFFFFFF, 0}),
              (std::vector<ColorInt>{0, 0xFF0000, 13882323, 9272158, 8355711, 0xFFFFFF}));
    EXPECT_TRUE(DistinctColors({}).empty());
}

}  // namespace
}  // namespace pigmora
