/*
 * Checks the APCA lightness contrast against reference pairs, shows that colours too close
 * together give exactly zero, and checks how a signed Lc value is read as a use and written as
 * text. The text colour is always the first argument and the background the second. Swapping them
 * flips the sign and also changes the size: 0x88 on white gives 63.06, while white on 0x88 gives
 * -68.54.
 */
#include <gtest/gtest.h>

#include "core/tools/ApcaContrast.h"

namespace pigmora {
namespace {

// A neutral grey with all three channels set to v, so Grey(0x88) has 0x88 in red, green and blue.
ColorInt Grey(int v) { return MakeColor(v, v, v); }

// The reference values published with APCA-W3 0.0.98G-4g.
TEST(ApcaContrast, PublishedReferenceValues)
{
    const std::tuple<ColorInt, ColorInt, double> table[] = {
        {Grey(0x88), Grey(0xFF), 63.056469930209424},
        {Grey(0xFF), Grey(0x88), -68.54146436644962},
        {Grey(0x00), Grey(0xAA), 58.146262578561334},
        {Grey(0xAA), Grey(0x00), -56.24113336839742},
        {Grey(0x00), Grey(0xFF), 106.04067321268862},
        {Grey(0xFF), Grey(0x00), -107.88473206024477},
    };
    // Positive Lc means dark text on a lighter background, and negative means the reverse. Each
    // value must match its reference within 1e-5.
    for (const auto& [text, background, lc] : table)
        EXPECT_NEAR(ApcaContrast(text, background), lc, 1e-5) << text << " on " << background;
}

TEST(ApcaContrast, TooLittleDifferenceIsZero)
{
    // Equal colours give zero, and so do pairs whose difference falls under the clip, as the next
    // three lines show.
    EXPECT_EQ(ApcaContrast(Grey(0x77), Grey(0x77)), 0);
    EXPECT_EQ(ApcaContrast(Grey(0x77), Grey(0x80)), 0);  // below the low clip
    EXPECT_EQ(ApcaContrast(Grey(0x80), Grey(0x77)), 0);
    EXPECT_EQ(ApcaContrast(Grey(0), Grey(1)), 0);
}

TEST(ApcaContrast, ReadingOfTheValue)
{
    // Each use is judged by magnitude, so 75 and -75 read alike. Every bound is inclusive: 75 is
    // body text, 60 is large text and 45 is headlines, while 74.99, -59.9 and 44.9 drop to the use
    // below.
    const std::pair<double, ApcaUse> table[] = {
        {75, ApcaUse::BodyText},   {-75, ApcaUse::BodyText},   {74.99, ApcaUse::LargeText},
        {60, ApcaUse::LargeText},  {-59.9, ApcaUse::Headlines}, {45, ApcaUse::Headlines},
        {44.9, ApcaUse::NotForText}, {0, ApcaUse::NotForText},
    };
    for (const auto& [lc, use] : table)
        EXPECT_EQ(ReadApca(lc), use) << lc;
    // The number is rounded to one decimal (63.056 becomes 63.1, -107.88 becomes -107.9), and zero
    // is written without a decimal.
    EXPECT_EQ(ApcaResultText(63.056), "APCA Lc：63.1　適合大字");
    EXPECT_EQ(ApcaResultText(-107.88), "APCA Lc：-107.9　適合內文");
    EXPECT_EQ(ApcaResultText(0), "APCA Lc：0　不適合文字");
}

}  // namespace
}  // namespace pigmora
