/*
 * Feeds EMF and WMF files made by the test builders to ParseMetafile and checks the picture it
 * returns. The checks cover commands in order with their pens, brushes, rectangles, points and
 * text, and the transform that maps each command's logical units onto picture pixels. A
 * parameterized suite damages small valid files at known header and record offsets and expects one
 * specific Error and no commands. Other tests push the reader's limits on world transforms, saved
 * states, object tables, clipping and total work, and check cancellation. The last tests call
 * DecodeDib directly on hand-made bitmap headers.
 */
#include "core/capture/Metafile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/capture/Dib.h"
#include "core/capture/MetafileLimits.h"
#include "tests/core/capture/MetafileBuilder.h"

namespace pigmora::metafile {
namespace {

using testing_support::EmfBuilder;
using testing_support::LeBytes;
using testing_support::WmfBuilder;

// Red sits in the low byte here, unlike the 0xRRGGBB values PutDib takes.
constexpr ColorRef kRed = 0x0000FF;  // 0x00BBGGRR
constexpr ColorRef kBlue = 0xFF0000;
constexpr ColorRef kGreen = 0x00FF00;

// Compares with a tolerance because transforms are doubles built from ratios such as 96 / 1000.
void ExpectPoint(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

TEST(MetafileTest, EmfShapesKeepTheirStyles)
{
    EmfBuilder emf(96, 192);
    // Only three records draw: the brush and pen calls create and select objects. Records 43, 42
    // and the 27, 54 pair come out as Rectangle, Ellipse and a two-point Polyline.
    emf.Brush(1, kRed)
        .Pen(2, 5, 0, 0)  // a null pen
        .Record(43, LeBytes().I32s({0, 0, 48, 96}))
        .Brush(3, kBlue)
        .Pen(4, 0, 3, kGreen)
        .Record(42, LeBytes().I32s({10, 20, 30, 40}))
        .Record(27, LeBytes().I32s({1, 2}))
        .Record(54, LeBytes().I32s({50, 60}))
        .Record(0x7777, LeBytes().U32(1));  // unknown: skipped
    const Result result = ParseMetafile(emf.Finish());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.picture.width, 96);
    EXPECT_EQ(result.picture.height, 192);
    ASSERT_EQ(result.picture.commands.size(), 3u);

    const Command& rect = result.picture.commands[0];
    EXPECT_EQ(rect.shape, Shape::Rectangle);
    EXPECT_EQ(rect.brush.color, kRed);
    EXPECT_EQ(rect.pen.style, PenStyle::Null);
    EXPECT_EQ(rect.rect, (Rect{0, 0, 48, 96}));
    // Device pixels of a 96 dpi reference show one to one.
    ExpectPoint(rect.transform.Map({48, 96}), {48, 96});

    const Command& ellipse = result.picture.commands[1];
    EXPECT_EQ(ellipse.shape, Shape::Ellipse);
    EXPECT_EQ(ellipse.brush.color, kBlue);
    EXPECT_EQ(ellipse.pen.color, kGreen);
    EXPECT_EQ(ellipse.pen.width, 3);

    const Command& line = result.picture.commands[2];
    EXPECT_EQ(line.shape, Shape::Polyline);
    ASSERT_EQ(line.polygons.size(), 1u);
    EXPECT_EQ(line.polygons[0], (std::vector<Point>{{1, 2}, {50, 60}}));
}

TEST(MetafileTest, EmfMappingModesReachThePicture)
{
    // An anisotropic window of 1000 x 1000 units on a viewport of 96 x 96 pixels,
    // with the window's origin at (500, 500).
    EmfBuilder emf(96, 96);
    // Map mode 8 is anisotropic: window origin (500, 500), window extent 1000 x 1000 and viewport
    // extent 96 x 96 give x' = (x - 500) * 96 / 1000, so (1500, 1500) lands on (96, 96). The save,
    // the switch to mode 1 and the restore with -1 bring the anisotropic mapping back, so (1000,
    // 1000) lands on (48, 48).
    emf.Record(17, LeBytes().U32(8))
        .Record(9, LeBytes().I32s({1000, 1000}))
        .Record(10, LeBytes().I32s({500, 500}))
        .Record(11, LeBytes().I32s({96, 96}))
        .Record(43, LeBytes().I32s({500, 500, 1500, 1500}))
        .Record(33, LeBytes())  // save, change, restore
        .Record(17, LeBytes().U32(1))
        .Record(34, LeBytes().I32(-1))
        .Record(42, LeBytes().I32s({500, 500, 1000, 1000}));
    const Result result = ParseMetafile(emf.Finish());
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.picture.commands.size(), 2u);
    ExpectPoint(result.picture.commands[0].transform.Map({1500, 1500}), {96, 96});
    ExpectPoint(result.picture.commands[1].transform.Map({1000, 1000}), {48, 48});
}

TEST(MetafileTest, EmfWorldTransformAndStockObjects)
{
    EmfBuilder emf(96, 96);
    LeBytes scale;
    // The world transform is six floats in the order eM11, eM12, eM21, eM22, eDx, eDy, copied bit
    // for bit: a doubling with 10 added to x.
    for (const float f : {2.0f, 0.0f, 0.0f, 2.0f, 10.0f, 0.0f}) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        scale.U32(bits);
    }
    emf.Record(35, scale)
        .Record(37, LeBytes().U32(0x80000000u | 4))  // black brush
        .Record(37, LeBytes().U32(0x80000000u | 8))  // null pen
        .Record(43, LeBytes().I32s({0, 0, 10, 10}));
    const Result result = ParseMetafile(emf.Finish());
    ASSERT_TRUE(result.ok());
    const Command& rect = result.picture.commands.at(0);
    EXPECT_EQ(rect.brush.color, 0u);
    EXPECT_EQ(rect.pen.style, PenStyle::Null);
    // (10, 10) doubled is (20, 20), and the x offset of 10 makes it (30, 20).
    ExpectPoint(rect.transform.Map({10, 10}), {30, 20});
}

