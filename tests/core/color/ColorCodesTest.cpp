/*
 * Tests the conversion between colours and their text codes. NormalizeHtmlCode cleans free text
 * into a six-digit HTML code, and ColorCode writes one colour in each CodeNotation.
 * RecogniseColorCode reads text back into an Rgb or fails, and ParseColorCode applies a recognised
 * code to an RgbHsbColor. A round-trip test writes several colours in every notation and reads
 * each text back. For each notation it states whether the same colour, a red-blue swap, a
 * percentage approximation or a failure is expected.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/color/ColorCodes.h"

namespace pigmora {
namespace {

TEST(NormalizeHtmlCode, KeepsHexDigitsPadsAndCuts)
{
    // Only hex digits are kept, and they are upper-cased. Fewer than six are padded on the right
    // with zeros, so "#fff" becomes "#FFF000", and more than six are cut to the first six.
    const std::pair<const char*, const char*> table[] = {
        {"", "#000000"},
        {"12ab", "#12AB00"},
        {"#fff", "#FFF000"},          // padded, not expanded
        {"#12 34 56 78", "#123456"},
        {"#", "#000000"},
        {"##1", "#100000"},           // a second "#" is dropped like any other character
        {"1", "#100000"},
        {"xyz123", "#123000"},
        {"#\xE8\x97\x8D" "0A", "#0A0000"},  // a Chinese character's bytes are dropped
    };
    for (const auto& [in, out] : table)
        EXPECT_EQ(NormalizeHtmlCode(in), out) << in;
}

RgbHsbColor ColorOf(int red, int green, int blue)
{
    RgbHsbColor color;
    color.SetRGB(red, green, blue);
    return color;
}

TEST(ColorCode, WritesEveryNotation)
{
    const RgbHsbColor color = ColorOf(18, 52, 86);
    // The integer notations put blue in the high byte: 86 is 0x56, giving 0x563412, and Long is
    // that number in decimal, 5649426. The percentages truncate: 18/255 is 7.06%, 52/255 is 20.4%
    // and 86/255 is 33.7%.
    const std::pair<CodeNotation, const char*> table[] = {
        {CodeNotation::Html, "#123456"},
        {CodeNotation::Css, "RGB(18,52,86)"},
        {CodeNotation::Cpp, "0x563412"},
        {CodeNotation::Delphi, "$563412"},
        {CodeNotation::VisualBasic, "&H563412"},
        {CodeNotation::HtmlNoHash, "123456"},
        {CodeNotation::CssPercent, "RGB(7%,20%,33%)"},
        {CodeNotation::Hsb, "210,80,33"},
        {CodeNotation::Rgb, "18,52,86"},
        {CodeNotation::Long, "5649426"},
        {CodeNotation::Hex, "563412"},
    };
    for (const auto& [notation, text] : table)
        EXPECT_EQ(ColorCode(color, notation), text) << static_cast<int>(notation);
}

TEST(ColorCode, HexDigitsAreTwoUpperCasePerComponent)
{
    const RgbHsbColor color = ColorOf(10, 0, 255);
    const std::pair<CodeNotation, const char*> table[] = {
        {CodeNotation::Html, "#0A00FF"},
        {CodeNotation::Cpp, "0xFF000A"},
        {CodeNotation::Delphi, "$FF000A"},
        {CodeNotation::VisualBasic, "&HFF000A"},
        {CodeNotation::Hex, "FF000A"},
    };
    for (const auto& [notation, text] : table)
        EXPECT_EQ(ColorCode(color, notation), text) << static_cast<int>(notation);
}

TEST(ColorCode, PercentagesRoundDownAndHsbComesFromTheColor)
{
    // 128/255 is 50.2%, which is written as 50%.
    EXPECT_EQ(ColorCode(ColorOf(0, 128, 255), CodeNotation::CssPercent), "RGB(0%,50%,100%)");
    EXPECT_EQ(ColorCode(ColorOf(255, 0, 0), CodeNotation::Hsb), "0,100,100");

    RgbHsbColor grey;
    grey.SetHSB(120, 0, 50);  // a hue set on a grey is kept and written
    EXPECT_EQ(ColorCode(grey, CodeNotation::Hsb), "120,0,50");
}

TEST(RecogniseColorCode, AcceptsTheKnownFormsOnly)
{
    const std::optional<Rgb> fails;
    const Rgb c{18, 52, 86};
    // Each row marks a rule. A text that starts as RGB( but mixes percentages and numbers fails
    // outright. Values above 255 or 100% are limited to 255. The &H, 0x and $ forms read blue
    // first, so "&H80" gives red 128, as "&H000080" does. Number-only texts such as "5649426" and
    // "18,52,86" fail.
    const std::pair<const char*, std::optional<Rgb>> table[] = {
        {"RGB(1,2,3)", Rgb{1, 2, 3}},  // exactly ten characters
        {"RGB(1,2)", fails},
        {"RGB(1,2,3,4)", Rgb{1, 2, 3}},  // CSS Color 4: alpha 4, ignored
        {" RGB(1,2,3)", Rgb{1, 2, 3}},  // not a classic code, but CSS Color 4 trims
        {"RGB(1,2,3) ", Rgb{1, 2, 3}},
        {"rgb( 18 , 52 , 86 )", c},
        {"RGB(7%,20%,33%)", Rgb{17, 50, 84}},
        {"RGB(20%,40%,60%)", Rgb{50, 101, 152}},
        {"RGB(80%,100%,0%)", Rgb{203, 255, 0}},
        {"RGB(50%,20,30)", fails},     // a mixed form is final, not tried as hex
        {"RGB(7.5%,0%,0%)", Rgb{19, 0, 0}},  // CSS Color 4 rounds 19.125
        {"RGB(%7,0%,0%)", fails},
        {"RGB(,1,2)", fails},
        {"#123456", c},
        {"123456", c},
        {"12 34 56", c},
        {"##123456", c},
        {"#FFF", Rgb{255, 255, 255}},  // CSS Color 4 short form
        {"#12345G", fails},
        {"&H563412", c},
        {"&h563412&", c},
        {"0x563412", c},
        {"0X563412", c},
        {"$563412", c},
        {"$ 56 34 12", c},
        {"&H000080", Rgb{128, 0, 0}},
        {"&H80", Rgb{128, 0, 0}},
        {"&H56341G", fails},
        {"5649426", fails},
        {"18,52,86", fails},
        {"RGB(256,0,0)", Rgb{255, 0, 0}},  // CSS Color 4 limits to 0..255
        {"RGB(101%,0%,0%)", Rgb{255, 0, 0}},
        {"&H1000000", fails},
        {"&H", fails},
        {"0X", fails},
        {"$", fails},
        {"$ ", fails},
        {"", fails},
    };
    for (const auto& [text, result] : table)
        EXPECT_EQ(RecogniseColorCode(text), result) << '"' << text << '"';
}

TEST(RecogniseColorCode, ReadsBackWhatColorCodeWrites)
{
    // Back states what reading the written text should give: the same colour, the colour with red
    // and blue exchanged, an approximation through truncated percentages, or nothing.
    enum class Back { Same, RedBlueSwapped, Percent, Fails };
    const std::pair<CodeNotation, Back> notations[] = {
        {CodeNotation::Html, Back::Same},
        {CodeNotation::HtmlNoHash, Back::Same},
        {CodeNotation::Css, Back::Same},
        {CodeNotation::Cpp, Back::Same},
        {CodeNotation::Delphi, Back::Same},
        {CodeNotation::VisualBasic, Back::Same},
        {CodeNotation::CssPercent, Back::Percent},
        {CodeNotation::Hex, Back::RedBlueSwapped},
        {CodeNotation::Rgb, Back::Fails},
        {CodeNotation::Hsb, Back::Fails},
        {CodeNotation::Long, Back::Fails},
    };
    // Each colour with what its percentage text reads back as.
    const std::pair<Rgb, Rgb> colors[] = {
        {{18, 52, 86}, {17, 50, 84}},
        {{10, 0, 255}, {7, 0, 255}},
        {{0, 0, 0}, {0, 0, 0}},
        {{255, 255, 255}, {255, 255, 255}},
    };
    // fromPercent is what the truncated percentage text reads back as. For example, 10/255 is
    // written as 3%, which reads back as 7.
    for (const auto& [rgb, fromPercent] : colors) {
        const RgbHsbColor color = ColorOf(rgb.red, rgb.green, rgb.blue);
        for (const auto& [notation, back] : notations) {
            const std::string text = ColorCode(color, notation);
            std::optional<Rgb> expected;
            switch (back) {
            case Back::Same: expected = rgb; break;
            // Hex writes blue first with no prefix, but a bare six-digit text is read red first,
            // so "563412" comes back as 86, 52, 18.
            case Back::RedBlueSwapped: expected = Rgb{rgb.blue, rgb.green, rgb.red}; break;
            case Back::Percent: expected = fromPercent; break;
            case Back::Fails: break;
            }
            EXPECT_EQ(RecogniseColorCode(text), expected) << '"' << text << '"';
        }
    }
}

TEST(ParseColorCode, SetsTheColorOnlyWhenRecognised)
{
    RgbHsbColor color = ColorOf(1, 2, 3);
    int changes = 0;
    // Counting OnChange calls shows two things: a rejected code leaves the colour untouched, and a
    // recognised one changes it with exactly one notification.
    color.OnChange = [&changes] { ++changes; };

    EXPECT_FALSE(ParseColorCode(color, "RGB(1,2)"));
    EXPECT_EQ(color.GetColor(), MakeColor(1, 2, 3));
    EXPECT_EQ(changes, 0);

    EXPECT_TRUE(ParseColorCode(color, "$563412"));
    EXPECT_EQ(color.GetColor(), MakeColor(18, 52, 86));
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace pigmora
