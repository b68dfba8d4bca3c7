/*
 * Tests the template expander against one fixed colour, RGB 18, 52, 86. Placeholders in braces
 * become that colour's components, and each CSS-style template must match ColorCode's output for
 * the same notation. TemplateProblem is checked to report the first faulty piece of text, or
 * nothing. Every listed placeholder is expanded once to show that it is accepted, gives text and
 * leaves no brace behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/color/CodeTemplates.h"
#include "core/color/ColorCodes.h"

namespace pigmora {
namespace {

// 18, 52 and 86 are hex 12, 34 and 56, so the colour's HTML code is #123456, which the tables
// below expect.
RgbHsbColor Color123456()
{
    RgbHsbColor color;
    color.SetRGB(18, 52, 86);
    return color;
}

TEST(ExpandTemplate, FillsPlaceholdersAndBraces)
{
    const RgbHsbColor color = Color123456();
    // In "{{{r}}}" the doubled outer braces become literal braces around the expanded {r}, giving
    // "{18}". The last row shows that the bytes of a non-ASCII character pass through unchanged.
    const std::pair<const char*, const char*> table[] = {
        {"{r}, {g}, {b}", "18, 52, 86"},
        {"#{hex}", "#123456"},
        {"{long}", "5649426"},
        {"{hue}/{sat}/{bri}", "210/80/33"},
        {"hsl({h} {s}% {l}%)", "hsl(210 65.38% 20.39%)"},
        {"{okl} {okc} {okh}", "0.3192 0.0725 251.17"},
        {"{{r}} {{{r}}}", "{r} {18}"},
        {"", ""},
        {"no placeholders", "no placeholders"},
        {"色{r}", "色18"},
    };
    for (const auto& [text, result] : table)
        EXPECT_EQ(ExpandTemplate(text, color), result) << text;
}

// Each model's components agree with the CSS notation of the same model.
TEST(ExpandTemplate, AgreesWithTheCssNotations)
{
    const RgbHsbColor color = Color123456();
    const std::pair<const char*, CodeNotation> table[] = {
        {"rgb({r} {g} {b})", CodeNotation::CssRgb},
        {"hsl({h} {s}% {l}%)", CodeNotation::CssHsl},
        {"hwb({h} {hwb_w}% {hwb_b}%)", CodeNotation::CssHwb},
        {"lab({lab_l}% {lab_a} {lab_b})", CodeNotation::CssLab},
        {"lch({lab_l}% {lch_c} {lch_h})", CodeNotation::CssLch},
        {"color(display-p3 {p3_r} {p3_g} {p3_b})", CodeNotation::CssDisplayP3},
    };
    for (const auto& [text, notation] : table)
        EXPECT_EQ(ExpandTemplate(text, color), ColorCode(color, notation)) << text;
}

TEST(TemplateProblem, NamesTheFirstFault)
{
    // The expected value is the text of the first fault: an unknown name ({nope} comes before
    // {bad}), an empty or unclosed placeholder, or a lone closing brace. For an opening brace
    // followed by another, the fault runs from the first brace up to the second, as in "{ b ".
    const std::pair<const char*, std::optional<std::string>> table[] = {
        {"{r}{g}{b}", std::nullopt},
        {"{{}}", std::nullopt},
        {"{oklc}", "{oklc}"},
        {"{R}", "{R}"},  // names are lower case
        {"{r} {nope} {bad}", "{nope}"},
        {"{}", "{}"},
        {"{r", "{r"},
        {"a { b {r}", "{ b "},
        {"r}", "}"},
        {"{ r}", "{ r}"},
    };
    for (const auto& [text, problem] : table)
        EXPECT_EQ(TemplateProblem(text), problem) << text;
}

TEST(TemplatePlaceholders, EveryOneExpandsAndNamesAreUnique)
{
    const RgbHsbColor color = Color123456();
    // The set catches duplicate names, because insert reports false for a name already seen.
    std::set<std::string_view> names;
    for (const TemplatePlaceholder& p : TemplatePlaceholders()) {
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        const std::string text = "{" + std::string(p.name) + "}";
        EXPECT_EQ(TemplateProblem(text), std::nullopt) << text;
        const std::string value = ExpandTemplate(text, color);
        EXPECT_FALSE(value.empty()) << text;
        EXPECT_EQ(value.find('{'), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace pigmora