TEST(MetafileTest, EmfPolygonsPathsTextAndBitmaps)
{
    // After the polygons, records 59 to 62 open a path, move, draw two lines, close the figure,
    // end the path and fill it. The test expects one Path command of four elements ending in
    // Close, drawn with a null pen.
    EmfBuilder emf(96, 96);
    // Polygon16 with three points; PolyPolygon16 of 3 + 4 points.
    emf.Record(86, LeBytes().I32s({0, 0, 0, 0}).U32(3).I16s({0, 0, 10, 0, 0, 10}))
        .Record(91, LeBytes().I32s({0, 0, 0, 0}).U32(2).U32(7).U32(3).U32(4)
                        .I16s({0, 0, 1, 0, 0, 1, 5, 5, 6, 5, 6, 6, 5, 6}))
        .Record(59, LeBytes())
        .Record(27, LeBytes().I32s({0, 0}))
        .Record(54, LeBytes().I32s({20, 0}))
        .Record(54, LeBytes().I32s({20, 20}))
        .Record(61, LeBytes())
        .Record(60, LeBytes())
        .Record(62, LeBytes());
    // ExtTextOutW "Hi" at (5, 6), opaque background.
    LeBytes text;
    // Bounds, graphics mode, two scale fields, reference point (5, 6), 2 characters, string offset
    // 76, options 2, clip rectangle (0, 0, 30, 10) and no spacing array. The 8-byte record header
    // plus these fields is exactly 76 bytes, so the UTF-16 text follows at once.
    text.I32s({0, 0, 0, 0}).U32(1).U32(0).U32(0).I32s({5, 6}).U32(2).U32(76).U32(2).I32s({0, 0, 30, 10}).U32(0);
    text.U16('H').U16('i');
    // Record 25 sets the background colour; the opaque option fills the clip rectangle with it as
    // c[3], ahead of the text.
    emf.Record(25, LeBytes().U32(kGreen)).Record(84, text);
    // StretchDIBits of a 2 x 1 bitmap, red then blue.
    std::string info, bits;
    const std::uint32_t pixels[] = {0xFF0000, 0x0000FF};
    testing_support::PutDib(info, bits, 2, 1, pixels);
    LeBytes blit;
    // Destination (40, 40), then the source rectangle at (0, 0) of 2 x 1. The info offset 80 is
    // the 8-byte record header plus 72 bytes of fixed fields, and the bits start after the 40-byte
    // header, at 120.
    blit.I32s({0, 0, 0, 0}).I32s({40, 40}).I32s({0, 0, 2, 1});
    blit.U32(80).U32(static_cast<std::uint32_t>(info.size())).U32(80 + 40).U32(static_cast<std::uint32_t>(bits.size()));
    // Usage 0, the plain copy raster operation, and a 20 x 10 destination, which makes the rect
    // (40, 40, 60, 50).
    blit.U32(0).U32(0x00CC0020).I32s({20, 10}).Raw(info).Raw(bits);
    emf.Record(81, blit);

    const Result result = ParseMetafile(emf.Finish());
    ASSERT_TRUE(result.ok()) << int(result.error);
    const auto& c = result.picture.commands;
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].shape, Shape::Polygon);
    EXPECT_EQ(c[0].polygons.at(0).size(), 3u);
    EXPECT_EQ(c[1].polygons.size(), 2u);
    EXPECT_EQ(c[1].polygons.at(1).at(2), (Point{6, 6}));
    EXPECT_EQ(c[2].shape, Shape::Path);
    EXPECT_EQ(c[2].pen.style, PenStyle::Null);  // filled, not stroked
    ASSERT_EQ(c[2].path.size(), 4u);
    EXPECT_EQ(c[2].path.back().op, PathOp::Close);
    EXPECT_EQ(c[3].shape, Shape::Rectangle);  // the opaque text background
    EXPECT_EQ(c[3].brush.color, kGreen);
    EXPECT_EQ(c[4].shape, Shape::Text);
    EXPECT_EQ(c[4].text, "Hi");
    EXPECT_EQ(c[4].origin, (Point{5, 6}));
    EXPECT_EQ(c[5].shape, Shape::Bitmap);
    EXPECT_EQ(c[5].rect, (Rect{40, 40, 60, 50}));
    const Bitmap& bitmap = result.picture.bitmaps.at(0);
    // Pixels come back top row first as opaque 0xAARRGGBB, PutDib's input with an alpha of 0xFF.
    EXPECT_EQ(bitmap.pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF0000FFu}));
}

