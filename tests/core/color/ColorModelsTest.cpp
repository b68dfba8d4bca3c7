#include <gtest/gtest.h>

#include <cmath>

#include "core/color/ColorModels.h"
#include "core/color/GamutMapping.h"

namespace pigmora {
namespace {

struct Triple {
    double first, second, third;
};

void ExpectNear(const Triple& actual, const Triple& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.first, expected.first, tolerance) << what;
    EXPECT_NEAR(actual.second, expected.second, tolerance) << what;
    EXPECT_NEAR(actual.third, expected.third, tolerance) << what;
}

Triple Of(const OkLab& c) { return {c.l, c.a, c.b}; }
Triple Of(const OkLch& c) { return {c.l, c.c, c.h}; }
Triple Of(const CieLab& c) { return {c.l, c.a, c.b}; }
Triple Of(const CieLch& c) { return {c.l, c.c, c.h}; }
Triple Of(const Srgb& c) { return {c.red, c.green, c.blue}; }
Triple Of(const Hsl& c) { return {c.h, c.s, c.l}; }
Triple Of(const Hwb& c) { return {c.h, c.w, c.b}; }
Triple Of(const DisplayP3& c) { return {c.red, c.green, c.blue}; }

XyzD65 XyzOf(const Srgb& srgb) { return ToXyz(ToLinear(srgb)); }

// The test colours of the OKLab paper, XYZ to OKLab, given there to three decimals.
TEST(OkLab, PaperTestColors)
{
    const std::pair<XyzD65, Triple> table[] = {
        {{0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
        {{1.000, 0.000, 0.000}, {0.450, 1.236, -0.019}},
        {{0.000, 1.000, 0.000}, {0.922, -0.671, 0.263}},
        {{0.000, 0.000, 1.000}, {0.153, -1.415, -0.449}},
    };
    for (const auto& [xyz, lab] : table) {
        ExpectNear(Of(ToOkLab(xyz)), lab, 0.0015, "XYZ to OKLab");
        const XyzD65 back = ToXyz(ToOkLab(xyz));
        ExpectNear({back.x, back.y, back.z}, {xyz.x, xyz.y, xyz.z}, 1e-9, "and back");
    }
}

// CSS Color 4's and its tests' examples: sRGB colours written in the other notations.
TEST(ColorModels, CssExamples)
{
    const Srgb red{1, 0, 0};
    ExpectNear(Of(ToOkLch(ToOkLab(ToLinear(red)))), {0.62796, 0.25768, 29.2339}, 0.0001, "red in OKLCH");
    ExpectNear(Of(ToCieLch(ToCieLab(ToD50(XyzOf(red))))), {54.29, 106.84, 40.85}, 0.01, "red in LCH");
    ExpectNear(Of(ToCieLab(ToD50(XyzOf(red)))), {54.29, 80.82, 69.91}, 0.02, "red in Lab");

    // These two were computed with the older whites of CSS Color 4's drafts: the
    // last digits differ by up to 0.01.
    const Srgb green{0, 128 / 255.0, 0};  // #008000
    ExpectNear(Of(ToCieLab(ToD50(XyzOf(green)))), {46.2775, -47.5621, 48.5837}, 0.01, "green in Lab");
    ExpectNear(Of(ToCieLch(ToCieLab(ToD50(XyzOf(green))))), {46.2775, 67.9892, 134.3912}, 0.01, "green in LCH");

    // Lab and LCH back to sRGB (percentages of the references).
    const auto srgbOfLab = [](const CieLab& lab) { return Of(ToSrgb(ToLinearSrgb(ToD65(ToXyz(lab))))); };
    ExpectNear(srgbOfLab({70, 0, 70}), {0.7662, 0.6636, 0.0558}, 0.0001, "lab(70 0 70)");
    ExpectNear(srgbOfLab({50, 50, 0}), {0.7562, 0.3045, 0.4756}, 0.0001, "lab(50 50 0)");
    ExpectNear(srgbOfLab(ToCieLab(CieLch{55, 60, 270})), {0.128128, 0.53105, 0.927645}, 0.0001, "lch(55% 60 270)");

    // display-p3 of lch(54% 35 118), and the same colour in sRGB.
    const XyzD65 olive = ToD65(ToXyz(ToCieLab(CieLch{54, 35, 118})));
    ExpectNear(Of(ToDisplayP3(olive)), {0.465377, 0.532768, 0.317713}, 0.00001, "display-p3");
    ExpectNear(Of(ToSrgb(ToLinearSrgb(olive))), {0.448436, 0.53537, 0.288113}, 0.00001, "srgb");

    // HSL and HWB: hsl(120 100% 25%) is rgb(0 127.5 0); hwb(0 0% 0%) is red.
    ExpectNear(Of(ToSrgb(Hsl{120, 1, 0.25})), {0, 0.5, 0}, 1e-12, "hsl()");
    ExpectNear(Of(ToHsl(Srgb{0, 0.5, 0})), {120, 1, 0.25}, 1e-12, "to hsl");
    ExpectNear(Of(ToSrgb(Hwb{0, 0, 0})), {1, 0, 0}, 1e-12, "hwb()");
    ExpectNear(Of(ToSrgb(Hwb{200, 0.6, 0.6})), {0.5, 0.5, 0.5}, 1e-12, "hwb() whiteness and blackness over 100%");
    ExpectNear(Of(ToHwb(Srgb{0.2, 0.4, 0.8})), {220, 0.2, 0.2}, 1e-12, "to hwb");
}

TEST(ColorModels, GreysHaveNoHueAndWhiteIsTheWhitePoint)
{
    for (const double v : {0.0, 0.1, 0.5, 1.0}) {
        const Srgb grey{v, v, v};
        const OkLch ok = ToOkLch(ToOkLab(ToLinear(grey)));
        EXPECT_LT(ok.c, 1e-4) << v;
        const CieLch lch = ToCieLch(ToCieLab(ToD50(XyzOf(grey))));
        EXPECT_LT(lch.c, 1e-4) << v;
        EXPECT_EQ(ToHsl(grey).h, 0) << v;
        EXPECT_EQ(ToHsl(grey).s, 0) << v;
    }
    ExpectNear(Of(ToCieLab(ToD50(XyzOf({1, 1, 1})))), {100, 0, 0}, 1e-9, "white in Lab");
}

TEST(ColorModels, HslHwbAndP3GoBothWays)
{
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 15) {
                const Srgb c = ToSrgb(Rgb{r, g, b});
                ExpectNear(Of(ToSrgb(ToHsl(c))), Of(c), 1e-12, "hsl");
                ExpectNear(Of(ToSrgb(ToHwb(c))), Of(c), 1e-12, "hwb");
                ExpectNear(Of(ToSrgb(ToLinearSrgb(ToXyz(ToDisplayP3(XyzOf(c)))))), Of(c), 1e-9, "display-p3");
                ExpectNear(Of(ToSrgb(ToLinearSrgb(ToD65(ToXyz(ToCieLab(ToCieLch(ToCieLab(ToD50(XyzOf(c)))))))))),
                           Of(c), 1e-9, "lch");
            }
        }
    }
}

