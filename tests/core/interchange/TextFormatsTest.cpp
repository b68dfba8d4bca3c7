// The export-only text formats: AI, CSS and HTML.
#include <gtest/gtest.h>

#include <clocale>

#include "core/interchange/AiFormat.h"
#include "core/interchange/CssFormat.h"
#include "core/interchange/HtmlFormat.h"
#include "core/text/LineReader.h"
#include "tests/core/interchange/PaletteTestSupport.h"

namespace pigmora {
namespace {

using namespace testing_support;

// Pairs of an 8-bit channel value and the text AiComponent must give for it.
class AiComponentTest : public testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(AiComponentTest, WritesFifteenDigitsWithAFullStop)
{
    EXPECT_EQ(AiComponent(GetParam().first), GetParam().second);
}

// The result is value / 255 with at most 15 significant digits and no trailing zeros. So 51 gives
// 0.2, 128 gives 0.501960784313725 and 1 gives 0.00392156862745098, while 0 and 255 give bare
// integers.
INSTANTIATE_TEST_SUITE_P(Values, AiComponentTest,
                         testing::Values(std::pair{0, "0"}, std::pair{255, "1"}, std::pair{51, "0.2"},
                                         std::pair{128, "0.501960784313725"}, std::pair{1, "0.00392156862745098"}));

TEST(AiFormatTest, LocaleWithDecimalCommaStillWritesAPoint)
{
    // LC_NUMERIC is saved and restored around the check, so later tests keep the locale they
    // started with.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                             std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    EXPECT_EQ(AiComponent(51), "0.2");
    std::setlocale(LC_NUMERIC, before.c_str());
    // The skip comes after the check and the restore, so the locale is restored even when no
    // decimal-comma locale is installed.
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma installed";
}

TEST(AiFormatTest, PaletteLinesStandBetweenPbAndPB)
{
    ExchangeNotes notes;
    // The separator writes nothing. Each colour becomes an Xa line of its components followed by
    // Pc.
    const std::vector<std::string> lines =
        SplitLines(WriteAiPalette(SourceOf({Color(255, 255, 255), "-", Color(51, 0, 128)}), notes));
    ASSERT_GE(lines.size(), 36u);
    // Title and creation date come from SourceOf's fileName and date.
    EXPECT_EQ(lines[3], "%%Title: out.pal");
    EXPECT_EQ(lines[4], "%%CreationDate: 2026/12/16");
    EXPECT_EQ(lines[35], "0 0 Pb");
    const std::vector<std::string> tail(lines.begin() + 36, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"1 1 1 Xa", "Pc", "0.2 0 0.501960784313725 Xa", "Pc", "PB",
                                              "%AI5_EndPalette", "%%EndSetup", "%%Trailer", "%%EOF"}));
}

TEST(AiFormatTest, EmptySetGoesStraightFromPbToPB)
{
    ExchangeNotes notes;
    // An empty set still writes the whole file, with CR LF line ends.
    const std::string text = WriteAiPalette(SourceOf({}), notes);
    EXPECT_NE(text.find("0 0 Pb\r\nPB\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("%%EOF\r\n"));
}

TEST(CssFormatTest, WritesOneUnderscoreClassPerColor)
{
    ExchangeNotes notes;
    // One ._HEX class per colour, each block ending with LF then CR LF. The separator and the Sky
    // caption write nothing, and an empty set writes nothing at all.
    EXPECT_EQ(WriteCssPalette(SourceOf(MixedSet()), notes),
              "._FF0000 {\r\n    Color: #FF0000;\r\n}\n\r\n._0000FF {\r\n    Color: #0000FF;\r\n}\n\r\n");
    EXPECT_EQ(WriteCssPalette(SourceOf({}), notes), "");
}

TEST(HtmlFormatTest, ShowsEveryItemAndEscapesCaptions)
{
    ExchangeNotes notes;
    const std::vector<std::string> lines = SplitLines(
        WriteHtmlPalette(SourceOf({Color(255, 128, 0), "-", TextItemText("<b>&\"x\"")}, "A & <B>"), notes));
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_TRUE(lines[0].starts_with("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">"));
    EXPECT_NE(lines[0].find("<title>PigmoraHTML\xC3\x43\xA6\xE2\xAA\xED</title>"), std::string::npos);
    EXPECT_EQ(lines[1], "A &amp; &lt;B&gt;");
    EXPECT_EQ(lines[4], "#FF8000");
    // 255,128,0 has hue 30 with saturation and brightness 100.
    EXPECT_EQ(lines[6], "<h3>#FF8000</h3>HTML: #FF8000<br>RGB: 255,128,0<br>HSB: 30,100,100");
    // The separator is drawn as a horizontal rule.
    EXPECT_EQ(lines[8], "<div class=\"lineblock\"><hr size=\"1\"></div>");
    // The caption keeps its trailing space.
    EXPECT_EQ(lines[9], "<div class=\"lineblock\">&lt;b&gt;&amp;&quot;x&quot; </div>");
    EXPECT_EQ(lines[10], "</td></tr></table></body></html>");
}

}  // namespace
}  // namespace pigmora
