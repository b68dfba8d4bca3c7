/*
 * Checks the ACT writer and reader directly on byte strings. Writing gives a 256-entry table of
 * three-byte colours, padded with black, plus a four-byte trailer whose first two bytes hold the
 * colour count. With more than 256 colours it gives a plain table of all of them instead. Reading
 * takes the count from the trailer when there is one, reads every whole triple when there is not,
 * and refuses a length that leaves part of a colour.
 */
#include "core/interchange/ActFormat.h"

#include <gtest/gtest.h>

#include "tests/core/interchange/PaletteTestSupport.h"

namespace pigmora {
namespace {

using namespace testing_support;
using Items = std::vector<std::string>;

TEST(ActFormatTest, WritesTheStandardTableWithItsTrailer)
{
    ExchangeNotes notes;
    const std::string bytes = WriteActPalette(SourceOf(MixedSet()), notes);
    // 772 = 256 entries × 3 bytes + 4 trailer bytes. Only red and blue of MixedSet get entries;
    // the separator and the caption leave none, and the writer adds no note for them.
    ASSERT_EQ(bytes.size(), 772u);
    EXPECT_EQ(bytes.substr(0, 6), Bytes("FF 00 00 00 00 FF"));
    EXPECT_EQ(bytes.substr(6, 762), std::string(762, '\0'));  // unused entries black
    // The trailer's count 00 02 is the two colours actually used.
    EXPECT_EQ(bytes.substr(768), Bytes("00 02 FF FF"));
    EXPECT_TRUE(notes.empty());
}

TEST(ActFormatTest, EmptySetGivesEmptyFile)
{
    ExchangeNotes notes;
    // A set holding only a separator and a caption has no colour, so the result is no bytes at all
    // rather than an all-black table.
    EXPECT_EQ(WriteActPalette(SourceOf({"-", TextItemText("x")}), notes), "");
}

TEST(ActFormatTest, MoreThan256ColorsKeepThePlainTableAndSaySo)
{
    Items items;
    // Red wraps past 255, so colour 299 has red 299 % 256 = 43.
    for (int i = 0; i < 300; ++i)
        items.push_back(Color(i % 256, 1, 2));
    ExchangeNotes notes;
    const std::string bytes = WriteActPalette(SourceOf(items), notes);
    // 900 = 300 × 3: past 256 colours there is no padding and no trailer.
    EXPECT_EQ(bytes.size(), 900u);
    EXPECT_EQ(bytes.substr(897), Bytes("2B 01 02"));  // colour 299 = 43
    EXPECT_EQ(notes, (ExchangeNotes{{ExchangeNoteKind::ActBeyond256, 300}}));
}

struct ActReadCase {
    const char* name;
    std::string bytes;
    std::size_t colors;
    bool cutShort;
};

class ActReadTest : public testing::TestWithParam<ActReadCase> {};

TEST_P(ActReadTest, ReadsTheRightNumberOfColors)
{
    ImportedItems out;
    // A cut-short case must fail and record why; its colour count is not checked.
    if (GetParam().cutShort) {
        EXPECT_FALSE(ReadActPalette(GetParam().bytes, out));
        EXPECT_EQ(out.refusal, ImportRefusal::CutShort);
        return;
    }
    ASSERT_TRUE(ReadActPalette(GetParam().bytes, out));
    EXPECT_EQ(out.items.size(), GetParam().colors);
    EXPECT_TRUE(out.notes.empty());
}

std::string Table(std::size_t count, std::string trailer = {})
{
    // Fills count triples with the byte 0x10, so every entry is the same colour and only the
    // length and trailer decide what is read.
    return std::string(count * 3, '\x10') + trailer;
}

// Trailer counts: 00 02 gives 2 and 01 00 gives 256. Zero means the whole table, and 01 01 = 257
// is larger than the table, so it falls back to 256. Without a trailer every whole triple is read,
// so 300 triples give 300. 7 and 17 bytes leave a partial colour, and empty input succeeds with no
// colours.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ActReadTest,
    testing::Values(ActReadCase{"CountInTrailer", Table(256, Bytes("00 02 FF FF")), 2, false},
                    ActReadCase{"FullCount", Table(256, Bytes("01 00 FF FF")), 256, false},
                    ActReadCase{"ZeroCountMeansAll", Table(256, Bytes("00 00 FF FF")), 256, false},
                    ActReadCase{"CountTooLarge", Table(256, Bytes("01 01 00 05")), 256, false},
                    ActReadCase{"Plain768", Table(256), 256, false},
                    ActReadCase{"PlainLong", Table(300), 300, false},
                    ActReadCase{"IncompleteLastColour", Table(2) + "\x01", 0, true},
                    ActReadCase{"TwoStrayBytes", Table(5) + "\x01\x02", 0, true},
                    ActReadCase{"Empty", "", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActFormatTest, TrailerIsNeverReadAsColors)
{
    ImportedItems out;
    // The trailer says 3 and the first nine bytes become red, green and blue, so exactly these
    // three come out and no trailer byte is taken for a colour.
    std::string bytes = Table(256, Bytes("00 03 FF FF"));
    bytes.replace(0, 9, Bytes("FF 00 00 00 FF 00 00 00 FF"));
    ReadActPalette(bytes, out);
    EXPECT_EQ(out.items, (Items{Color(255, 0, 0), Color(0, 255, 0), Color(0, 0, 255)}));
}

}  // namespace
}  // namespace pigmora
