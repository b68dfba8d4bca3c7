// The formats of other programs' palettes: GPL (GIMP, Inkscape, Krita) and ASE.
#include <gtest/gtest.h>

#include "core/interchange/AseFormat.h"
#include "core/interchange/ByteBuffers.h"
#include "core/interchange/GplFormat.h"
#include "tests/core/interchange/PaletteTestSupport.h"

namespace pigmora {
namespace {

using namespace testing_support;
using Items = std::vector<std::string>;

TEST(GplFormatTest, WritesGimpsOwnLayout)
{
    // "%3d %3d %3d<TAB>name": GIMP takes everything after the TAB as the name.
    ExchangeNotes notes;
    // The set name's bytes appear converted, not copied, in the Name: header. Red has no caption
    // and is named by its code; blue takes its caption before the code. The separator writes no
    // line.
    EXPECT_EQ(WriteGplPalette(SourceOf(MixedSet(), "\xAC\xF5"), notes),
              "GIMP Palette\nName: \xE7\xB4\x85\nColumns: 0\n#\n255   0   0\t#FF0000\n  0   0 255\tSky #0000FF\n");
}

TEST(GplFormatTest, NameStartsRightAfterTheTabAndKeepsItsSpaces)
{
    // A TAB ends the numbers and everything after it, spaces included, is the name. Without a TAB
    // the name starts after the run of spaces, and a space before the TAB is also accepted.
    const std::string text = "GIMP Palette\n255 0 0\t  Lead \n0 0 255   Spaced\n1 2 3 \tOld layout\n";
    ImportedItems out;
    ASSERT_TRUE(ReadGplPalette(text, out));
    // Each named colour comes out as its caption followed by the colour.
    EXPECT_EQ(out.items, (Items{TextItemText("  Lead "), Color(255, 0, 0), TextItemText("Spaced"), Color(0, 0, 255),
                                TextItemText("Old layout"), Color(1, 2, 3)}));
}

TEST(GplFormatTest, ReadsColorsAndNamesAndSkipsWhatIsNotAColor)
{
    // CR LF lines. The Name, Columns and comment lines are header lines. A line with two numbers,
    // a value over 255 or no numbers gives nothing.
    const std::string text = "GIMP Palette\r\nName: Test\r\nColumns: 4\r\n# comment\r\n"
                             "255 0 0\tRed\r\n255 0 0 Red\r\n12 34\r\n300 0 0 Too big\r\n  0 0 255\t#0000ff\r\n"
                             "1 2 3 Untitled\r\nx y z\r\n";
    ImportedItems out;
    // The second Red line repeats the first one's name, so both colours share one caption.
    // Untitled gives no caption, so 1 2 3 joins the group after the separator.
    ASSERT_TRUE(ReadGplPalette(text, out));
    // The colour named by its hex code ends the group of "Red" with a separator.
    EXPECT_EQ(out.items, (Items{TextItemText("Red"), Color(255, 0, 0), Color(255, 0, 0), "-", Color(0, 0, 255),
                                Color(1, 2, 3)}));
}

TEST(GplFormatTest, RoundTripKeepsCaptions)
{
    const Items items = {TextItemText("Warm tones"), Color(200, 100, 0), Color(255, 200, 0), "-", Color(9, 9, 9)};
    ExchangeNotes notes;
    ImportedItems out;
    // Writing and reading back must give the caption, its two colours, the separator and the last
    // colour unchanged.
    ASSERT_TRUE(ReadGplPalette(WriteGplPalette(SourceOf(items), notes), out));
    EXPECT_EQ(out.items, items);
}

TEST(GplFormatTest, RefusesAFileWithoutTheHeader)
{
    ImportedItems out;
    // A colour line alone is refused without the header line, and so is empty text.
    EXPECT_FALSE(ReadGplPalette("255 0 0 Red\n", out));
    EXPECT_FALSE(ReadGplPalette("", out));
}

TEST(AseFormatTest, WritesGroupsForCaptions)
{
    ExchangeNotes notes;
    // Red lies outside any group; Sky opens a group around blue.
    const std::string bytes = WriteAsePalette(SourceOf({Color(255, 0, 0), TextItemText("Sky"), Color(0, 0, 255)}), notes);
    // Signature, version 1.0, four blocks: colour, group start, colour, group end.
    EXPECT_EQ(bytes.substr(0, 12), Bytes("41 53 45 46 00 01 00 00 00 00 00 04"));
    // Type 0001, body length 0x24 = 36. The body is a 2-byte name length of 8 (seven UTF-16
    // characters plus NUL), 16 name bytes, a 4-byte model, three 4-byte floats 1.0, 0 and 0, and a
    // 2-byte colour type.
    const std::string red = Bytes("00 01 00 00 00 24 00 08 00 23 00 46 00 46 00 30 00 30 00 30 00 30 00 00"
                                  "52 47 42 20 3F 80 00 00 00 00 00 00 00 00 00 00 00 02");
    EXPECT_EQ(bytes.substr(12, red.size()), red);
    // Group start C001, body length 10: name length 4 (Sky plus NUL) followed by 8 UTF-16BE bytes.
    EXPECT_EQ(bytes.substr(12 + red.size(), 16), Bytes("C0 01 00 00 00 0A 00 04 00 53 00 6B 00 79 00 00"));
    // A group end C002 with an empty body closes the file.
    EXPECT_TRUE(bytes.ends_with(Bytes("C0 02 00 00 00 00")));
}

TEST(AseFormatTest, RoundTripKeepsColorsAndGroups)
{
    Items items = {TextItemText("\xAC\xF5"), Color(10, 20, 30), Color(255, 255, 255), "-", Color(0, 0, 0)};
    // Every channel value 0 to 255 appears, so the conversion from 8 bits to float and back must
    // be exact for each one.
    for (int v = 0; v < 256; ++v)
        items.push_back(Color(v, 255 - v, v / 3));
    ExchangeNotes notes;
    ImportedItems out;
    ASSERT_TRUE(ReadAsePalette(WriteAsePalette(SourceOf(items), notes), out));
    EXPECT_EQ(out.items, items);
}

TEST(AseFormatTest, ColorNamesBecomeCaptionsInAndOutOfGroups)
{
    // The header promises five blocks, one for each block call below.
    std::string bytes = Bytes("41 53 45 46 00 01 00 00 00 00 00 05");
    // Appends a 16-bit type and a 32-bit body length, then the body. The body is the name length
    // counting the NUL, the UTF-16BE name and its NUL, and for colours also the model, three
    // floats and type 2.
    const auto block = [&](std::uint16_t type, std::u16string_view name, bool color) {
        std::string data;
        AppendU16(data, static_cast<std::uint16_t>(name.size() + 1));
        AppendUtf16Be(data, name);
        AppendU16(data, 0);
        if (color) {
            data += "RGB ";
            for (const float v : {1.0f, 0.0f, 0.0f})
                AppendFloat(data, v);
            AppendU16(data, 2);
        }
        AppendU16(bytes, type);
        AppendU32(bytes, static_cast<std::uint32_t>(data.size()));
        bytes += data;
    };
    block(0x0001, u"Signal", true);
    block(0xC001, u"Brand", false);
    block(0x0001, u"#FF0000", true);
    block(0x0001, u"Brand red", true);
    block(0xC002, u"", false);
    ImportedItems out;
    ASSERT_TRUE(ReadAsePalette(bytes, out));
    // A colour outside a group gives its name as a caption, and a group's name becomes a caption.
    // Inside the group, a colour named by its own code adds nothing, while a colour with another
    // name gets its own caption.
    EXPECT_EQ(out.items, (Items{TextItemText("Signal"), Color(255, 0, 0), TextItemText("Brand"), Color(255, 0, 0),
                                TextItemText("Brand red"), Color(255, 0, 0)}));
}

TEST(AseFormatTest, ReadsOtherModelsAndSkipsUnknownOnes)
{
    std::string bytes = Bytes("41 53 45 46 00 01 00 00 00 00 00 03");
    const auto color = [&](const char* model, std::initializer_list<float> values) {
        // The name length is 1, just the NUL, so these colours bring no caption.
        std::string data = Bytes("00 01 00 00");
        data += model;
        for (const float v : values)
            AppendFloat(data, v);
        AppendU16(data, 2);
        AppendU16(bytes, 1);
        AppendU32(bytes, static_cast<std::uint32_t>(data.size()));
        bytes += data;
    };
    // CMYK 0,1,1,0 gives red. Gray 0.5 gives 128 (0.5 × 255 = 127.5 rounded up). The unknown model
    // is skipped and counted once in the notes.
    color("CMYK", {0, 1, 1, 0});
    color("Gray", {0.5f});
    color("XYZ ", {1, 1, 1});
    ImportedItems out;
    ASSERT_TRUE(ReadAsePalette(bytes, out));
    EXPECT_EQ(out.items, (Items{Color(255, 0, 0), Color(128, 128, 128)}));
    EXPECT_EQ(out.notes, (ExchangeNotes{{ExchangeNoteKind::UnsupportedSpace, 1}}));
}

TEST(AseFormatTest, RefusesAFileWithoutTheSignature)
{
    ImportedItems out;
    // A wrong last signature byte is refused, and so is input shorter than the signature.
    EXPECT_FALSE(ReadAsePalette("ASEX\x00\x01\x00\x00", out));
    EXPECT_FALSE(ReadAsePalette("AS", out));
}

}  // namespace
}  // namespace pigmora
