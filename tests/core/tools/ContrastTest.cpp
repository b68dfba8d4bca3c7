/*
 * Tests the contrast verdict built from brightness and colour difference, the WCAG ratio and its
 * grades, matching saved colour items against each side, and building result texts from translated
 * pieces. ColorContrast gives the brightness difference, the colour difference (the sum of the
 * three channel differences, at most 765) and a percent of their sum over 1020. GradeContrast
 * turns that into one of five grades, which VerdictColor and ContrastResultText display.
 */
#include <gtest/gtest.h>

#include "core/text/UserText.h"
#include "core/tools/ApcaContrast.h"
#include "core/tools/Contrast.h"

namespace pigmora {
namespace {

constexpr ColorInt kBlack = 0;
const ColorInt kWhite = MakeColor(255, 255, 255);

// One pair together with every value it must produce: both differences, the full result text and
// the colour the grade is shown in.
struct VerdictCase {
    const char* name;
    ColorInt foreground;
    ColorInt background;
    int brightnessDifference;
    int colorDifference;
    const char* text;
    ColorInt verdictColor;
};

// Named in failures by the case's name (gtest would otherwise dump the bytes, padding included).
void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, MeasuresGradesAndWrites)
{
    const VerdictCase& c = GetParam();
    const ColorContrastResult contrast = ColorContrast(c.foreground, c.background);
    EXPECT_EQ(contrast.brightnessDifference, c.brightnessDifference);
    EXPECT_EQ(contrast.colorDifference, c.colorDifference);
    EXPECT_EQ(ContrastResultText(contrast), c.text);
    EXPECT_EQ(VerdictColor(GradeContrast(contrast)), c.verdictColor);
}

// The percent is (brightness + colour) / 1020. Blue on white gives (226 + 510) / 1020 = 72.16 %,
// and grey 128 on white gives 508 / 1020 = 49.8 %.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Verdict,
    ::testing::Values(
        VerdictCase{"BlackOnWhite", kBlack, kWhite, 255, 765, "對比度：100 %   強烈", MakeColor(0, 0, 255)},
        VerdictCase{"BlueOnWhite", MakeColor(0, 0, 255), kWhite, 226, 510, "對比度：72.16 %   強烈",
                    MakeColor(0, 0, 255)},
        VerdictCase{"GreyOnWhite", MakeColor(128, 128, 128), kWhite, 127, 381,
                    "對比度：49.8 %   過低，但亮度對比達到標準", MakeColor(255, 0, 255)},
        VerdictCase{"Equal", MakeColor(18, 52, 86), MakeColor(18, 52, 86), 0, 0, "對比度：0 %   過低",
                    MakeColor(255, 0, 0)},
        // 220 + 494 = 714: exactly 70 is strong.
        VerdictCase{"ExactlySeventy", kBlack, MakeColor(240, 254, 0), 220, 494, "對比度：70 %   強烈",
                    MakeColor(0, 0, 255)},
        VerdictCase{"Standard", kBlack, MakeColor(210, 210, 50), 191, 470, "對比度：64.8 %   達到標準",
                    MakeColor(0, 153, 0)},
        VerdictCase{"ColourDifferenceOnly", MakeColor(255, 0, 0), MakeColor(0, 0, 255), 47, 510,
                    "對比度：54.61 %   過低，但顏色對比達到標準", MakeColor(153, 0, 102)}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounds half up to two decimals and drops trailing zeros, so 61.755 becomes 61.76, 70.0 becomes
// 70, and 0.0049 becomes 0.
TEST(ContrastPercent, ShortestFormRoundedHalfUp)
{
    EXPECT_EQ(FormatContrastPercent(61.755f), "61.76");
    EXPECT_EQ(FormatContrastPercent(70.1f), "70.1");
    EXPECT_EQ(FormatContrastPercent(70.0f), "70");
    EXPECT_EQ(FormatContrastPercent(100.0f), "100");
    EXPECT_EQ(FormatContrastPercent(0.0f), "0");
    EXPECT_EQ(FormatContrastPercent(0.049f), "0.05");
    EXPECT_EQ(FormatContrastPercent(0.0049f), "0");
}

TEST(ContrastGrade, ThresholdsAreInclusive)
{
    // A percentage just below 61.8 with neither partial criterion met is too low.
    ColorContrastResult r{100, 400, 61.79f};
    EXPECT_EQ(GradeContrast(r), ContrastGrade::TooLow);
    r.percent = kStandardContrast;
    EXPECT_EQ(GradeContrast(r), ContrastGrade::Standard);
    r.percent = kStrongContrast;
    EXPECT_EQ(GradeContrast(r), ContrastGrade::Strong);
    // Both partial criteria met: the brightness one is named.
    EXPECT_EQ(GradeContrast({125, 500, 61.0f}), ContrastGrade::TooLowButBrightness);
    // The partial criteria are brightness 125 and colour 500, each inclusive. One short of both
    // gives plain too low.
    EXPECT_EQ(GradeContrast({124, 500, 61.0f}), ContrastGrade::TooLowButColor);
    EXPECT_EQ(GradeContrast({124, 499, 61.0f}), ContrastGrade::TooLow);
}

TEST(ContrastMatches, ColorItemsInOrderAgainstEachSide)
{
    const ColorInt grey = MakeColor(128, 128, 128);
    // The items "-" and "caption ", and the eleven-digit value, are skipped. "000" is read as
    // black, so black appears twice. 8421504 is grey 128, which matches neither side.
    const std::vector<std::string> items{"-",  "16777215", "caption ", "0", "8421504",
                                         "255", "99999999999", "-", "000"};
    // Against black only white reaches 61.8; against white black does, and so does red
    // (179 + 510 = 689, 67.5 %). Digits too large for a colour are no colour.
    const ContrastMatches m = MatchContrast(kBlack, kWhite, items);
    // withForeground keeps, in item order, the items that reach the standard against the
    // foreground. withBackground does the same against the background.
    EXPECT_EQ(m.withForeground, (std::vector<ColorInt>{kWhite}));
    EXPECT_EQ(m.withBackground, (std::vector<ColorInt>{kBlack, MakeColor(255, 0, 0), kBlack}));
    // Grey reaches the standard with nothing here: 49.8 % against white, 50.2 % against black.
    const ContrastMatches none = MatchContrast(grey, grey, items);
    EXPECT_TRUE(none.withForeground.empty());
    EXPECT_TRUE(none.withBackground.empty());
    EXPECT_TRUE(MatchContrast(kBlack, kWhite, {}).withForeground.empty());
}

TEST(ContrastSave, ForegroundThenBackground)
{
    // Both colours are saved as decimal strings, foreground first.
    EXPECT_EQ(ContrastSaveItems(255, 16711680), (std::vector<std::string>{"255", "16711680"}));
}

struct WcagCase {
    const char* name;
    ColorInt a;
    ColorInt b;
    const char* ratio;
    bool normalAA, normalAAA, largeAA, largeAAA;
};

void PrintTo(const WcagCase& c, std::ostream* out) { *out << c.name; }

class Wcag : public ::testing::TestWithParam<WcagCase> {};

TEST_P(Wcag, PublishedRatiosAndGrades)
{
    const WcagCase& c = GetParam();
    // The ratio compares the lighter luminance plus 0.05 with the darker plus 0.05, so black and
    // white give 1.05 / 0.05 = 21.
    const double ratio = WcagContrastRatio(c.a, c.b);
    // Shown to two decimals with trailing zeros dropped, as in "4:1" and "21:1".
    EXPECT_EQ(FormatWcagRatio(ratio), c.ratio);
    EXPECT_DOUBLE_EQ(WcagContrastRatio(c.b, c.a), ratio);  // either order
    // As the cases fix them, normal AA and large AAA pass at 4.54 but not at 4.48, large AA passes
    // at 4, and normal AAA fails at 4.54 but passes at 8.59.
    const WcagGrades g = GradeWcag(ratio);
    EXPECT_EQ(g.normalAA, c.normalAA);
    EXPECT_EQ(g.normalAAA, c.normalAAA);
    EXPECT_EQ(g.largeAA, c.largeAA);
    EXPECT_EQ(g.largeAAA, c.largeAAA);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Wcag,
    ::testing::Values(WcagCase{"BlackOnWhite", kBlack, kWhite, "21:1", true, true, true, true},
                      // 4.48: shown close to 4.5, still short of it.
                      WcagCase{"Grey77OnWhite", MakeColor(0x77, 0x77, 0x77), kWhite, "4.48:1", false, false, true,
                               false},
                      WcagCase{"Grey76OnWhite", MakeColor(0x76, 0x76, 0x76), kWhite, "4.54:1", true, false, true,
                               true},
                      WcagCase{"Same", MakeColor(10, 200, 30), MakeColor(10, 200, 30), "1:1", false, false, false,
                               false},
                      // #0000FF on white: 8.59:1.
                      WcagCase{"BlueOnWhite", MakeColor(0, 0, 255), kWhite, "8.59:1", true, true, true, true},
                      // #FF0000 on white: 4:1.
                      WcagCase{"RedOnWhite", MakeColor(255, 0, 0), kWhite, "4:1", false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Wcag, RelativeLuminanceEnds)
{
    EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
    EXPECT_NEAR(RelativeLuminance(kWhite), 1.0, 1e-12);
    // Below the knee of the transfer function the curve is linear: 10 / 255 / 12.92.
    EXPECT_NEAR(RelativeLuminance(MakeColor(10, 10, 10)), 10.0 / 255.0 / 12.92, 1e-12);
}

// A translation that puts the verdict first, as another language might.
std::string VerdictFirst(const char* context, const char* text)
{
    // Translations are looked up by context and text joined with "|". Any text not listed comes
    // back unchanged.
    const std::string key = std::string(context) + "|" + text;
    if (key == "Contrast|對比度：%1 %   %2") return "%2 (%1 %)";
    if (key == "Contrast|過低，但顏色對比達到標準") return "too low, colour difference enough";
    if (key == "Apca|APCA Lc：%1　%2") return "%2: Lc %1";
    if (key == "Apca|僅適合標題") return "headlines only";
    return text;
}

TEST(ContrastText, BuiltFromTranslatedPieces)
{
    const ColorContrastResult redOnBlue = ColorContrast(MakeColor(255, 0, 0), MakeColor(0, 0, 255));
    // The translator is shared by every caller, so all texts are built first and the translator is
    // reset before the checks. A failing check then cannot leave it set for later tests.
    SetUserTextTranslator(&VerdictFirst);
    // The template and the verdict are translated separately. %1 takes the percent and %2 the
    // verdict phrase, so the translation can reorder them.
    const std::string verdict = ContrastResultText(redOnBlue);
    const std::string apca = ApcaResultText(-50.34);
    const std::string untranslated = ContrastResultText(ColorContrast(kBlack, kWhite));
    SetUserTextTranslator(nullptr);
    EXPECT_EQ(verdict, "too low, colour difference enough (54.61 %)");
    EXPECT_EQ(apca, "headlines only: Lc -50.3");
    // A text the catalogue lacks stays as written.
    EXPECT_EQ(untranslated, "強烈 (100 %)");
}

}  // namespace
}  // namespace pigmora