TEST(MetafileTest, WmfShapesAndObjectTable)
{
    WmfBuilder wmf(100, 50);
    wmf.Brush(kRed)                      // slot 0
        .Pen(0, 2, kBlue)                // slot 1
        .Select(0)
        .Select(1)
        .Record(0x041B, LeBytes().I16s({50, 100, 0, 0}))  // bottom, right, top, left
        .Record(0x01F0, LeBytes().U16(0))                 // delete the brush: slot 0 is free again
        .Brush(kGreen)                                    // takes slot 0
        .Select(0)
        .Record(0x0418, LeBytes().I16s({40, 90, 10, 60}))
        .Record(0x0325, LeBytes().U16(2).I16s({1, 2, 3, 4}))
        .Select(3);                                       // nothing there: ignored
    const Result result = ParseMetafile(wmf.Finish());
    ASSERT_TRUE(result.ok()) << int(result.error);
    EXPECT_EQ(result.picture.width, 100);
    EXPECT_EQ(result.picture.height, 50);
    const auto& c = result.picture.commands;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].shape, Shape::Rectangle);
    EXPECT_EQ(c[0].brush.color, kRed);
    EXPECT_EQ(c[0].pen.color, kBlue);
    EXPECT_EQ(c[0].rect, (Rect{0, 0, 100, 50}));
    // With no window records, the placeable bounds at 96 units per inch map units to pixels one to
    // one.
    ExpectPoint(c[0].transform.Map({100, 50}), {100, 50});
    EXPECT_EQ(c[1].brush.color, kGreen);
    // The ellipse record keeps the same reversed order: (40, 90, 10, 60) becomes left 60, top 10,
    // right 90, bottom 40.
    EXPECT_EQ(c[1].rect, (Rect{60, 10, 90, 40}));
    EXPECT_EQ(c[2].polygons.at(0), (std::vector<Point>{{1, 2}, {3, 4}}));
}

TEST(MetafileTest, WmfWindowRecordsMapOntoTheBounds)
{
    // The records draw in a 1000 x 500 window that shows as the 100 x 50 picture.
    WmfBuilder wmf(100, 50);
    // WMF parameters come reversed, so the extent (500, 1000) is 1000 wide and 500 high. Mapping
    // it onto the 100 x 50 bounds divides both axes by 10, taking (500, 250) to (50, 25).
    wmf.Record(0x020B, LeBytes().I16s({0, 0}))
        .Record(0x020C, LeBytes().I16s({500, 1000}))
        .Record(0x041B, LeBytes().I16s({500, 1000, 250, 500}));
    const Result result = ParseMetafile(wmf.Finish());
    ASSERT_TRUE(result.ok());
    ExpectPoint(result.picture.commands.at(0).transform.Map({500, 250}), {50, 25});
}

TEST(MetafileTest, WmfTextIsReadInItsCharacterSet)
{
    WmfBuilder wmf(100, 50);
    LeBytes font;
    // A font of height -12, weight 400 and character set byte 136, with a zero-padded face. The
    // reader reports the height as 12 and decodes the text in the code page that goes with that
    // set.
    font.I16s({-12, 0, 0, 0, 400}).U8(0).U8(0).U8(0).U8(136).U8(0).U8(0).U8(0).U8(0).Raw(std::string("Ming\0\0", 6));
    // "色票" in code page 950, then its place: y, x.
    wmf.Record(0x02FB, font).Select(0).Record(0x0521, LeBytes().U16(4).Raw("\xA6\xE2\xB2\xBC").I16s({20, 10}));
    const Result result = ParseMetafile(wmf.Finish());
    ASSERT_TRUE(result.ok());
    const Command& text = result.picture.commands.at(0);
    EXPECT_EQ(text.text, "色票");
    // The text record ends with y then x, so (20, 10) is the point (10, 20).
    EXPECT_EQ(text.origin, (Point{10, 20}));
    EXPECT_EQ(text.font.face, "Ming");
    EXPECT_EQ(text.font.height, 12);
}

