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
    EXPECT_EQ(bytes.substr(0, 14), Bytes("00 01 00 01 00 00 FF FF 00 00 00 00 00 00"));
    // Version 2: the same record, then "#FF0000" as UTF-16 with its length (8 with the NUL).
    EXPECT_EQ(bytes.substr(14), Bytes("00 02 00 01 00 00 FF FF 00 00 00 00 00 00 00 00 00 08"
                                      "00 23 00 46 00 46 00 30 00 30 00 30 00 30 00 00"));
}

TEST(AcoFormatTest, EmptySetWritesTwoEmptySections)
{
    ExchangeNotes notes;
    EXPECT_EQ(WriteAcoPalette(SourceOf({"-"}), notes), Bytes("00 01 00 00 00 02 00 00"));
}

TEST(AcoFormatTest, CountsOnlyColorsAndNamesThemByTheirCaption)
{
    ExchangeNotes notes;
    const std::string bytes = WriteAcoPalette(SourceOf(MixedSet()), notes);
    EXPECT_EQ(bytes.substr(2, 2), Bytes("00 02"));
    ImportedItems out;
    ASSERT_TRUE(ReadAcoPalette(bytes, out));
    // Red has no caption (its name is its hex code); blue stands under "Sky".
    EXPECT_EQ(out.items, (Items{Color(255, 0, 0), TextItemText("Sky"), Color(0, 0, 255)}));
}

TEST(AcoFormatTest, CaptionsInCodePage950AndTheSeparatorEndingThemComeBack)
{
    const Items items = {TextItemText("\xAC\xF5\xA6\xE2"), Color(10, 20, 30), Color(40, 50, 60), "-", Color(1, 2, 3)};
    ExchangeNotes notes;
    ImportedItems out;
    ASSERT_TRUE(ReadAcoPalette(WriteAcoPalette(SourceOf(items), notes), out));
    EXPECT_EQ(out.items, items);
}

TEST(AcoFormatTest, RgbTakesTheHighByte)
{
    ImportedItems out;
    ASSERT_TRUE(ReadAcoPalette(Bytes("00 01 00 01 00 00 7F FF 00 FF FF 00 00 00"), out));
    EXPECT_EQ(out.items, Items{Color(127, 0, 255)});
}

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
    const Rgb rgb = SplitColor(std::stoi(out.items[0]));
    EXPECT_NEAR(rgb.red, GetParam().expected.red, 2);
    EXPECT_NEAR(rgb.green, GetParam().expected.green, 2);
    EXPECT_NEAR(rgb.blue, GetParam().expected.blue, 2);
}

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
    ASSERT_TRUE(ReadAcoPalette(Bytes("00 01 00 03") + Record(3, 1, 2, 3, 4) + Record(0, 0xFF00, 0, 0, 0) +
                                   Record(10, 0, 0, 0, 0),
                               out));
    EXPECT_EQ(out.items, Items{Color(255, 0, 0)});
    EXPECT_EQ(out.notes, (ExchangeNotes{{ExchangeNoteKind::UnsupportedSpace, 2}}));
}

TEST(AcoFormatTest, DropsARecordCutShort)
{
    ImportedItems out;
    const std::string bytes = Bytes("00 01 00 02") + Record(0, 0xFF00, 0, 0, 0) + Record(0, 0, 0xFF00, 0, 0).substr(0, 7);
    ASSERT_TRUE(ReadAcoPalette(bytes, out));
    EXPECT_EQ(out.items, Items{Color(255, 0, 0)});
    EXPECT_EQ(out.notes, (ExchangeNotes{{ExchangeNoteKind::CutShort, 1}}));
}

TEST(AcoFormatTest, ReadsAFileThatStartsWithVersionTwo)
{
    std::string bytes = Bytes("00 02 00 02") + Record(0, 0, 0xFF00, 0, 0) + Bytes("00 00 00 06 00 47 00 72 00 61 00 73 00 73 00 00");
    bytes += Record(0, 0, 0, 0xFF00, 0) + Bytes("00 00 00 08 00 23 00 30 00 30 00 30 00 30 00 46 00 46 00 00");
    ImportedItems out;
    ASSERT_TRUE(ReadAcoPalette(bytes, out));
    EXPECT_EQ(out.items, (Items{TextItemText("Grass"), Color(0, 255, 0), "-", Color(0, 0, 255)}));
}

TEST(AcoFormatTest, RefusesAFileWithoutACount)
{
    ImportedItems out;
    EXPECT_FALSE(ReadAcoPalette(Bytes("00 01 00"), out));
    EXPECT_FALSE(ReadAcoPalette("", out));
}

TEST(AcoFormatTest, WritesTheFirst65535ColorsOfALargerSet)
{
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