// Every 8-bit sRGB colour through OKLab and back comes out as itself.
TEST(OkLab, EverySrgbColorRoundTrips)
{
    int failures = 0;
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = 0; b < 256; ++b) {
                const OkLab lab = OkLabFromRgb8(r, g, b);
                const Rgb back = ToRgb8(ToSrgb(ToLinearSrgb(lab)));
                if (back != Rgb{r, g, b} && ++failures <= 5)
                    ADD_FAILURE() << r << "," << g << "," << b << " came back as " << back.red << "," << back.green
                                  << "," << back.blue;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// The table form rounds exactly as the transfer curve does, across and beyond 0..1.
TEST(ToRgb8, FromLinearAgreesWithTheTransferCurve)
{
    int differences = 0;
    for (int i = -2000; i <= 202000; ++i) {
        const double v = i / 200000.0 + 1e-9;  // off the exact step bounds
        const LinearSrgb linear{v, 1 - v, v * v};
        if (ToRgb8(linear) != ToRgb8(ToSrgb(linear)) && ++differences <= 5)
            ADD_FAILURE() << v;
    }
    EXPECT_EQ(differences, 0);
}

TEST(OkLab, FastEightBitFormAgreesWithTheFullPath)
{
    const Rgb samples[] = {{0, 0, 0}, {255, 255, 255}, {18, 52, 86}, {255, 0, 0}, {1, 254, 128}};
    for (const Rgb& rgb : samples)
        ExpectNear(Of(OkLabFromRgb8(rgb.red, rgb.green, rgb.blue)), Of(ToOkLab(ToLinear(ToSrgb(rgb)))), 1e-15, "8-bit");
}

TEST(NormalizeHue, WrapsIntoOneTurn)
{
    const std::pair<double, double> table[] = {{0, 0}, {360, 0}, {-30, 330}, {725, 5}, {359.5, 359.5}, {-720, 0}};
    for (const auto& [in, out] : table)
        EXPECT_DOUBLE_EQ(NormalizeHue(in), out) << in;
}

// Results of the CSS Color 4 algorithm for the display-p3 primaries and secondaries
// (rgb() percentages as the reference implementation of the algorithm gives them).
TEST(GamutMapping, DisplayP3PrimariesAsCssMapsThem)
{
    const std::pair<DisplayP3, Triple> table[] = {
        {{1, 0, 0}, {1, 0.04457, 0.045932}},
        {{0, 1, 0}, {0, 0.98576, 0.15974}},
        {{0, 0, 1}, {0, 0, 1}},
        {{1, 1, 0}, {0.99623, 0.99901, 0}},
        {{0, 1, 1}, {0, 0.99645, 0.98471}},
        {{1, 0, 1}, {1, 0.16736, 0.98264}},
    };
    for (const auto& [p3, expected] : table) {
        const Srgb unmapped = ToSrgb(ToLinearSrgb(ToXyz(p3)));
        const GamutMapped mapped = GamutMapToSrgb(unmapped);
        ExpectNear(Of(mapped.color), expected, 0.001, "display-p3");
        EXPECT_TRUE(mapped.adjusted);  // every one lies outside sRGB, if only a little
        // The same colour given in OKLCH, outside sRGB, maps the same way.
        const OkLch lch = ToOkLch(ToOkLab(ToXyz(p3)));
        ExpectNear(Of(GamutMapToSrgb(lch).color), expected, 0.001, "oklch");
    }
}

TEST(GamutMapping, KeepsHueAndLightnessWhereClippingWouldNot)
{
    // oklch(70% 0.3 145): far outside sRGB.
    const OkLch origin{0.7, 0.3, 145};
    const GamutMapped mapped = GamutMapToSrgb(origin);
    EXPECT_TRUE(mapped.adjusted);
    EXPECT_TRUE(InSrgbGamut(mapped.color));
    const OkLch result = ToOkLch(ToOkLab(ToLinear(mapped.color)));
    EXPECT_NEAR(result.l, origin.l, 0.02);
    EXPECT_NEAR(result.h, origin.h, 3);  // the clipped colour within the JND may turn a little
    EXPECT_LT(result.c, origin.c);
}

TEST(GamutMapping, EndsOfLightnessAndColorsInside)
{
    const std::pair<OkLch, Triple> table[] = {
        {{1.2, 0.3, 30}, {1, 1, 1}},
        {{1.0, 0.1, 30}, {1, 1, 1}},
        {{0, 0.2, 30}, {0, 0, 0}},
        {{-0.1, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [lch, expected] : table)
        ExpectNear(Of(GamutMapToSrgb(lch).color), expected, 0, "lightness end");

    const Srgb inside{0.2, 0.4, 0.6};
    const GamutMapped same = GamutMapToSrgb(ToOkLch(ToOkLab(ToLinear(inside))));
    EXPECT_FALSE(same.adjusted);
    ExpectNear(Of(same.color), Of(inside), 1e-9, "inside");
    // Absurd inputs end, and come out as black, marked.
    const GamutMapped nan = GamutMapToSrgb(OkLch{0.5, std::nan(""), 0});
    EXPECT_TRUE(nan.adjusted);
    ExpectNear(Of(nan.color), {0, 0, 0}, 0, "NaN chroma");
    const GamutMapped huge = GamutMapToSrgb(OkLch{0.5, 1e300, 30});
    EXPECT_TRUE(huge.adjusted);
    EXPECT_TRUE(InSrgbGamut(huge.color));
    ExpectNear(Of(huge.color), Of(GamutMapToSrgb(OkLch{0.5, 1, 30}).color), 0, "chroma limited to 1");
    // display-p3 (2 0 1) is lighter than white: white.
    ExpectNear(Of(GamutMapToSrgb(ToSrgb(ToLinearSrgb(ToXyz(DisplayP3{2, 0, 1})))).color), {1, 1, 1}, 0, "p3 2 0 1");
}

}  // namespace
}  // namespace pigmora
