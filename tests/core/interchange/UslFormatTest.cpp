/*
 * Runs WriteUslPalette and ReadUslPalette as a pair. Written text is either compared byte for byte
 * or fed back through the reader, and the items that come back must equal the swatch items that
 * went in. A caption travels inside the next color element's name attribute, escaped and followed
 * by the hex code, not as an element of its own. A parameterised table fixes which single-line
 * color elements the reader accepts and which it skips. The last case covers the refusal reasons
 * recorded in ImportedItems.
 */
#include "core/interchange/UslFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/swatch/SwatchFile.h"
#include "core/text/LineReader.h"
#include "core/text/SafeFile.h"
#include "tests/core/interchange/PaletteTestSupport.h"

namespace pigmora {
namespace {

using namespace testing_support;
using Items = std::vector<std::string>;

TEST(UslFormatTest, WritesOneElementPerColor)
{
    ExchangeNotes notes;
    // One color with no caption gives an XML header, the swatches element, one color element whose
    // name is just the hex code, and the closing tag, with every line ended by CRLF.
    EXPECT_EQ(WriteUslPalette(SourceOf({Color(255, 128, 0)}), notes),
              JoinLinesCrLf({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                             "<swatches name=\"Sample Swatches\" version=\"1.0\">",
                             "    <color name=\"#FF8000\" rvalue=\"255\" gvalue=\"128\" bvalue=\"0\"/>", "</swatches>"}));
    // An empty source still writes the header, opening and closing lines: three lines and no color
    // element.
    EXPECT_EQ(SplitLines(WriteUslPalette(SourceOf({}), notes)).size(), 3u);
}

TEST(UslFormatTest, CaptionsAreEscapedNamesAndComeBack)
{
    // Each caption sits right before the color it names. The first holds XML-significant
    // characters and the second is code-page text, so both the escaping and the conversion to
    // UTF-8 on write must be undone on read for out.items to equal items.
    const Items items = {TextItemText("a\"/><x y=\"&"), Color(1, 2, 3), TextItemText("\xAC\xF5"), Color(4, 5, 6)};
    ExchangeNotes notes;
    const std::string text = WriteUslPalette(SourceOf(items), notes);
    // Quote, greater-than, less-than and ampersand become entities, and the caption is joined to
    // the code by a space, giving the caption followed by " #010203".
    EXPECT_NE(text.find("name=\"a&quot;/&gt;&lt;x y=&quot;&amp; #010203\""), std::string::npos);
    EXPECT_NE(text.find("name=\"\xE7\xB4\x85 #040506\""), std::string::npos);  // 紅 in UTF-8
    ImportedItems out;
    ASSERT_TRUE(ReadUslPalette(text, out));
    EXPECT_EQ(out.items, items);
}

// The caption is a name, never an attribute of its own, and the name carries the code.
TEST(UslFormatTest, CaptionHoldingAttributeTextComesBackWithItsColor)
{
    std::vector<std::string> items;
    // Round-trips a stored swatch file through the writer and the reader; equality shows each
    // caption still sits beside its own color.
    ASSERT_TRUE(LoadSwatchFile(PIGMORA_TEST_DATA_DIR "/palettes/caption.color", items));
    ExchangeNotes notes;
    ImportedItems out;
    ASSERT_TRUE(ReadUslPalette(WriteUslPalette(SourceOf(items), notes), out));
    EXPECT_EQ(out.items, items);
}

TEST(UslFormatTest, LineEndsInANameStayInItsCaption)
{
    std::string bytes;
    // The raw bytes go to the reader unchanged, so any line ends inside a name reach it as they
    // are in the file.
    ASSERT_TRUE(ReadFileBytes(PIGMORA_TEST_DATA_DIR "/palettes/lf-name.usl", bytes));
    ImportedItems out;
    ASSERT_TRUE(ReadUslPalette(bytes, out));
    EXPECT_EQ(out.items, (Items{TextItemText("red 16711680 -"), Color(255, 0, 0), TextItemText("green"),
                                Color(0, 255, 0)}));
}

// One reader case: a readable test name, a single element line, and whether exactly one color
// should come out of it.
struct LineCase {
    const char* name;
    const char* line;
    bool read;
};

class UslLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(UslLineTest, ReadsOrSkips)
{
    ImportedItems out;
    // The line is wrapped in a swatches element on lines of its own, so only the line under test
    // can add a color.
    ASSERT_TRUE(ReadUslPalette(std::string("<swatches>\n") + GetParam().line + "\n</swatches>\n", out));
    // Only color items are counted, so any caption the reader takes from a name attribute does not
    // change the check.
    const auto colors = std::count_if(out.items.begin(), out.items.end(),
                                      [](const std::string& item) { return KindOf(item) == SwatchItemKind::Color; });
    EXPECT_EQ(colors, GetParam().read ? 1 : 0);
    if (GetParam().read) {
        // Every accepted line encodes 255, 0, 16, including the one whose red value is far above
        // 255, which must be limited to 255 rather than wrap.
        EXPECT_EQ(out.items.back(), Color(255, 0, 16));
    }
}

// Accepted lines show case-insensitive tags and attributes, any quoting, non-digits after a
// number, an element before the color, and attribute names inside a quoted value being ignored.
// Refused lines lack a closing slash, a digit, a closing quote or the blue value, have another tag
// name, or hold the element only inside a name.
INSTANTIATE_TEST_SUITE_P(
    Lines, UslLineTest,
    testing::Values(LineCase{"Standard", "<color name=\"#FF0010\" rvalue=\"255\" gvalue=\"0\" bvalue=\"16\"/>", true},
                    LineCase{"UpperCase", "<COLOR RVALUE=\"255\" GVALUE=\"0\" BVALUE=\"16\"/>", true},
                    LineCase{"Unquoted", "<color rvalue=255 gvalue=0 bvalue=16 />", true},
                    LineCase{"SingleQuoted", "<color rvalue='255' gvalue='0' bvalue='16'/>", true},
                    LineCase{"ValueAbove255Limited", "<color rvalue=\"99999999999999\" gvalue=\"0\" bvalue=\"16\"/>", true},
                    LineCase{"DigitsThenLetters", "<color rvalue=\"255px\" gvalue=\"0\" bvalue=\"16\"/>", true},
                    LineCase{"AfterAnotherElement", "<x/> <color rvalue=\"255\" gvalue=\"0\" bvalue=\"16\"/>", true},
                    LineCase{"AttributeNamesInAValue",
                             "<color name=\"rvalue=1 gvalue=2 bvalue=3\" bvalue=\"16\" gvalue=\"0\" rvalue=\"255\"/>", true},
                    LineCase{"ElementInsideAName", "<color name=\"<color rvalue=1 gvalue=2 bvalue=3/>\"/>", false},
                    LineCase{"ValueNotADigit", "<color rvalue=\"x\" gvalue=\"0\" bvalue=\"16\"/>", false},
                    LineCase{"NoClose", "<color rvalue=\"255\" gvalue=\"0\" bvalue=\"16\">", false},
                    LineCase{"UnclosedQuote", "<color rvalue=\"255 gvalue=\"0\" bvalue=\"16\"/>", false},
                    LineCase{"MissingBlue", "<color rvalue=\"255\" gvalue=\"0\"/>", false},
                    LineCase{"NoSpaceAfterTag", "<colors rvalue=\"255\" gvalue=\"0\" bvalue=\"16\"/>", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UslFormatTest, RefusesWhatIsNotAListOrIsCutShort)
{
    ExchangeNotes notes;
    // Two colors make the text long enough that dropping its last 20 bytes removes the closing tag
    // and the end of the last color element.
    const std::string whole = WriteUslPalette(SourceOf({Color(1, 2, 3), Color(4, 5, 6)}), notes);
    ImportedItems cut, random, bare;
    EXPECT_FALSE(ReadUslPalette(whole.substr(0, whole.size() - 20), cut));
    EXPECT_EQ(cut.refusal, ImportRefusal::CutShort);
    // Binary bytes are refused as another format rather than as a cut-short list.
    EXPECT_FALSE(ReadUslPalette(Bytes("FF D8 FF E0 00 10 4A 46 49 46 00 01 3C 2F 3E"), random));
    EXPECT_EQ(random.refusal, ImportRefusal::NotThisFormat);
    // Colour elements without the list around them still read.
    EXPECT_TRUE(ReadUslPalette("<color rvalue=\"1\" gvalue=\"2\" bvalue=\"3\"/>", bare));
    EXPECT_EQ(bare.items, Items{Color(1, 2, 3)});
}

}  // namespace
}  // namespace pigmora
