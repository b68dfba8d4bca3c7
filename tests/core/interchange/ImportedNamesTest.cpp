// Names of colours across the formats that carry them: what an importer makes of
// them, and how captions travel as names and come back.
#include <gtest/gtest.h>

#include "core/interchange/AcoFormat.h"
#include "core/interchange/AseFormat.h"
#include "core/interchange/ByteBuffers.h"
#include "core/interchange/GplFormat.h"
#include "core/interchange/PaletteFormats.h"
#include "core/interchange/UslFormat.h"
#include "core/swatch/SwatchFile.h"
#include "core/text/SafeFile.h"
#include "tests/core/interchange/PaletteTestSupport.h"

namespace pigmora {
namespace {

using namespace testing_support;
using Items = std::vector<std::string>;

std::string AcoWithNames(std::initializer_list<std::u16string_view> names)
{
    // A header, then a 16-bit entry count. Each entry is red, then a 32-bit name length counting
    // the NUL, the UTF-16BE name and the NUL.
    std::string bytes = Bytes("00 02");
    AppendU16(bytes, static_cast<std::uint16_t>(names.size()));
    for (const std::u16string_view name : names) {
        bytes += Bytes("00 00 FF FF 00 00 00 00 00 00");
        AppendU32(bytes, static_cast<std::uint32_t>(name.size() + 1));
        AppendUtf16Be(bytes, name);
        AppendU16(bytes, 0);
    }
    return bytes;
}

std::string AseGroupWithColor(std::u16string_view group, std::u16string_view color)
{
    // The header promises three blocks: group start, one red colour, group end.
    std::string bytes = Bytes("41 53 45 46 00 01 00 00 00 00 00 03");
    const auto block = [&](std::uint16_t type, std::u16string_view name, bool isColor) {
        std::string data;
        AppendU16(data, static_cast<std::uint16_t>(name.size() + 1));
        AppendUtf16Be(data, name);
        AppendU16(data, 0);
        if (isColor)
            data += Bytes("52 47 42 20 3F 80 00 00 00 00 00 00 00 00 00 00 00 02");
        AppendU16(bytes, type);
        AppendU32(bytes, static_cast<std::uint32_t>(data.size()));
        bytes += data;
    };
    block(0xC001, group, false);
    block(0x0001, color, true);
    block(0xC002, u"", false);
    return bytes;
}

struct NameCase {
    const char* name;
    // The reader under test, called as read(bytes, out).
    PaletteReader read;
    std::string bytes;
    Items items;
};

// A name with NUL, line ends or other control characters becomes one line of
// printable text, so the set file reads back as it was written.
TEST(ImportedNamesTest, BecomeOneLineOfPrintableText)
{
    // A NUL is dropped outright. CR LF, TAB, other control characters and character references to
    // them each become one space, so a, NUL, b gives ab and x, CR LF, y gives x y.
    const NameCase cases[] = {
        {"ACO NUL and CR LF", ReadAcoPalette, AcoWithNames({std::u16string(u"a\0b", 3), u"x\r\ny"}),
         {TextItemText("ab"), Color(255, 0, 0), TextItemText("x y"), Color(255, 0, 0)}},
        {"USL references", ReadUslPalette,
         "<swatches>\n<color name=\"a&#13;&#10;b&#9;c&#127;d&#x85;e\" rvalue=\"1\" gvalue=\"2\" bvalue=\"3\"/>\n</swatches>\n",
         {TextItemText("a b c d e"), Color(1, 2, 3)}},
        {"GPL controls", ReadGplPalette, "GIMP Palette\n1 2 3\ta\x01" "b\x7F" "c\n", {TextItemText("a b c"), Color(1, 2, 3)}},
        {"ASE NUL in a group, LF in a colour", ReadAsePalette, AseGroupWithColor(std::u16string(u"g\0h", 3), u"one\ntwo"),
         {TextItemText("gh"), TextItemText("one two"), Color(255, 0, 0)}},
    };
    for (const NameCase& c : cases) {
        ImportedItems out;
        ASSERT_TRUE(c.read(c.bytes, out)) << c.name;
        EXPECT_EQ(out.items, c.items) << c.name;
        // Writing the set file and parsing it back must give the same items; a line end left in a
        // caption would split it.
        EXPECT_EQ(ParseSwatchFile(SerializeSwatchFile(out.items)), out.items) << c.name;
    }
}

TEST(ImportedNamesTest, NulInAnAcoNameKeepsEveryColorInTheSetFile)
{
    std::string bytes;
    // Reads a fixture file under PIGMORA_TEST_DATA_DIR. If the file is missing the test stops
    // instead of passing with no items.
    ASSERT_TRUE(ReadFileBytes(PIGMORA_TEST_DATA_DIR "/palettes/nul-name.aco", bytes));
    ImportedItems out;
    ASSERT_TRUE(ReadAcoPalette(bytes, out));
    // The second name holds a NUL, dropped to give ab; the colours after it must all survive.
    const Items expected = {TextItemText("first"), Color(255, 0, 0), TextItemText("ab"), Color(0, 255, 0),
                            TextItemText("third"), Color(0, 0, 255), TextItemText("fourth"), Color(255, 255, 0)};
    EXPECT_EQ(out.items, expected);
    EXPECT_EQ(ParseSwatchFile(SerializeSwatchFile(out.items)), expected);
}

TEST(ImportedNamesTest, CharactersOutsideCodePage950LeaveNoStraySpaces)
{
    // Each name holds a four-byte UTF-8 character. It is removed together with one neighbouring
    // space, so no doubled, leading or trailing space is left. Between letters the two halves
    // simply join.
    const std::string text = "GIMP Palette\n"
                             "1 1 1\tBlue \xF0\x9F\x92\x99 sky\n"
                             "2 2 2\t\xF0\x9F\x98\x80 Lead\n"
                             "3 3 3\tTrail \xF0\x9F\x98\x80\n"
                             "4 4 4\tMid\xF0\x9F\x98\x80" "dle\n";
    ImportedItems out;
    ASSERT_TRUE(ReadGplPalette(text, out));
    EXPECT_EQ(out.items, (Items{TextItemText("Blue sky"), Color(1, 1, 1), TextItemText("Lead"), Color(2, 2, 2),
                                TextItemText("Trail"), Color(3, 3, 3), TextItemText("Middle"), Color(4, 4, 4)}));
    // One note, counting the four names that lost a character.
    EXPECT_EQ(out.notes, (ExchangeNotes{{ExchangeNoteKind::NamesNotInCp950, 4}}));
}

// Each colour is named by its caption and its code, so programs that key colours
// by name keep them all; the names read back to the same captions.
TEST(ImportedNamesTest, ColorsUnderOneCaptionHaveNamesOfTheirOwn)
{
    const Items items = {TextItemText("Brand"), Color(0x33, 0x66, 0xCC), Color(0xFF, 0xCC, 0x00)};
    ExchangeNotes notes;
    const std::string gpl = WriteGplPalette(SourceOf(items), notes);
    // GPL and USL name each colour as caption, space, hex code; ACO carries the same text as
    // UTF-16BE.
    EXPECT_NE(gpl.find("\tBrand #3366CC\n"), std::string::npos);
    EXPECT_NE(gpl.find("\tBrand #FFCC00\n"), std::string::npos);
    const std::string usl = WriteUslPalette(SourceOf(items), notes);
    EXPECT_NE(usl.find("name=\"Brand #3366CC\""), std::string::npos);
    EXPECT_NE(usl.find("name=\"Brand #FFCC00\""), std::string::npos);
    const std::string aco = WriteAcoPalette(SourceOf(items), notes);
    std::string name;
    AppendUtf16Be(name, u"Brand #FFCC00");
    EXPECT_NE(aco.find(name), std::string::npos);
}

// Every format that names colours gives the captions back exactly: empty ones,
// ones that look like colours, separators or codes, and double-byte ones.
class CaptionRoundTripTest : public testing::TestWithParam<std::string_view> {};

TEST_P(CaptionRoundTripTest, GivesTheSetBack)
{
    // Covers an empty caption, one caption over two colours that differ by one in blue, and a
    // separator. It also covers captions that look like a number, a separator, a caption-plus-code
    // name or a bare code, and a double-byte caption with inner and trailing spaces.
    const Items items = {TextItemText(""),         Color(1, 2, 3),
                         TextItemText("Brand blue"), Color(0x33, 0x66, 0xCC), Color(0x33, 0x66, 0xCD),
                         "-",                      Color(4, 5, 6),
                         TextItemText("123"),      Color(7, 8, 9),
                         TextItemText("-"),        Color(10, 11, 12),
                         TextItemText("Red #FF0000"), Color(255, 0, 0),
                         TextItemText("#0A0B0C"),  Color(10, 11, 12),
                         TextItemText("\xAC\xF5  two  spaces "), Color(13, 14, 15),
                         "-",                      Color(16, 17, 18)};
    const PaletteFormat* format = FindPaletteFormat(GetParam());
    ExchangeNotes notes;
    ImportedItems out;
    // Exported with ExportPalette and read with the format's own reader; any note would mean
    // something was dropped.
    ASSERT_TRUE(format->read(ExportPalette(*format, SourceOf(items), notes), out));
    EXPECT_EQ(out.items, items);
    EXPECT_TRUE(notes.empty());
}

// The four formats that write colour names.
INSTANTIATE_TEST_SUITE_P(NamingFormats, CaptionRoundTripTest, testing::Values("ACO", "USL", "GPL", "ASE"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace pigmora
