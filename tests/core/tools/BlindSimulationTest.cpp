/*
 * Tests the colour-blindness simulation. BlindTable holds one row per colour on a 6×6×6 lattice of
 * channel levels 0, 51, …, 255, with one packed 0xRRGGBB entry per vision type. Column 0 is the
 * colour itself, and columns 1 to 3 must hold the reference cells listed here. Columns 4 to 6
 * average the colour with columns 1 to 3, column 7 is the truncated grey mean, and column 8 mixes
 * four parts grey with one part colour. SimulateBlindColor returns the table entry for a lattice
 * colour. For any other colour it mixes the entry of the nearer lattice corner toward that of the
 * opposite corner, using the per-level cells and distances in kBlindLevels and rounding half up.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/tools/BlindLevels.h"
#include "core/tools/BlindSimulation.h"
#include "core/tools/BlindTable.h"

namespace pigmora {
namespace {

// Red varies slowest, so (255, 255, 255) is index 36×5 + 6×5 + 5 = 215. Values between levels fall
// to the lower level through integer division.
int LatticeIndex(int red, int green, int blue) { return 36 * (red / 51) + 6 * (green / 51) + blue / 51; }

// Repacks a colour as 0xRRGGBB so it can be compared with table entries, since ColorInt from
// MakeColor keeps red in the low byte.
std::uint32_t TableRgb(ColorInt color)
{
    const Rgb rgb = SplitColor(color);
    return static_cast<std::uint32_t>(rgb.red << 16 | rgb.green << 8 | rgb.blue);
}

// --- the table ---

struct TellingRow {
    // The table column, 1 to 3, that the row's cells belong to.
    int type;
    int red;
    int green;
    std::uint32_t cells[6];  // blue 0, 51, ..., 255
};

// The simulated colours published for fifteen lattice colours per dichromat type.
constexpr TellingRow kTellingRows[] = {
    {1, 0, 0, {0x000000, 0x002346, 0x004487, 0x0060C1, 0x0078F0, 0x719CFF}},
    {1, 255, 0, {0x968726, 0x93874E, 0x888892, 0x6E89D7, 0x7BA0FF, 0x96B1FF}},
    {1, 0, 255, {0xF6DC00, 0xF6DD29, 0xF5DD5C, 0xF2DF8C, 0xEDE1BD, 0xE6E4EE}},
    {1, 153, 153, {0xA69500, 0xA59532, 0xA29665, 0x9B9899, 0x8F9CCE, 0x83A4FF}},
    {1, 255, 255, {0xFFE871, 0xFFE975, 0xFFEA86, 0xFFEDA2, 0xFFF2C8, 0xFFFAFA}},
    {2, 0, 0, {0x000000, 0x002135, 0x004168, 0x005E97, 0x0076BE, 0x008BDF}},
    {2, 255, 0, {0xA98200, 0xA8801A, 0xA2835B, 0x97888E, 0x838FC0, 0x5E98F1}},
    {2, 0, 255, {0xFFCD72, 0xFFCD77, 0xFFCF87, 0xFFD3A6, 0xFBDAD4, 0xE6DCFF}},
    // The first cell there repeats the red-blind cell beside it; the method gives B88D1A.
    {2, 153, 153, {0xB88D1A, 0xB78E37, 0xB29068, 0xA6949A, 0x929BCC, 0x6FA4FD}},
    {2, 255, 255, {0xFFD592, 0xFFD594, 0xFFD79D, 0xFFDAAD, 0xFFDFC8, 0xFFE8EF}},
    {3, 0, 0, {0x000000, 0x001C1D, 0x003739, 0x005155, 0x006A6E, 0x007F85}},
    {3, 255, 0, {0xFE1C00, 0xFE1A00, 0xFD2B28, 0xFA4042, 0xF6555A, 0xF06A71}},
    {3, 0, 255, {0x73EDFF, 0x73EDFF, 0x73EEFF, 0x72EEFF, 0x70EFFF, 0x6EEFFF}},
    {3, 153, 153, {0xA28F99, 0xA2909A, 0x9F929D, 0x9A97A3, 0x929FAB, 0x86A9B6}},
    {3, 255, 255, {0xFFE4F2, 0xFFE5F3, 0xFFE6F5, 0xFFEAF9, 0xFDEFFF, 0xF4F0FF}},
};

// Each reference row fixes red and green, and its six cells run through blue = 0, 51, …, 255.
TEST(BlindTable, HoldsEveryTellingCell)
{
    for (const TellingRow& row : kTellingRows) {
        for (int blueIndex = 0; blueIndex < 6; ++blueIndex) {
            const int index = LatticeIndex(row.red, row.green, blueIndex * 51);
            EXPECT_EQ(BlindTable[index][row.type], row.cells[blueIndex])
                << "type " << row.type << " at " << row.red << ", " << row.green << ", " << blueIndex * 51;
        }
    }
}

// Channel from a 0xRRGGBB entry: shift 16 gives red, 8 gives green and 0 gives blue.
int Byte(std::uint32_t rgb, int shift) { return static_cast<int>(rgb >> shift & 0xFF); }

TEST(BlindTable, DerivedColumnsFollowTheirRules)
{
    for (int index = 0; index < kLatticeSize; ++index) {
        const auto& row = BlindTable[index];
        // Recovers the lattice channels from the index. grey is their truncated mean, so (51, 0,
        // 204) gives 85.
        const int lattice[3] = {index / 36 * 51, index / 6 % 6 * 51, index % 6 * 51};
        const int grey = (lattice[0] + lattice[1] + lattice[2]) / 3;
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            ASSERT_EQ(Byte(row[0], shift), lattice[c]) << index;
            for (int weak = 4; weak <= 6; ++weak)
                ASSERT_EQ(Byte(row[weak], shift), (lattice[c] + Byte(row[weak - 3], shift)) / 2) << index;
            ASSERT_EQ(Byte(row[7], shift), grey) << index;
            // For pure red, grey is 85, so red is (340 + 255) / 5 = 119 and green is 340 / 5 = 68,
            // which matches the worked value for type 8.
            ASSERT_EQ(Byte(row[8], shift), (4 * grey + lattice[c]) / 5) << index;
        }
    }
    for (int type = 0; type < kBlindTypeCount; ++type) EXPECT_EQ(BlindTable[0][type], 0u) << "black stays black";
}

TEST(BlindTable, NoDichromatKeepsWhiteExactlyWhite)
{
    // The last index is white, and for types 1 to 3 it is tinted rather than kept, as in the
    // type-1 cell FFFAFA.
    for (int type = 1; type <= 3; ++type) EXPECT_NE(BlindTable[kLatticeSize - 1][type], 0xFFFFFFu) << type;
}

// --- one colour ---

class RedUnderEveryType : public ::testing::TestWithParam<std::tuple<int, Rgb>> {};

TEST_P(RedUnderEveryType, GivesTheWorkedValue)
{
    // Types 1 to 3 come from the table cells, while types 4 to 8 follow the derived-column rules
    // checked above.
    const auto [type, expected] = GetParam();
    EXPECT_EQ(SplitColor(SimulateBlindColor(MakeColor(255, 0, 0), type)), expected);
}

INSTANTIATE_TEST_SUITE_P(BlindSimulation, RedUnderEveryType,
                         ::testing::Values(std::tuple(1, Rgb{150, 135, 38}), std::tuple(2, Rgb{169, 130, 0}),
                                           std::tuple(3, Rgb{254, 28, 0}), std::tuple(4, Rgb{202, 67, 19}),
                                           std::tuple(5, Rgb{212, 65, 0}), std::tuple(6, Rgb{254, 14, 0}),
                                           std::tuple(7, Rgb{85, 85, 85}), std::tuple(8, Rgb{119, 68, 68})));

TEST(BlindSimulation, WhiteIsTintedForRedAndGreenBlindness)
{
    EXPECT_EQ(SplitColor(SimulateBlindColor(0xFFFFFF, 1)), (Rgb{255, 250, 250}));
    EXPECT_EQ(SplitColor(SimulateBlindColor(0xFFFFFF, 2)), (Rgb{255, 232, 239}));
}

TEST(BlindSimulation, GreysStayGreyForTheTotalTypes)
{
    for (int level = 0; level <= 255; level += 51) {
        const ColorInt grey = MakeColor(level, level, level);
        // The two total types turn any colour into a grey, so a lattice grey must come back
        // unchanged.
        EXPECT_EQ(SimulateBlindColor(grey, 7), grey) << level;
        EXPECT_EQ(SimulateBlindColor(grey, 8), grey) << level;
    }
    // 128 lies between lattice levels, so this checks that the mix between two grey entries also
    // keeps the grey exact.
    EXPECT_EQ(SimulateBlindColor(MakeColor(128, 128, 128), 7), MakeColor(128, 128, 128));
}

TEST(BlindSimulation, LatticeColorsGiveTheirTableEntry)
{
    for (int index = 0; index < kLatticeSize; ++index) {
        const ColorInt color = MakeColor(index / 36 * 51, index / 6 % 6 * 51, index % 6 * 51);
        for (int type = 0; type < kBlindTypeCount; ++type)
            ASSERT_EQ(TableRgb(SimulateBlindColor(color, type)), BlindTable[index][type]) << index << " type " << type;
    }
}

TEST(BlindSimulation, NormalVisionChangesNothingAndBlackStaysBlack)
{
    // A stride of 7 samples the whole cube without visiting all 16.7 million colours.
    for (ColorInt color = 0; color <= 0xFFFFFF; color += 7) ASSERT_EQ(SimulateBlindColor(color, 0), color);
    for (int type = 0; type < kBlindTypeCount; ++type) EXPECT_EQ(SimulateBlindColor(0, type), 0) << type;
}

TEST(BlindSimulation, TwentyFiveAndTwentySixLieInDifferentCells)
{
    // The level table chooses between neighbour cells at the midpoint. For 25 the nearer corner is
    // level 0 and the other is 51, while 26 swaps them. Both lie 25 from their nearer corner.
    EXPECT_EQ(kBlindLevels[25].near, 0);
    EXPECT_EQ(kBlindLevels[25].far, 1);
    EXPECT_EQ(kBlindLevels[26].near, 1);
    EXPECT_EQ(kBlindLevels[26].far, 0);
    EXPECT_EQ(kBlindLevels[25].distance, 25);
    EXPECT_EQ(kBlindLevels[26].distance, 25);

    // 25 mixes 25/51 of the 51 entry into black; 26 mixes 25/51 of black into the 51 entry.
    const std::uint32_t entry51 = BlindTable[LatticeIndex(51, 0, 0)][1];
    // The red of the 51 entry, which both off-lattice values mix with black in opposite
    // directions.
    const int red51 = Byte(entry51, 16);
    EXPECT_EQ(SplitColor(SimulateBlindColor(MakeColor(25, 0, 0), 1)).red, static_cast<int>(red51 * 25.0 / 51 + 0.5));
    EXPECT_EQ(SplitColor(SimulateBlindColor(MakeColor(26, 0, 0), 1)).red,
              static_cast<int>(red51 - red51 * 25.0 / 51 + 0.5));
}

TEST(BlindSimulation, OffLatticeMixesTheOppositeCorner)
{
    // (60, 40, 200): near (51, 51, 204), far (102, 0, 153), weights 9/51, 11/51, 4/51.
    const int type = 2;
    const std::uint32_t a = BlindTable[LatticeIndex(51, 51, 204)][type];
    const std::uint32_t z = BlindTable[LatticeIndex(102, 0, 153)][type];
    // Moves from the near entry a toward the far entry z by the weight w, rounding half up.
    const auto mix = [](int a, int z, double w) { return static_cast<int>(a - w * (a - z) + 0.5); };
    const Rgb expected = {mix(Byte(a, 16), Byte(z, 16), 9 / 51.0), mix(Byte(a, 8), Byte(z, 8), 11 / 51.0),
                          mix(Byte(a, 0), Byte(z, 0), 4 / 51.0)};
    EXPECT_EQ(SplitColor(SimulateBlindColor(MakeColor(60, 40, 200), type)), expected);
}

TEST(BlindSimulation, IntegerMixRoundsHalfUpLikeTheRealFormula)
{
    // d runs from 0 to 25 because a level is never more than 25 from its nearer lattice point,
    // since lattice points are 51 apart. The integer mix must round exactly as the long-double
    // formula does.
    for (int a = 0; a < 256; ++a)
        for (int z = 0; z < 256; z += 3)
            for (int d = 0; d <= 25; ++d)
                ASSERT_EQ(BlindMix(a, z, d), static_cast<int>(a - d / 51.0L * (a - z) + 0.5L)) << a << ' ' << z << ' ' << d;
}

// Names match regardless of case, and the digits 1 to 8 are accepted. Zero is refused, as are 9,
// partial names, signs, trailing text and a leading space.
TEST(BlindType, ParsesNamesAndNumbers)
{
    EXPECT_EQ(ParseBlindType("protanopia"), 1);
    EXPECT_EQ(ParseBlindType("Deuteranopia"), 2);
    EXPECT_EQ(ParseBlindType("achromatomaly"), 8);
    EXPECT_EQ(ParseBlindType("3"), 3);
    EXPECT_EQ(ParseBlindType("8"), 8);
    for (const char* bad : {"", "0", "9", "normal", "protan", "1x", "-1", " 1"})
        EXPECT_EQ(ParseBlindType(bad), std::nullopt) << bad;
    // Every type's own name must parse back to that type.
    for (int type = 1; type <= 8; ++type) EXPECT_EQ(ParseBlindType(BlindTypeName(type)), type);
}

}  // namespace
}  // namespace pigmora
