// Files that are not of the format, cut short or damaged are refused with a reason
// instead of giving an empty or partial palette.
#include <gtest/gtest.h>

#include "core/interchange/PaletteFormats.h"
#include "tests/core/interchange/PaletteTestSupport.h"

namespace pigmora {
namespace {

using namespace testing_support;

// A fixed byte string that none of the five readers may accept as its own format.
const std::string kJpegStart = Bytes("FF D8 FF E0 00 10 4A 46 49 46 00 01 01 00 00 01 00 01 00 00 FF DB 00 43");

struct RefusedCase {
    const char* name;
    const char* format;
    std::string bytes;
    ImportRefusal refusal;
};

TEST(RefusedFilesTest, SayWhy)
{
    ExchangeNotes notes;
    // A real three-colour ACF file to cut, so only its length is wrong.
    const std::string acf =
        ExportPalette(*FindPaletteFormat("ACF"), SourceOf({Color(1, 2, 3), Color(4, 5, 6), Color(7, 8, 9)}), notes);
    // CutShort means the file ends before what a header or length promised. For ACT that is 770 =
    // 768 + 2 bytes, ending inside a colour, and the ACF file loses its last 25 bytes. Damaged
    // means a block's own contents contradict it, such as a 9-character name in a 4-byte block or
    // a 10-byte colour block that stops after half a float.
    const RefusedCase cases[] = {
        {"JPEG as GPL", "GPL", kJpegStart, ImportRefusal::NotThisFormat},
        {"JPEG as ASE", "ASE", kJpegStart, ImportRefusal::NotThisFormat},
        {"JPEG as ACF", "ACF", kJpegStart, ImportRefusal::NotThisFormat},
        {"JPEG as USL", "USL", kJpegStart, ImportRefusal::NotThisFormat},
        {"JPEG as ACO", "ACO", kJpegStart, ImportRefusal::NotThisFormat},
        {"ASE promising five blocks holding one", "ASE",
         Bytes("41 53 45 46 00 01 00 00 00 00 00 05 C0 02 00 00 00 00"), ImportRefusal::CutShort},
        {"ASE block longer than the file", "ASE", Bytes("41 53 45 46 00 01 00 00 00 00 00 01 00 01 7F FF FF FF 00"),
         ImportRefusal::CutShort},
        {"ASE name longer than its block", "ASE",
         Bytes("41 53 45 46 00 01 00 00 00 00 00 01 C0 01 00 00 00 04 00 09 00 41"), ImportRefusal::Damaged},
        {"ASE colour without its values", "ASE",
         Bytes("41 53 45 46 00 01 00 00 00 00 00 01 00 01 00 00 00 0A 00 01 00 00 52 47 42 20 3F 80"),
         ImportRefusal::Damaged},
        {"ACT ending inside a colour", "ACT", std::string(770, '\x10'), ImportRefusal::CutShort},
        {"ACF ending before its entries", "ACF",
         acf.substr(0, acf.size() - 25), ImportRefusal::CutShort},
    };
    for (const RefusedCase& c : cases) {
        const PaletteFormat* format = FindPaletteFormat(c.format);
        ImportedItems out;
        // A refusal must return false and also record its reason.
        EXPECT_FALSE(format->read(c.bytes, out)) << c.name;
        EXPECT_EQ(out.refusal, c.refusal) << c.name;
    }
}

}  // namespace
}  // namespace pigmora