// One damaged file: make builds its bytes, and error is what ParseMetafile must report for them.
struct Damage {
    const char* name;
    std::string (*make)();
    Error error;
};

// A valid EMF of one brush and one rectangle, whose layout the damage cases patch at fixed
// offsets.
std::string SmallEmf()
{
    return EmfBuilder(96, 96).Brush(1, kRed).Record(43, LeBytes().I32s({0, 0, 10, 10})).Finish();
}

std::string SmallWmf()
{
    return WmfBuilder(10, 10).Brush(kRed).Select(0).Record(0x041B, LeBytes().I16s({10, 10, 0, 0})).Finish();
}

// A picture of the largest size, filled whole `count` times.
std::string FullFills(int count)
{
    // kMaxPictureSide on both sides keeps the picture from being scaled down, so each fill covers
    // the largest area the reader allows.
    WmfBuilder wmf(kMaxPictureSide, kMaxPictureSide);
    wmf.Brush(kRed).Select(0);
    for (int i = 0; i < count; ++i)
        wmf.Record(0x041B, LeBytes().I16s({kMaxPictureSide, kMaxPictureSide, 0, 0}));
    return wmf.Finish();
}

// Sets the 32-bit value at the offset.
std::string With(std::string bytes, std::size_t at, std::uint32_t v)
{
    // Writes little-endian into the copy; at must lie at least four bytes inside the string.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    return bytes;
}

// The offset of the first record after the header (EMF) or the placeable and standard headers (WMF).
constexpr std::size_t kEmfFirst = 88;
// 22 bytes of placeable header plus 18 of standard header; the first record's 32-bit size in words
// starts here.
constexpr std::size_t kWmfFirst = 22 + 18;

class DamagedMetafileTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedMetafileTest, GivesAnErrorNotACrash)
{
    // Whatever the error, no partial picture may come back.
    const Result result = ParseMetafile(GetParam().make());
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_TRUE(result.picture.commands.empty());
}

