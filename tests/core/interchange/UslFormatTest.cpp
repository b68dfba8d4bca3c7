#include "core/interchange/UslFormat.h"

#include <gtest/gtest.h>

#include "core/text/LineReader.h"
#include "tests/core/interchange/PaletteTestSupport.h"

namespace pigmora {
namespace {

using namespace testing_support;
using Items = std::vector<std::string>;

TEST(UslFormatTest, WritesOneElementPerColor)
{
    ExchangeNotes notes;
    EXPECT_EQ(WriteUslPalette(SourceOf({Color(255, 128, 0)}), notes),
              JoinLinesCrLf({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                             "<swatches name=\"Sample Swatches\" version=\"1.0\">",
                             "    <color name=\"#FF8000\" rvalue=\"255\" gvalue=\"128\" bvalue=\"0\"/>", "</swatches>"}));
    EXPECT_EQ(SplitLines(WriteUslPalette(SourceOf({}), notes)).size(), 3u);
}

TEST(UslFormatTest, CaptionsAreEscapedNamesAndComeBack)
{
    const Items items = {TextItemText("a\"/><x y=\"&"), Color(1, 2, 3), TextItemText("\xAC\xF5"), Color(4, 5, 6)};
    ExchangeNotes notes;
    const std::string text = WriteUslPalette(SourceOf(items), notes);
    EXPECT_NE(text.find("name=\"a&quot;/&gt;&lt;x y=&quot;&amp;\""), std::string::npos);
    EXPECT_NE(text.find("name=\"\xE7\xB4\x85\""), std::string::npos);  // 紅 in UTF-8
    ImportedItems out;
    ASSERT_TRUE(ReadUslPalette(text, out));
    EXPECT_EQ(out.items, items);
}

struct LineCase {
    const char* name;
    const char* line;
    bool read;
};

class UslLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(UslLineTest, ReadsOrSkips)
{
    ImportedItems out;
    ASSERT_TRUE(ReadUslPalette(GetParam().line, out));
    EXPECT_EQ(out.items.size(), GetParam().read ? 1u : 0u);
    if (GetParam().read) {
        EXPECT_EQ(out.items.back(), Color(255, 0, 16));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UslLineTest,
    testing::Values(LineCase{"Standard", "<color name=\"#FF0010\" rvalue=\"255\" gvalue=\"0\" bvalue=\"16\"/>", true},
                    LineCase{"UpperCase", "<COLOR RVALUE=\"255\" GVALUE=\"0\" BVALUE=\"16\"/>", true},
                    LineCase{"Unquoted", "<color rvalue=255 gvalue=0 bvalue=16 />", true},
                    LineCase{"ValueAbove255Limited", "<color rvalue=\"999\" gvalue=\"0\" bvalue=\"16\"/>", true},
                    LineCase{"SingleQuoted", "<color rvalue='255' gvalue='0' bvalue='16'/>", false},
                    LineCase{"CloseBeforeTag", "<x/> <color rvalue=\"255\" gvalue=\"0\" bvalue=\"16\"/>", false},
                    LineCase{"NoClose", "<color rvalue=\"255\" gvalue=\"0\" bvalue=\"16\">", false},
                    LineCase{"MissingBlue", "<color rvalue=\"255\" gvalue=\"0\"/>", false},
                    LineCase{"NoSpaceAfterTag", "<colors rvalue=\"255\" gvalue=\"0\" bvalue=\"16\"/>", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UslFormatTest, DigitsAfterReadsRightAfterTheName)
{
    EXPECT_EQ(DigitsAfter("RVALUE=255X", 1), 255);
    EXPECT_EQ(DigitsAfter("  RVALUE=7", 3), 7);
    EXPECT_EQ(DigitsAfter("RVALUE='255'", 1), -1);
    EXPECT_EQ(DigitsAfter("RVALUE=", 1), -1);
    EXPECT_EQ(DigitsAfter("RVALUE=99999999999999", 1), 999999999);
}

}  // namespace
}  // namespace pigmora
