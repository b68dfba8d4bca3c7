/*
 * Checks the CSS colour text layer from both ends. ColorCode writes an RgbHsbColor in each CSS
 * notation, ShortDecimal formats the numbers, and ParseCssColor and RecogniseColorCode read pasted
 * text back. It also covers the named-colour table and the mapping between notations and their
 * names. The round-trip test ties writer and parser together: each written code must parse back to
 * the 8-bit colour it came from, without gamut mapping. Tables of text and expected results drive
 * most tests, and each failure message names the row that broke.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/color/ColorCodes.h"
#include "core/color/CssColorParser.h"
#include "core/color/CssColorWriter.h"
#include "core/color/CssNamedColors.h"

namespace pigmora {
namespace {

// Builds the colour only through SetRGB, so hue, saturation and brightness are derived from the
// channels rather than set on their own.
RgbHsbColor ColorOf(int red, int green, int blue)
{
    RgbHsbColor color;
    color.SetRGB(red, green, blue);
    return color;
}

// sRGB red as CSS Color 4 and its references write it (lab and lch agree with them
// to the last digit or one off in it).
TEST(CssColorWriter, RedInEveryNotation)
{
    const RgbHsbColor red = ColorOf(255, 0, 0);
    const std::pair<CodeNotation, const char*> table[] = {
        {CodeNotation::CssRgb, "rgb(255 0 0)"},
        {CodeNotation::CssHsl, "hsl(0 100% 50%)"},
        {CodeNotation::CssHwb, "hwb(0 0% 0%)"},
        {CodeNotation::CssLab, "lab(54.29% 80.8 69.89)"},
        {CodeNotation::CssLch, "lch(54.29% 106.84 40.86)"},
        {CodeNotation::CssOkLab, "oklab(62.8% 0.2249 0.1258)"},
        {CodeNotation::CssOkLch, "oklch(62.8% 0.2577 29.23)"},
        {CodeNotation::CssDisplayP3, "color(display-p3 0.9175 0.2003 0.1386)"},
    };
    // Streaming the notation's name into the message shows which of the eight rows failed.
    for (const auto& [notation, text] : table)
        EXPECT_EQ(ColorCode(red, notation), text) << NotationName(notation);
}

TEST(CssColorWriter, GreysHaveHueAndChromaZero)
{
    // Black, a middle grey and white have no hue, so the writer must print zero chroma and zero
    // hue, not some arbitrary angle.
    for (const int v : {0, 128, 255}) {
        const RgbHsbColor grey = ColorOf(v, v, v);
        for (const CodeNotation notation : {CodeNotation::CssLch, CodeNotation::CssOkLch, CodeNotation::CssHsl}) {
            const std::string text = ColorCode(grey, notation);
            // LCH and OKLCH end with chroma then hue, so a grey ends in " 0 0)"; HSL puts hue and
            // saturation first, so a grey starts with "hsl(0 0% ".
            EXPECT_TRUE(text.ends_with(" 0 0)") || text.starts_with("hsl(0 0% ")) << text;
        }
    }
    // Zero components are written as a bare 0, and a whole lightness as 100% with no decimals.
    EXPECT_EQ(ColorCode(ColorOf(255, 255, 255), CodeNotation::CssOkLab), "oklab(100% 0 0)");
    EXPECT_EQ(ColorCode(ColorOf(0, 0, 0), CodeNotation::CssDisplayP3), "color(display-p3 0 0 0)");
}

TEST(ShortDecimal, RoundsAndDropsTrailingZeros)
{
    // 62.796 at 2 decimals is 62.80, trimmed to 62.8; -1.005 at 1 is -1.0, trimmed to -1; -0.00001
    // at 4 rounds to zero and is written "0", not "-0"; halves go away from zero, so 2.5 and -2.5
    // at 0 decimals give 3 and -3.
    const std::tuple<double, int, const char*> table[] = {
        {62.796, 2, "62.8"}, {0.25768, 4, "0.2577"}, {100, 2, "100"},   {-0.00001, 4, "0"},
        {-1.005, 1, "-1"},   {2.5, 0, "3"},          {-2.5, 0, "-3"},   {0.1, 4, "0.1"},
    };
    for (const auto& [value, decimals, text] : table)
        EXPECT_EQ(ShortDecimal(value, decimals), text) << value;
}

// The precision of each notation tells 8-bit colours apart: what is written reads
// back as the same colour. OKLab and OKLCH keep the customary precision (lightness
// to a hundredth of a percent), which near a channel of 0 can land one step off.
TEST(CssColorWriter, EveryNotationReadsBackAsTheSameColor)
{
    // OKLab and OKLCH may come back one step off in a channel; every other notation must come back
    // exact.
    const auto allowedError = [](CodeNotation notation) {
        return notation == CodeNotation::CssOkLab || notation == CodeNotation::CssOkLch ? 1 : 0;
    };
    int failures = 0;
    // Steps of 5 from 0 to 255 give 52 values per channel, so 52 × 52 × 52 = 140608 colours, each
    // written in every notation numbered from kClassicNotationCount up to kNotationCount.
    for (int r = 0; r < 256; r += 5) {
        for (int g = 0; g < 256; g += 5) {
            for (int b = 0; b < 256; b += 5) {
                const RgbHsbColor color = ColorOf(r, g, b);
                for (int n = kClassicNotationCount; n < kNotationCount; ++n) {
                    const auto notation = static_cast<CodeNotation>(n);
                    const std::string text = ColorCode(color, notation);
                    const std::optional<CssColor> back = ParseCssColor(text);
                    // A gamut-mapped result counts as a miss even when its channels match, because
                    // text written from an sRGB colour must not need mapping.
                    const bool close = back && !back->gamutMapped && std::abs(back->rgb.red - r) <= allowedError(notation)
                                       && std::abs(back->rgb.green - g) <= allowedError(notation)
                                       && std::abs(back->rgb.blue - b) <= allowedError(notation);
                    // Every miss is counted, but only the first ten are reported so one systematic
                    // error does not flood the log; the final check still sees the full count.
                    if (!close && ++failures <= 10)
                        ADD_FAILURE() << text << " is not " << r << "," << g << "," << b;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(CssNamedColors, AllOneHundredFortyEight)
{
    // Both spellings, grey and gray, map to the same value, and transparent is not among the 148
    // names.
    EXPECT_EQ(CssNamedColorCount(), 148u);
    EXPECT_EQ(CssNamedColor("aliceblue"), (Rgb{240, 248, 255}));
    EXPECT_EQ(CssNamedColor("yellowgreen"), (Rgb{154, 205, 50}));
    EXPECT_EQ(CssNamedColor("grey"), CssNamedColor("gray"));
    EXPECT_EQ(CssNamedColor("transparent"), std::nullopt);
    EXPECT_EQ(CssNamedColor("Red"), std::nullopt);  // callers lower the case
}

// Pasted texts, one row each: what CSS Color 4 reads, with odd spacing and case, and
// texts that are no colour.
TEST(RecogniseColorCode, ReadsCssColor4)
{
    // An empty optional marks the rows that must be rejected.
    const std::optional<Rgb> fails;
    // c is #123456: 0x12 = 18, 0x34 = 52, 0x56 = 86.
    const Rgb c{18, 52, 86};
    // Short hex doubles each digit, so #123 reads as 11 22 33, that is 17, 34, 51, and a fourth or
    // eighth digit pair is read but dropped. Fractional channels round, so 52.5 becomes 53.
    // Out-of-range channels are limited, so -10 and 300 become 0 and 255. 1e999 is refused rather
    // than limited.
    const std::pair<const char*, std::optional<Rgb>> table[] = {
        // hex
        {"#123", Rgb{17, 34, 51}},
        {"#1234", Rgb{17, 34, 51}},  // alpha ignored
        {"#12345678", c},
        {"#AbCdEf80", Rgb{171, 205, 239}},
        {"  #fff\n", Rgb{255, 255, 255}},
        {"#12345", fails},
        {"#1234567", fails},
        {"#ggg", fails},
        {"# 123", fails},
        // names
        {"rebeccapurple", Rgb{102, 51, 153}},
        {"  DarkSlateGrey ", Rgb{47, 79, 79}},
        {"transparent", fails},
        {"redd", fails},
        {"dark red", fails},
        // rgb() and rgba()
        {"rgb(18 52 86)", c},
        {"rgb( 18   52 86 / 0.5 )", c},
        {"rgba(18, 52, 86, .5)", c},
        {"RGBA(18,52,86,50%)", c},
        {"rgb(18 52 86 / none)", c},
        {"rgb(7.06% 20.39% 33.73%)", c},
        {"rgb(7% 52 86)", c},  // the space syntax may mix
        {"rgb(none 52 86)", Rgb{0, 52, 86}},
        {"rgb(18.4 52.5 85.6)", Rgb{18, 53, 86}},
        {"rgb(-10 300 1e2)", Rgb{0, 255, 100}},
        {"rgb(+18 52 86)", c},
        {"rgb(10%, 20, 30)", fails},  // the comma syntax may not mix
        {"rgb(none, 52, 86)", fails},
        {"rgb(18, 52 86)", fails},
        {"rgb(18 52 86 0.5)", fails},
        {"rgb(18 52 86 / 1 1)", fails},
        {"rgb(18 52 86 /)", fails},
        {"rgb(18 52)", fails},
        {"rgb(18 52 86 70)", fails},
        {"rgb(18deg 52 86)", fails},
        {"rgb(18px 52 86)", fails},
        {"rgb(18 52 86))", fails},
        {"rgb 18 52 86", fails},
        {"rgb(1e999 0 0)", fails},
        {"lab(50 1e300 0)", fails},  // overflows on the way to sRGB
        {"rgb(18,52,86,)", fails},
        // hsl() and hsla()
        {"hsl(120deg 100% 25%)", Rgb{0, 128, 0}},
        {"hsl(120 100 25)", Rgb{0, 128, 0}},
        {"HSLA(120, 100%, 25%, 0.3)", Rgb{0, 128, 0}},
        {"hsl(-240 100% 25%)", Rgb{0, 128, 0}},
        {"hsl(3.14159265rad 100% 50%)", Rgb{0, 255, 255}},
        {"hsl(200grad 100% 50%)", Rgb{0, 255, 255}},
        {"hsl(0.5TURN 100% 50%)", Rgb{0, 255, 255}},
        {"hsl(none 0% 50%)", Rgb{128, 128, 128}},
        {"hsl(120, 100, 25)", fails},  // the comma syntax wants percentages
        {"hsl(120% 100% 25%)", fails},
        {"hsl(120 100% 50% / 10deg)", fails},
        // hwb()
        {"hwb(0.5turn 10% 10%)", Rgb{26, 230, 230}},
        {"hwb(0 60% 60%)", Rgb{128, 128, 128}},
        {"hwb(0, 0%, 0%)", fails},  // no comma syntax
        // lab(), lch(), oklab(), oklch()
        {"lab(54.29% 80.82 69.91)", Rgb{255, 0, 0}},
        {"lab(46.2775% -47.5621 48.5837)", Rgb{0, 128, 0}},
        {"lab(46.2775 -38.05% 38.87%)", Rgb{0, 128, 0}},
        {"lch(54.29% 106.84 40.85deg)", Rgb{255, 0, 0}},
        {"oklab(62.8% 0.2249 0.1258)", Rgb{255, 0, 0}},
        {"oklab(0.628 56.2% 31.45%)", Rgb{255, 0, 0}},
        {"  OKLCH( 62.8%   0.2577   29.23 )  ", Rgb{255, 0, 0}},
        {"oklch(0.628 64.42% 29.23deg / 80%)", Rgb{255, 0, 0}},
        {"oklch(100% 0.3 30)", Rgb{255, 255, 255}},
        {"oklch(-5% 0.3 30)", Rgb{0, 0, 0}},
        {"lab(50 10deg 10)", fails},
        {"oklch(50% 0.1 20%)", fails},
        {"lab(50, 10, 10)", fails},
        // color()
        {"color(srgb 0.0706 0.2039 0.3373)", c},
        {"color(srgb 7.06% 20.39% 33.73%)", c},
        {"color(srgb-linear 0.5 0.5 0.5)", Rgb{188, 188, 188}},
        {"color(display-p3 1 0 0)", Rgb{255, 11, 12}},  // gamut mapped, not clipped to 255 0 0
        {"color(display-p3 2 0 1)", Rgb{255, 255, 255}},
        {"color(xyz 0.9505 1 1.089)", Rgb{255, 255, 255}},
        {"color(xyz-d65 0 0 0)", Rgb{0, 0, 0}},
        {"color(xyz-d50 0.9643 1 0.8251)", Rgb{255, 255, 255}},
        {"COLOR( Display-P3 0.9175 0.2003 0.1386 )", Rgb{255, 0, 0}},
        {"color(rec2020 1 0 0)", fails},
        {"color(srgb 1 0)", fails},
        {"color(srgb)", fails},
        {"color(srgb1 0 0)", fails},
        // other texts
        {"red green", fails},
        {"calc(1)", fails},
        {"rgb()", fails},
        {"()", fails},
    };
    // Quoting the text in the message makes leading and trailing blanks visible.
    for (const auto& [text, result] : table)
        EXPECT_EQ(RecogniseColorCode(text), result) << '"' << text << '"';
}

TEST(ParseCssColor, SaysWhenTheColorWasBroughtIntoSrgb)
{
    // Each row must parse; only the gamutMapped flag is compared.
    const std::pair<const char*, bool> table[] = {
        {"oklch(62.8% 0.2577 29.23)", false},  // rounded from sRGB red
        {"oklch(70% 0.4 145)", true},
        {"color(display-p3 1 0 0)", true},
        {"lch(50% 200 40)", true},
        {"rgb(300 0 0)", false},  // rgb() is limited, not mapped
        {"color(srgb 1.5 0 0)", true},
        {"oklch(50% 1e300 30)", true},
    };
    for (const auto& [text, mapped] : table) {
        const std::optional<CssColor> color = ParseCssColor(text);
        // ASSERT ends the test on a failed parse, so the empty optional is never dereferenced.
        ASSERT_TRUE(color) << text;
        EXPECT_EQ(color->gamutMapped, mapped) << text;
    }
}

TEST(NotationName, NamesEveryNotationOnce)
{
    // Each notation's name must lead back to that notation, so no two notations can share a name.
    for (int n = 0; n < kNotationCount; ++n) {
        const auto notation = static_cast<CodeNotation>(n);
        EXPECT_EQ(NotationNamed(NotationName(notation)), notation) << NotationName(notation);
    }
    // Lookup ignores case, and unknown or empty names give no notation.
    EXPECT_EQ(NotationNamed("OKLCH"), CodeNotation::CssOkLch);
    EXPECT_EQ(NotationNamed("html"), CodeNotation::Html);
    EXPECT_EQ(NotationNamed("all"), std::nullopt);
    EXPECT_EQ(NotationNamed(""), std::nullopt);
}

}  // namespace
}  // namespace pigmora