// In the EMF cases, offset 48 holds the file size, 16 and 20 the bounds' right and bottom, 32 and
// 36 the frame's right and bottom, and kEmfFirst + 4 the first record's size. The cut before EOF
// removes exactly the 20-byte end record and rewrites the size to match. A size of 12 is too short
// for the 24-byte brush record it replaces. Bounds of -1 with a zero frame give no size at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedMetafileTest,
    testing::Values(
        Damage{"empty", [] { return std::string(); }, Error::NotAMetafile},
        Damage{"text", [] { return std::string("GIF89a this is not a metafile at all......."); }, Error::NotAMetafile},
        Damage{"emfHeaderCut", [] { return SmallEmf().substr(0, 60); }, Error::Truncated},
        Damage{"emfCutInARecord", [] { const std::string b = SmallEmf(); return b.substr(0, b.size() - 30); }, Error::Truncated},
        Damage{"emfCutBeforeEof",
               [] { const std::string b = SmallEmf(); return With(b.substr(0, b.size() - 20), 48, std::uint32_t(b.size() - 20)); },
               Error::Truncated},
        Damage{"emfRecordPastTheEnd", [] { return With(SmallEmf(), kEmfFirst + 4, 0x7FFFFFF0); }, Error::Truncated},
        Damage{"emfRecordOfSizeZero", [] { return With(SmallEmf(), kEmfFirst + 4, 0); }, Error::BadRecord},
        Damage{"emfRecordTooShortForItsFields", [] { return With(SmallEmf(), kEmfFirst + 4, 12); }, Error::BadRecord},
        Damage{"emfPolygonCountTooLarge",
               [] {
                   // Claims 0x40000000 points while the record holds only one.
                   return EmfBuilder(96, 96).Record(86, LeBytes().I32s({0, 0, 0, 0}).U32(0x40000000).I16s({0, 0})).Finish();
               },
               Error::BadRecord},
        Damage{"emfPolyPolygonCountsDisagree",
               [] {
                   // A polygon count of 0xFFFFFFFF against a single count of 3 for 3 points.
                   return EmfBuilder(96, 96)
                       .Record(91, LeBytes().I32s({0, 0, 0, 0}).U32(0xFFFFFFFF).U32(3).U32(3).I16s({0, 0, 1, 1, 2, 2}))
                       .Finish();
               },
               Error::BadRecord},
        Damage{"emfTextPastItsRecord",
               [] {
                   LeBytes text;
                   // The string claims 1000 characters at offset 76, yet the record's header and
                   // fields end at exactly 76 bytes.
                   text.I32s({0, 0, 0, 0}).U32(1).U32(0).U32(0).I32s({5, 6}).U32(1000).U32(76).U32(0).I32s({0, 0, 0, 0}).U32(0);
                   return EmfBuilder(96, 96).Record(84, text).Finish();
               },
               Error::BadRecord},
        Damage{"emfBitmapOffsetsOutside",
               [] {
                   LeBytes blit;
                   // A bits offset of 0xFFFFFF00 points far beyond the record.
                   blit.I32s({0, 0, 0, 0, 0, 0, 0, 0, 1, 1}).U32(80).U32(40).U32(0xFFFFFF00).U32(4).U32(0).U32(0).I32s({1, 1});
                   return EmfBuilder(96, 96).Record(81, blit).Finish();
               },
               Error::BadRecord},
        Damage{"emfNoSize", [] { return With(With(With(With(SmallEmf(), 32, 0), 36, 0), 16, 0xFFFFFFFF), 20, 0xFFFFFFFF); }, Error::NoSize},
        Damage{"wmfCutInARecord", [] { const std::string b = SmallWmf(); return b.substr(0, b.size() - 9); }, Error::Truncated},
        Damage{"wmfRecordPastTheEnd", [] { return With(SmallWmf(), kWmfFirst, 0x10000000); }, Error::Truncated},
        Damage{"wmfRecordOfSizeZero", [] { return With(SmallWmf(), kWmfFirst, 0); }, Error::BadRecord},
        Damage{"wmfPolylineCountTooLarge",
               [] { return WmfBuilder(10, 10).Record(0x0325, LeBytes().U16(60000).I16s({0, 0})).Finish(); },
               Error::BadRecord},
        Damage{"wmfTextLongerThanItsRecord",
               [] { return WmfBuilder(10, 10).Record(0x0521, LeBytes().U16(500).I16s({0, 0})).Finish(); },
               Error::BadRecord},
        Damage{"wmfPlaceableOnly", [] { return SmallWmf().substr(0, 24); }, Error::Truncated},
        Damage{"wmfFillingTheLargestPictureTwentyTimes", [] { return FullFills(20); }, Error::TooComplex}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(MetafileTest, EveryCutOfAFileFailsCleanly)
{
    // Each prefix of a good file is either refused or, at the full length, read.
    for (const std::string& whole : {SmallEmf(), SmallWmf()}) {
        // Every length from 0 up to one byte short must be refused, wherever the cut falls:
        // header, record or final end record.
        for (std::size_t length = 0; length < whole.size(); ++length)
            EXPECT_FALSE(ParseMetafile(whole.substr(0, length)).ok()) << length;
        EXPECT_TRUE(ParseMetafile(whole).ok());
    }
}

TEST(MetafileTest, HugePicturesAreScaledToFit)
{
    // 30000 x 15000 keeps its 2 to 1 shape when shrunk to the largest allowed side.
    WmfBuilder wmf(30000, 15000);
    const Result result = ParseMetafile(wmf.Finish());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.picture.width, kMaxPictureSide);
    EXPECT_EQ(result.picture.height, kMaxPictureSide / 2);
}

// Packs floats by their bit patterns, as the world transform and text scale fields store them.
LeBytes Floats(std::initializer_list<float> values)
{
    LeBytes out;
    for (const float f : values) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        out.U32(bits);
    }
    return out;
}

// ExtCreateFontIndirectW of a 16-pixel "Sans" in slot 1, selected.
EmfBuilder& SansFont(EmfBuilder& emf, int angleTenths)
{
    // After the slot index: height -16, width 0, the escapement in tenths of a degree, orientation
    // 0 and weight 400. Then come four single bytes, the last being character set 1, and four more
    // zero bytes; the 64-byte face is 32 UTF-16 units.
    LeBytes font;
    font.U32(1).I32s({-16, 0, angleTenths, 0, 400}).U8(0).U8(0).U8(0).U8(1).U32(0);
    std::string face("S\0a\0n\0s\0", 8);
    face.resize(64, '\0');
    font.Raw(face);
    // Record 37 selects slot 1, so the text that follows uses this font.
    return emf.Record(82, font).Record(37, LeBytes().U32(1));
}

// ExtTextOutW "Hi" at (10, 40).
LeBytes HiText()
{
    LeBytes text;
    // The string offset 76 equals the header plus the fixed fields, so "Hi" starts right after
    // them; options and clip rectangle are zero.
    text.I32s({0, 0, 10, 10}).U32(1).Raw(Floats({1, 1}).text).I32s({10, 40}).U32(2).U32(76).U32(0).I32s({0, 0, 0, 0}).U32(0);
    return text.U16('H').U16('i');
}

