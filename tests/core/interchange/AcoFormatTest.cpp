/*
 * Tests the binary ACO palette format: a version 1 section of colour records, then a version 2
 * section that repeats them with UTF-16 names. Each record is five 16-bit words, a colour space
 * followed by four values, which Record builds and Bytes writes out as hex. WriteAcoPalette counts
 * only colours and stops at 65535. ReadAcoPalette turns the records back into colour items,
 * derives captions and separators from the names, converts other colour spaces to RGB and notes
 * the spaces it skips. It also sets a refusal reason when the bytes are not ACO or end early.
 */
#include "core/interchange/AcoFormat.h"

#include <gtest/gtest.h>

#include "core/interchange/ByteBuffers.h"
#include "tests/core/interchange/PaletteTestSupport.h"

namespace pigmora {
namespace {

using namespace testing_support;
using Items = std::vector<std::string>;

TEST(AcoFormatTest, RedAloneWritesVersionOneThenVersionTwoWithItsName)
{
    ExchangeNotes notes;
    const std::string bytes = WriteAcoPalette(SourceOf({Color(255, 0, 0)}), notes);
    // Version 1 with one colour: header 00 01 00 01, then space 0 and the words FFFF 0000 0000
    // 0000, 4 + 10 = 14 bytes.
    EXPECT_EQ(bytes.substr(0, 14), Bytes("00 01 00 01 00 00 FF FF 00 00 00 00 00 00"));
    // Version 2: the same record, then "#FF0000" as UTF-16 with its length (8 with the NUL).
    EXPECT_EQ(bytes.substr(14), Bytes("00 02 00 01 00 00 FF FF 00 00 00 00 00 00 00 00 00 08"
                                      "00 23 00 46 00 46 00 30 00 30 00 30 00 30 00 00"));
}

TEST(AcoFormatTest, EmptySetWritesTwoEmptySections)
{
    ExchangeNotes notes;
    // A lone separator holds no colour, so both sections carry a count of 0.
    EXPECT_EQ(WriteAcoPalette(SourceOf({"-"}), notes), Bytes("00 01 00 00 00 02 00 00"));
}

TEST(AcoFormatTest, CountsOnlyColorsAndNamesThemByTheirCaption)
{
    ExchangeNotes notes;
    const std::string bytes = WriteAcoPalette(SourceOf(MixedSet()), notes);
    // Bytes 2 and 3 hold the version 1 count: two colours.
    EXPECT_EQ(bytes.substr(2, 2), Bytes("00 02"));
    ImportedItems out;
    ASSERT_TRUE(ReadAcoPalette(bytes, out));
    // Red has no caption (its name is its hex code); blue stands under "Sky".
    EXPECT_EQ(out.items, (Items{Color(255, 0, 0), TextItemText("Sky"), Color(0, 0, 255)}));
}

TEST(AcoFormatTest, CaptionsInCodePage950AndTheSeparatorEndingThemComeBack)
{
    // A caption in code page 950 bytes, its two colours, then the separator that closes the group;
    // all must come back in order.
    const Items items = {TextItemText("\xAC\xF5\xA6\xE2"), Color(10, 20, 30), Color(40, 50, 60), "-", Color(1, 2, 3)};
    ExchangeNotes notes;
    ImportedItems out;
    ASSERT_TRUE(ReadAcoPalette(WriteAcoPalette(SourceOf(items), notes), out));
    EXPECT_EQ(out.items, items);
}

TEST(AcoFormatTest, RgbTakesTheHighByte)
{
    ImportedItems out;
    // Each channel takes the high byte of its word: 7FFF → 127, 00FF → 0, FFFF → 255.
    ASSERT_TRUE(ReadAcoPalette(Bytes("00 01 00 01 00 00 7F FF 00 FF FF 00 00 00"), out));
    EXPECT_EQ(out.items, Items{Color(127, 0, 255)});
}

// Five 16-bit words: the colour space first, then four values.
std::string Record(std::uint16_t space, std::uint16_t w, std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    std::string bytes;
    for (const std::uint16_t word : {space, w, x, y, z})
        AppendU16(bytes, word);
    return bytes;
}

struct SpaceCase {
    const char* name;
    std::string record;
    Rgb expected;
};

class AcoSpaceTest : public testing::TestWithParam<SpaceCase> {};

TEST_P(AcoSpaceTest, ConvertsToRgb)
{
    ImportedItems out;
    ASSERT_TRUE(ReadAcoPalette(Bytes("00 01 00 01") + GetParam().record, out));
    ASSERT_EQ(out.items.size(), 1u);
    // The item text is the colour's packed integer, split back into channels; each channel may be
    // off by up to 2.
    const Rgb rgb = SplitColor(std::stoi(out.items[0]));
    EXPECT_NEAR(rgb.red, GetParam().expected.red, 2);
    EXPECT_NEAR(rgb.green, GetParam().expected.green, 2);
    EXPECT_NEAR(rgb.blue, GetParam().expected.blue, 2);
}

// Spaces 1, 2, 7 and 8 are HSB, CMYK, Lab and grey ink. The hue 21845 is a third of 65535, 120
// degrees, hence green. Lab lightness 10000 is 100.00, and 5429 8080 6989 are 54.29, 80.80, 69.89.
INSTANTIATE_TEST_SUITE_P(
    Spaces, AcoSpaceTest,
    testing::Values(SpaceCase{"HsbGreen", Record(1, 21845, 65535, 65535, 0), {0, 255, 0}},
                    SpaceCase{"HsbGrey", Record(1, 0, 0, 32768, 0), {128, 128, 128}},
                    // CMYK keeps 0 for full ink: pure cyan is 0 65535 65535 65535.
                    SpaceCase{"CmykCyan", Record(2, 0, 65535, 65535, 65535), {0, 255, 255}},
                    SpaceCase{"CmykBlack", Record(2, 65535, 65535, 65535, 0), {0, 0, 0}},
                    SpaceCase{"LabWhite", Record(7, 10000, 0, 0, 0), {255, 255, 255}},
                    SpaceCase{"LabRed", Record(7, 5429, 8080, 6989, 0), {255, 0, 0}},  // sRGB red in D50 Lab
                    SpaceCase{"GrayInkNone", Record(8, 0, 0, 0, 0), {255, 255, 255}},
                    SpaceCase{"GrayInkFull", Record(8, 10000, 0, 0, 0), {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AcoFormatTest, SkipsOtherSpacesAndCountsThem)
{
    ImportedItems out;
    // Spaces 3 and 10 are skipped and counted together in one note; the red record between them is
    // kept.
    ASSERT_TRUE(ReadAcoPalette(Bytes("00 01 00 03") + Record(3, 1, 2, 3, 4) + Record(0, 0xFF00, 0, 0, 0) +
                                   Record(10, 0, 0, 0, 0),
                               out));
    EXPECT_EQ(out.items, Items{Color(255, 0, 0)});
    EXPECT_EQ(out.notes, (ExchangeNotes{{ExchangeNoteKind::UnsupportedSpace, 2}}));
}

TEST(AcoFormatTest, RefusesWhatIsNotAnAcoFileOrIsCutShort)
{
    ExchangeNotes notes;
    const std::string whole = WriteAcoPalette(SourceOf({TextItemText("Sea"), Color(1, 2, 3), Color(4, 5, 6)}), notes);
    struct Case {
        const char* name;
        std::string bytes;
        ImportRefusal refusal;
    };
    // A missing count, a count promising more records than there are, a partial record or cut-off
    // names give CutShort; empty bytes, foreign bytes or an unknown version give NotThisFormat.
    const Case cases[] = {
        {"no count", Bytes("00 01 00"), ImportRefusal::CutShort},
        {"empty", "", ImportRefusal::NotThisFormat},
        {"a JPEG", Bytes("FF D8 FF E0 00 10 4A 46 49 46 00 01"), ImportRefusal::NotThisFormat},
        {"version 3", Bytes("00 03 00 00"), ImportRefusal::NotThisFormat},
        {"count promises two", Bytes("00 01 00 02") + Record(0, 0xFF00, 0, 0, 0), ImportRefusal::CutShort},
        {"inside a record", Bytes("00 01 00 01") + Record(0, 0xFF00, 0, 0, 0).substr(0, 7), ImportRefusal::CutShort},
        {"inside the names", whole.substr(0, whole.size() - 5), ImportRefusal::CutShort},
    };
    for (const Case& c : cases) {
        ImportedItems out;
        EXPECT_FALSE(ReadAcoPalette(c.bytes, out)) << c.name;
        EXPECT_EQ(out.refusal, c.refusal) << c.name;
    }
    // The version-1 section alone is a whole file.
    ImportedItems out;
    // Header plus two records is 4 + 2 × 10 = 24 bytes; without the version 2 names the caption
    // Sea is not read back, only the two colours.
    EXPECT_TRUE(ReadAcoPalette(whole.substr(0, 4 + 2 * 10), out));
    EXPECT_EQ(out.items, (Items{Color(1, 2, 3), Color(4, 5, 6)}));
}

TEST(AcoFormatTest, ReadsAFileThatStartsWithVersionTwo)
{
    // Starting straight at version 2, the first record's name becomes the caption Grass before
    // green, and a separator precedes the second, uncaptioned colour.
    std::string bytes = Bytes("00 02 00 02") + Record(0, 0, 0xFF00, 0, 0) + Bytes("00 00 00 06 00 47 00 72 00 61 00 73 00 73 00 00");
    bytes += Record(0, 0, 0, 0xFF00, 0) + Bytes("00 00 00 08 00 23 00 30 00 30 00 30 00 30 00 46 00 46 00 00");
    ImportedItems out;
    ASSERT_TRUE(ReadAcoPalette(bytes, out));
    EXPECT_EQ(out.items, (Items{TextItemText("Grass"), Color(0, 255, 0), "-", Color(0, 0, 255)}));
}

TEST(AcoFormatTest, WritesTheFirst65535ColorsOfALargerSet)
{
    // 65537 colours exceed the 16-bit count, so the writer stops at 65535 = FFFF and notes the 2
    // it left out.
    const Items items(65537, Color(1, 2, 3));
    ExchangeNotes notes;
    const std::string bytes = WriteAcoPalette(SourceOf(items), notes);
    EXPECT_EQ(bytes.substr(0, 4), Bytes("00 01 FF FF"));
    EXPECT_EQ(notes, (ExchangeNotes{{ExchangeNoteKind::AcoBeyond65535, 2}}));
    ImportedItems out;
    ReadAcoPalette(bytes, out);
    EXPECT_EQ(out.items.size(), 65535u);
}

}  // namespace
}  // namespace pigmora
