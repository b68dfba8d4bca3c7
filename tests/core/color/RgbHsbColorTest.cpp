/*
 * Exercises RgbHsbColor through a fixture that counts OnChange calls, so each test can tell which
 * setters report a change. The colour keeps RGB and HSB side by side. Single-component setters
 * report only real changes, while whole-colour setters report every call. HSB values set directly
 * are kept as given, and RGB setters derive them anew. Hex text is read as pairs of hex digits,
 * and bad text leaves both the colour and the counter alone.
 */
#include <gtest/gtest.h>

#include "core/color/RgbHsbColor.h"

namespace pigmora {
namespace {

class RgbHsbColorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Bound in SetUp, so every test starts from a black colour with changes at 0.
        color.OnChange = [this] { ++changes; };
    }

    RgbHsbColor color;
    int changes = 0;
};

TEST_F(RgbHsbColorTest, StartsBlackAndWorksWithoutCallback)
{
    RgbHsbColor unbound;
    EXPECT_EQ(unbound.GetColor(), 0);
    unbound.SetRed(10);  // no callback bound: must not crash
    EXPECT_EQ(unbound.Red(), 10);
}

TEST_F(RgbHsbColorTest, SingleComponentSettersIgnoreUnchangedValues)
{
    // A fresh colour is black with hue and saturation 0, so none of these three counts as a
    // change.
    color.SetRed(0);
    color.SetHue(0);
    color.SetSaturation(0);
    EXPECT_EQ(changes, 0);
    color.SetRed(200);
    EXPECT_EQ(changes, 1);
    // Red 200 alone gives hue 0, full saturation and brightness 200 / 255 ≈ 78 percent.
    EXPECT_EQ(color.Hue(), 0);
    EXPECT_EQ(color.Saturation(), 100);
    EXPECT_EQ(color.Brightness(), 78);
}

TEST_F(RgbHsbColorTest, WholeColorSettersAlwaysCallBack)
{
    // All four set the same black the colour already has, yet each one calls back.
    color.SetColor(0);
    color.SetRGB(0, 0, 0);
    color.SetHSB(0, 0, 0);
    color.SetHex("000000");
    EXPECT_EQ(changes, 4);
}

TEST_F(RgbHsbColorTest, HueOf360IsStoredAsZero)
{
    color.SetHSB(100, 100, 100);
    // 360 and 0 are the same hue, so SetHue and SetHSB both store 0; with full saturation and
    // brightness that is pure red.
    color.SetHue(360);
    EXPECT_EQ(color.Hue(), 0);
    EXPECT_EQ(color.GetColor(), MakeColor(255, 0, 0));
    color.SetHSB(360, 50, 50);
    EXPECT_EQ(color.Hue(), 0);
}

TEST_F(RgbHsbColorTest, HueSetOnGreyIsKept)
{
    color.SetRGB(255, 0, 0);
    // With saturation 0 the colour is white and shows no hue, yet the hue set afterwards is
    // remembered.
    color.SetSaturation(0);
    color.SetHue(120);
    EXPECT_EQ(color.Hue(), 120);
    EXPECT_EQ(color.GetColor(), MakeColor(255, 255, 255));
}

TEST_F(RgbHsbColorTest, RgbSettersRederiveHsb)
{
    // 210, 79, 34 gives 18, 52, 86, but deriving HSB from those channels gives 80 and 33, not the
    // 79 and 34 that were set.
    color.SetHSB(210, 79, 34);
    EXPECT_EQ(color.GetColor(), MakeColor(18, 52, 86));
    EXPECT_EQ(color.Saturation(), 79);  // kept as set, not re-derived
    color.SetColor(MakeColor(18, 52, 86));
    EXPECT_EQ(color.Saturation(), 80);
    EXPECT_EQ(color.Brightness(), 33);
}

TEST_F(RgbHsbColorTest, ComplementTurnsHalfACircle)
{
    // Each hue moves half the circle: 200 → 20, and 359 → 539 - 360 = 179.
    const std::pair<int, int> table[] = {{180, 0}, {0, 180}, {200, 20}, {359, 179}};
    for (const auto& [from, to] : table) {
        color.SetHSB(from, 100, 100);
        color.Complement();
        EXPECT_EQ(color.Hue(), to) << from;
    }
}

TEST_F(RgbHsbColorTest, HexReadsPairsInEitherCaseAndIgnoresBadText)
{
    // Digits are read in either case, and GetHex writes them in upper case.
    color.SetHex("0a00Ff");
    EXPECT_EQ(color.GetHex(), "0A00FF");
    const int before = changes;
    // Empty text, five or seven characters, non-hex digits, a leading # and a sign are all
    // refused; none changes the colour or calls back.
    for (const char* bad : {"", "12345", "1234567", "GG0000", "#12345", "-1FFFF", "+1FFFF"})
        color.SetHex(bad);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(color.GetHex(), "0A00FF");
}

}  // namespace
}  // namespace pigmora