TEST(MetafileLimitsReadingTest, TextUnderAnAbsurdWorldTransformIsDrawnWithoutIt)
{
    // The world transform that crashed the glyph rasterizer: 7,000,000 across, a
    // millionth down, the font at 45 degrees. GDI refuses it too; the text stays.
    EmfBuilder emf(96, 96);
    // Record 35 replaces the world transform outright. The text is still drawn, but it maps (10,
    // 40) to itself, so the stretch was dropped, and skipped counts one thing left out.
    SansFont(emf, 450).Record(35, Floats({7e6f, 0, 0, 1e-6f, 0, 0})).Record(84, HiText());
    const Result result = ParseMetafile(emf.Finish());
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.picture.commands.size(), 1u);
    const Command& text = result.picture.commands[0];
    EXPECT_TRUE(TextFits(text));
    ExpectPoint(text.transform.Map({10, 40}), {10, 40});
    EXPECT_EQ(result.skipped, 1u);
}

TEST(MetafileLimitsReadingTest, TextStretchedByThePictureFrameIsLeftOut)
{
    // The frame says 96 pixels wide, the reference device's millimetres make a unit
    // hundreds of millions of pixels wide: nothing can be drawn, and nothing is.
    EmfBuilder emf(96, 96);
    SansFont(emf, 450).Record(84, HiText());
    std::string bytes = emf.Finish();
    const std::uint32_t millimetres = 0x696D4644;  // as the fuzzer left it
    for (int i = 0; i < 4; ++i)
        bytes[80 + i] = static_cast<char>(millimetres >> (8 * i) & 0xFF);
    const Result result = ParseMetafile(bytes);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.picture.commands.empty());
    EXPECT_EQ(result.skipped, 1u);
}

TEST(MetafileLimitsReadingTest, WorldTransformsMultipliedPastTheLimitAreIgnored)
{
    EmfBuilder emf(96, 96);
    // Mode 2 combines each matrix with the current one. Each 1e30 scale is refused, so the
    // transform is still the identity after all twelve.
    for (int i = 0; i < 12; ++i)
        emf.Record(36, Floats({1e30f, 0, 0, 1e30f, 0, 0}).U32(2));
    // 500, then 250,000; the products after that pass the limit and are ignored.
    for (int i = 0; i < 4; ++i)
        emf.Record(36, Floats({500, 0, 0, 500, 0, 0}).U32(2));
    emf.Record(43, LeBytes().I32s({1, 1, 5, 5}));
    const Result result = ParseMetafile(emf.Finish());
    ASSERT_TRUE(result.ok());
    const Command& rect = result.picture.commands.at(0);
    EXPECT_TRUE(IsDrawable(rect.transform));
    // 500, then 500 * 500 = 250,000; the next products, 1.25e8 and beyond, are refused, leaving
    // 250,000.
    EXPECT_NEAR(rect.transform.Map({1, 0}).x, 250000, 1e-3);
}

TEST(MetafileLimitsReadingTest, SavedStatesShareTheOpenPath)
{
    // A 20,000-point figure in an open path saved 1,024 times: one copy is held.
    constexpr int kPoints = 20000;
    LeBytes polyline;
    // Record 87 takes bounds, a point count and int16 pairs; every point lies within 0 to 89,
    // inside the picture.
    polyline.I32s({0, 0, 90, 90}).U32(kPoints);
    for (int i = 0; i < kPoints; ++i)
        polyline.I16(i % 90).I16(i * 7 % 90);
    EmfBuilder emf(96, 96);
    emf.Record(59, LeBytes()).Record(87, polyline);
    for (int i = 0; i < 1024; ++i)
        emf.Record(33, LeBytes());
    // Record 60 ends the path and 64 strokes it, making the single command checked below.
    emf.Record(60, LeBytes()).Record(64, LeBytes());
    const std::string bytes = emf.Finish();
    const Result result = ParseMetafile(bytes);
    ASSERT_TRUE(result.ok()) << int(result.error);
    EXPECT_EQ(result.picture.commands.at(0).path.size(), std::size_t(kPoints));
    // Copying 20,000 elements at each of the 1,024 saves would exceed this bound of four path
    // copies plus 64 units per save.
    EXPECT_LT(result.work, 4 * kPoints * sizeof(PathElement) / kBytesPerWorkUnit + 1024 * 64);
}

