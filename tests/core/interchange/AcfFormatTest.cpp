/*
 * Tests reading and writing ACF palettes. These are CRLF line text with a fixed header, a Data:
 * line and then, for each colour, a line of 16-bit values followed by a name line. WriteAcfPalette
 * takes a palette source built by SourceOf and collects notes in ExchangeNotes. ReadAcfPalette
 * fills ImportedItems with colour items and returns false when it finds no Data: line.
 * ParseAcfValues is tested alone on single value lines, and the last tests read books that list
 * several colour models per entry.
 */
#include "core/interchange/AcfFormat.h"

#include <gtest/gtest.h>

#include "core/text/LineReader.h"
#include "tests/core/interchange/PaletteTestSupport.h"

namespace pigmora {
namespace {

using namespace testing_support;
using Items = std::vector<std::string>;

TEST(AcfFormatTest, WritesHeaderThenValueAndNameLines)
{
    ExchangeNotes notes;
    // Of MixedSet's items only red and blue become entries, each written as three values on a
    // 0..65535 scale and named by its hex code.
    const std::string text = WriteAcfPalette(SourceOf(MixedSet()), notes);
    const std::vector<std::string> expected = {
        "ACF 1.0", "out.pal", "LibraryVersion: 1.0", "Copyright: ", "AboutMessage: ", "Names: Partial", "Rows: 12",
        "Columns: 12", "Entries: 2", "Prefix: ", "Suffix: ", "Type: Process", "Models: RGB", "PreferredModel: RGB",
        "Data:", "65535 0 0", "#FF0000", "0 0 65535", "#0000FF"};
    EXPECT_EQ(text, JoinLinesCrLf(expected));
}

TEST(AcfFormatTest, EmptySetEndsWithData)
{
    ExchangeNotes notes;
    const std::string text = WriteAcfPalette(SourceOf({}), notes);
    // With no colours the header still says Entries: 0, and the text ends right after Data:.
    EXPECT_NE(text.find("Entries: 0\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("Data:\r\n"));
}

TEST(AcfFormatTest, RoundTripKeepsColorsAndDropsNames)
{
    Items items;
    // 0, 17, ..., 255 gives sixteen colours whose channels span the whole range, so scaling to 16
    // bits and back must be exact.
    for (int v = 0; v < 256; v += 17)
        items.push_back(Color(v, 255 - v, v / 2));
    ExchangeNotes notes;
    ImportedItems out;
    ASSERT_TRUE(ReadAcfPalette(WriteAcfPalette(SourceOf(items), notes), out));
    // Only the colours come back; the name lines do not become items.
    EXPECT_EQ(out.items, items);
}

struct ValuesCase {
    const char* line;
    bool ok;
    Rgb rgb;
};

class AcfValuesTest : public testing::TestWithParam<ValuesCase> {};

TEST_P(AcfValuesTest, Parses)
{
    // -1 in each channel would show a channel the parser never wrote.
    Rgb rgb{-1, -1, -1};
    EXPECT_EQ(ParseAcfValues(GetParam().line, rgb.red, rgb.green, rgb.blue), GetParam().ok);
    if (GetParam().ok) {
        EXPECT_EQ(rgb, GetParam().rgb);
    }
}

// The cases fit division by 257 with truncation: 65535 / 257 = 255, 32768 / 257 ≈ 127.5 → 127, 514
// / 257 = 2; larger values are limited to 255. Blanks may lead and trail, but two blanks between
// values fail, as do signs, decimals and any count other than three.
INSTANTIATE_TEST_SUITE_P(Lines, AcfValuesTest,
                         testing::Values(ValuesCase{"65535 32768 0", true, {255, 127, 0}},
                                         ValuesCase{"  256 257 514\t", true, {0, 1, 2}},
                                         ValuesCase{"99999999999 0 0", true, {255, 0, 0}},
                                         ValuesCase{"65535  0 0", false, {}},
                                         ValuesCase{"65535 0", false, {}},
                                         ValuesCase{"1 2 3 4", false, {}},
                                         ValuesCase{"-1 0 0", false, {}},
                                         ValuesCase{"1.5 0 0", false, {}},
                                         ValuesCase{"", false, {}}));

TEST(AcfFormatTest, DataLineIsFoundWhateverItsCaseAndBlanks)
{
    ImportedItems out;
    // The lowercase, padded data: line still starts the entries; the malformed lines after the
    // first entry are passed over, and the later 0 0 0 still gives black.
    ASSERT_TRUE(ReadAcfPalette("ACF 1.0\r\n  data:  \r\n65535 32768 0\r\nname\r\n0  0 0\r\nbad\r\n0 0 0\r\n", out));
    EXPECT_EQ(out.items, (Items{Color(255, 127, 0), Color(0, 0, 0)}));
}

TEST(AcfFormatTest, FileWithoutDataFails)
{
    ImportedItems out;
    // Without Data: the value lines are never read, so nothing is imported.
    EXPECT_FALSE(ReadAcfPalette("ACF 1.0\r\nModels: RGB\r\n65535 0 0\r\n#FF0000\r\n", out));
    EXPECT_TRUE(out.items.empty());
}

TEST(AcfFormatTest, BookWithSeveralModelsReadsItsRgbLine)
{
    // With Models: CMYK RGB each entry holds a CMYK line, then an RGB line, then its name; the RGB
    // line is used even though CMYK is preferred.
    const std::string book = "ACF 1.0\nModels: CMYK RGB\nPreferredModel: CMYK\nData:\n"
                             "0 65535 65535 0\n65535 0 0\nRed\n"
                             "65535 0 0 0\n0 65535 65535\nCyan\n";
    ImportedItems out;
    ASSERT_TRUE(ReadAcfPalette(book, out));
    EXPECT_EQ(out.items, (Items{Color(255, 0, 0), Color(0, 255, 255)}));
}

TEST(AcfFormatTest, BookWithoutRgbIsConvertedFromCmyk)
{
    ImportedItems out;
    // Only CMYK is given: 0 65535 65535 0 is full magenta and yellow, read as red, and 0 0 0 65535
    // is full black.
    ASSERT_TRUE(ReadAcfPalette("Models: CMYK\nData:\n0 65535 65535 0\nRed\n0 0 0 65535\nBlack\n", out));
    EXPECT_EQ(out.items, (Items{Color(255, 0, 0), Color(0, 0, 0)}));
}

}  // namespace
}  // namespace pigmora