TEST(MetafileLimitsReadingTest, RestoringAStateBringsBackItsPath)
{
    // Path: a line to (20, 0); save; more lines; restore: the path is the first line
    // again, and a line added now follows it.
    EmfBuilder emf(96, 96);
    emf.Record(59, LeBytes())
        .Record(27, LeBytes().I32s({0, 0}))
        .Record(54, LeBytes().I32s({20, 0}))
        .Record(33, LeBytes())
        .Record(54, LeBytes().I32s({20, 20}))
        .Record(54, LeBytes().I32s({0, 20}))
        .Record(33, LeBytes())
        .Record(54, LeBytes().I32s({5, 5}))
        .Record(34, LeBytes().I32(1))  // the first saved state
        .Record(54, LeBytes().I32s({30, 30}))
        .Record(60, LeBytes())
        .Record(64, LeBytes());
    const Result result = ParseMetafile(emf.Finish());
    ASSERT_TRUE(result.ok());
    const auto& path = result.picture.commands.at(0).path;
    // Restoring the first save discards the two lines and the second save made after it, so the
    // path is the move, the line to (20, 0), then (30, 30).
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[1].p, (Point{20, 0}));
    EXPECT_EQ(path[2].p, (Point{30, 30}));
}

TEST(MetafileLimitsReadingTest, WmfObjectsTakeTheLowestFreeSlot)
{
    // Three slots: fill them, free 0 and 2, create two (0 then 2), a third finds none.
    WmfBuilder wmf(10, 10, 3);
    wmf.Brush(kRed).Brush(kGreen).Brush(kBlue)
        .Record(0x01F0, LeBytes().U16(2))
        .Record(0x01F0, LeBytes().U16(0))
        .Record(0x01F0, LeBytes().U16(0))  // already free
        .Brush(0x111111)
        .Brush(0x222222)
        .Brush(0x333333);  // the table is full: dropped
    for (unsigned slot = 0; slot < 3; ++slot)
        wmf.Select(slot).Record(0x041B, LeBytes().I16s({10, 10, 0, 0}));
    const Result result = ParseMetafile(wmf.Finish());
    ASSERT_TRUE(result.ok());
    const auto& c = result.picture.commands;
    // Slots 0, 1 and 2 hold 0x111111, the untouched green and 0x222222, so the freed slots were
    // refilled lowest first; 0x333333 never appears.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].brush.color, 0x111111u);
    EXPECT_EQ(c[1].brush.color, kGreen);
    EXPECT_EQ(c[2].brush.color, 0x222222u);
}

TEST(MetafileLimitsReadingTest, AFullObjectTableCostsNoSearch)
{
    // 65,535 slots filled, then as many creates again, each finding the table full.
    WmfBuilder wmf(10, 10, 65535);
    // Version 0x300 with no entries makes an empty palette, one object per record; the first
    // 65,535 fill the table and the rest find it full.
    for (int i = 0; i < 2 * 65535; ++i)
        wmf.Record(0x00F7, LeBytes().U16(0x300).U16(0));
    const std::string bytes = wmf.Finish();
    const Result result = ParseMetafile(bytes);
    ASSERT_TRUE(result.ok()) << int(result.error);
    // Work must stay within four units per byte of file, so a create on a full table cannot scan
    // all 65,535 slots.
    EXPECT_LE(result.work, 4 * bytes.size());
}

TEST(MetafileLimitsReadingTest, OutlinesFarOutsideATallPictureAreClipped)
{
    // Ten polypolygons reaching 30,000 units out of a 96 x 96 window on 24 x 4096.
    WmfBuilder wmf(24, 4096);
    // Window (0, 0) with extent 96 x 96 on 24 x 4096 scales x by 0.25 and y by about 42.67, the
    // same mapping as in the FitToPicture test.
    wmf.Record(0x020B, LeBytes().I16s({0, 0})).Record(0x020C, LeBytes().I16s({96, 96})).Pen(0, 2, kGreen).Select(0);
    for (int i = 0; i < 10; ++i)
        wmf.Record(0x0538, LeBytes().U16(2).U16(3).U16(3).I16s({0, 29999, 29299, 29487, 24936, 25970, 26159, 28271,
                                                                   29, 20, 20, 29}));
    const Result result = ParseMetafile(wmf.Finish());
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.picture.commands.size(), 10u);
    EXPECT_EQ(result.skipped, 0u);  // clipped, not left out
    for (const Command& command : result.picture.commands) {
        for (const auto& figure : command.polygons) {
            for (const Point& p : figure) {
                const Point on = command.transform.Map(p);
                // 100 pixels past each edge leaves room for pen and smoothing. Unclipped, the
                // outlines reach about 29999 * 42.67, roughly 1.28 million pixels.
                EXPECT_LT(std::abs(on.y), 4096 + 100);
                EXPECT_LT(std::abs(on.x), 24 + 100);
            }
        }
    }
}

TEST(MetafileLimitsReadingTest, PaintingWithinTheLimitIsAccepted)
{
    // Ten full fills pass where twenty give TooComplex, and end equal to the size shows the whole
    // file was read.
    const std::string bytes = FullFills(10);
    const Result result = ParseMetafile(bytes);
    ASSERT_TRUE(result.ok());
    EXPECT_LE(result.work, WorkLimit(bytes.size()));
    EXPECT_EQ(result.end, bytes.size());
}

TEST(MetafileTest, ACancelStopsTheReading)
{
    // The flag is already set, so both formats stop with Cancelled and no commands.
    std::atomic<bool> cancel{true};
    for (const std::string& bytes : {SmallEmf(), SmallWmf()}) {
        const Result result = ParseMetafile(bytes, &cancel);
        EXPECT_EQ(result.error, Error::Cancelled);
        EXPECT_TRUE(result.picture.commands.empty());
    }
    cancel = false;
    EXPECT_TRUE(ParseMetafile(SmallEmf(), &cancel).ok());
}

TEST(DibTest, DecodesTheCommonDepths)
{
    // 1 bit, two colours: black and white, one row of 3 pixels "white black white".
    LeBytes info;
    // Width 3, height -1 (negative means top-down), 1 bit per pixel, palette black then white. The
    // row byte 0xA0 is 1010 0000: white, black, white, padded to four bytes.
    info.U32(40).I32(3).I32(-1).U16(1).U16(1).U32(0).U32(0).I32(0).I32(0).U32(0).U32(0);
    info.U32(0x000000).U32(0xFFFFFF);
    Bitmap bitmap;
    bool bottomUp = true;
    ASSERT_EQ(DecodeDib(info.text, std::string("\xA0\0\0\0", 4), bitmap, bottomUp), DibStatus::Ok);
    EXPECT_FALSE(bottomUp);
    EXPECT_EQ(bitmap.pixels, (std::vector<std::uint32_t>{0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu}));

    // 32 bits with masks, bottom-up, two rows.
    LeBytes info32;
    // Compression 3 reads the three masks that follow as red, green and blue. Rows are stored
    // bottom first, so the second stored pixel, red, comes out first.
    info32.U32(40).I32(1).I32(2).U16(1).U16(32).U32(3).U32(0).I32(0).I32(0).U32(0).U32(0);
    info32.U32(0x00FF0000).U32(0x0000FF00).U32(0x000000FF);
    LeBytes rows;
    rows.U32(0x000000FF).U32(0x00FF0000);  // bottom row blue, top row red
    ASSERT_EQ(DecodeDib(info32.text, rows.text, bitmap, bottomUp), DibStatus::Ok);
    EXPECT_TRUE(bottomUp);
    EXPECT_EQ(bitmap.pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF0000FFu}));
}

TEST(DibTest, RefusesWhatDoesNotFit)
{
    Bitmap bitmap;
    bool bottomUp = false;
    LeBytes big;
    big.U32(40).I32(100000).I32(100000).U16(1).U16(24).U32(0).U32(0).I32(0).I32(0).U32(0).U32(0);
    // 100,000 x 100,000 is refused by its size, before the 16 bytes of rows matter.
    EXPECT_EQ(DecodeDib(big.text, std::string(16, '\0'), bitmap, bottomUp), DibStatus::TooLarge);
    LeBytes short_rows;
    short_rows.U32(40).I32(4).I32(4).U16(1).U16(24).U32(0).U32(0).I32(0).I32(0).U32(0).U32(0);
    // 4 pixels of 24 bits make 12 bytes, already a multiple of four, so 4 rows need 48 bytes; 47
    // is one short.
    EXPECT_EQ(DecodeDib(short_rows.text, std::string(47, '\0'), bitmap, bottomUp), DibStatus::Bad);
    EXPECT_EQ(DecodeDib(short_rows.text, std::string(48, '\0'), bitmap, bottomUp), DibStatus::Ok);
    LeBytes table;
    table.U32(40).I32(1).I32(1).U16(1).U16(8).U32(0).U32(0).I32(0).I32(0).U32(100000).U32(0);
    // A colours-used count of 100,000 claims a palette far longer than the 40-byte header
    // supplies.
    EXPECT_EQ(DecodeDib(table.text, std::string(4, '\0'), bitmap, bottomUp), DibStatus::Bad);
    LeBytes rle;
    rle.U32(40).I32(1).I32(1).U16(1).U16(8).U32(1).U32(0).I32(0).I32(0).U32(0).U32(0);
    // Compression 1 is the 8-bit run-length form, reported as Unsupported rather than Bad.
    EXPECT_EQ(DecodeDib(rle.text, std::string(4, '\0'), bitmap, bottomUp), DibStatus::Unsupported);
    // An empty header with no rows is Bad.
    EXPECT_EQ(DecodeDib("", "", bitmap, bottomUp), DibStatus::Bad);
}

}  // namespace
}  // namespace pigmora::metafile
