#include <gtest/gtest.h>

#include <vector>

#include "core/tools/BlindPixelConversion.h"
#include "core/tools/BlindSimulation.h"

namespace pigmora {
namespace {

std::uint32_t ToPixel(ColorInt color, std::uint32_t alpha)
{
    const Rgb rgb = SplitColor(color);
    return alpha << 24 | static_cast<std::uint32_t>(rgb.red << 16 | rgb.green << 8 | rgb.blue);
}

// Colours spread over the whole cube, with varying alpha, and a length that is no
// multiple of the pieces the work is split into. Then runs of one colour, as screen
// pictures have, each broken by one other pixel at a place that falls in every lane
// of a group of eight, and the run's colour with another alpha.
std::vector<std::uint32_t> SamplePixels()
{
    std::vector<std::uint32_t> pixels;
    for (ColorInt color = 0; color <= 0xFFFFFF; color += 41) pixels.push_back(ToPixel(color, color & 0xFF));
    for (std::size_t place = 0; place < 8; ++place) {
        pixels.insert(pixels.end(), 24 + place, 0xFF336699u);
        pixels.push_back(0xFF336698u);
    }
    pixels.insert(pixels.end(), 24, 0x80336699u);
    pixels.insert(pixels.end(), 24, 0xFF336699u);
    return pixels;
}

class PixelConversionPerType : public ::testing::TestWithParam<int> {};

TEST_P(PixelConversionPerType, AgreesWithTheOneColorSimulationOnEveryPixel)
{
    const int type = GetParam();
    const std::vector<std::uint32_t> original = SamplePixels();
    for (unsigned threads : {1u, 3u}) {
        std::vector<std::uint32_t> pixels = original;
        ConversionControl control;
        control.threads = threads;
        ASSERT_EQ(ConvertPixelsForBlindness(pixels.data(), pixels.size(), type, control), ConversionOutcome::Finished);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const std::uint32_t in = original[i];
            const ColorInt color = MakeColor(in >> 16 & 0xFF, in >> 8 & 0xFF, in & 0xFF);
            ASSERT_EQ(pixels[i], ToPixel(SimulateBlindColor(color, type), in >> 24)) << "pixel " << i;
        }
    }

    // The converter itself, with and without the vector instructions, on words and
    // on the same colours as three-byte BMP pixels (blue, green, red).
    for (const bool vectors : {true, false}) {
        const BlindPixelConverter converter(type, vectors);
        std::vector<std::uint32_t> words = original;
        converter.Convert(words.data(), words.size());
        std::vector<unsigned char> bgr;
        for (const std::uint32_t pixel : original)
            bgr.insert(bgr.end(), {static_cast<unsigned char>(pixel), static_cast<unsigned char>(pixel >> 8),
                                   static_cast<unsigned char>(pixel >> 16)});
        converter.ConvertBgr(bgr.data(), original.size());
        for (std::size_t i = 0; i < original.size(); ++i) {
            const std::uint32_t in = original[i];
            const ColorInt simulated = SimulateBlindColor(MakeColor(in >> 16 & 0xFF, in >> 8 & 0xFF, in & 0xFF), type);
            ASSERT_EQ(words[i], ToPixel(simulated, in >> 24))
                << "pixel " << i << (vectors ? " with" : " without") << " vectors";
            ASSERT_EQ((Rgb{bgr[3 * i + 2], bgr[3 * i + 1], bgr[3 * i]}), SplitColor(simulated)) << "pixel " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BlindPixelConversion, PixelConversionPerType, ::testing::Range(0, kBlindTypeCount));

TEST(BlindPixelConversion, ReportsEachWholePercentOnceRisingToHundred)
{
    std::vector<std::uint32_t> pixels(5'000'000, 0xFF336699u);
    std::vector<int> percents;
    ConversionControl control;
    control.progress = [&](int percent) { percents.push_back(percent); };
    ASSERT_EQ(ConvertPixelsForBlindness(pixels.data(), pixels.size(), 1, control), ConversionOutcome::Finished);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
    for (std::size_t i = 1; i < percents.size(); ++i) EXPECT_LT(percents[i - 1], percents[i]);
    EXPECT_GE(percents.front(), 0);

    std::uint32_t one = 0xFFFF0000u;
    percents.clear();
    ASSERT_EQ(ConvertPixelsForBlindness(&one, 1, 1, control), ConversionOutcome::Finished);
    EXPECT_EQ(percents, std::vector<int>{100});
    EXPECT_EQ(one, 0xFF968726u);
}

TEST(BlindPixelConversion, StopsSoonAfterACancel)
{
    std::vector<std::uint32_t> pixels(8'000'000, 0xFF336699u);
    std::atomic<bool> cancel{false};
    int last = -1;
    ConversionControl control;
    control.cancel = &cancel;
    control.progress = [&](int percent) {
        last = percent;
        if (percent >= 10) cancel = true;
    };
    EXPECT_EQ(ConvertPixelsForBlindness(pixels.data(), pixels.size(), 2, control), ConversionOutcome::Cancelled);
    EXPECT_LT(last, 100);
    // Pieces already started finish; nothing after them is touched.
    EXPECT_EQ(pixels.back(), 0xFF336699u);
}

TEST(BlindPixelConversion, ACancelBeforeTheStartTouchesNothing)
{
    std::vector<std::uint32_t> pixels(1000, 0xFF336699u);
    std::atomic<bool> cancel{true};
    ConversionControl control;
    control.cancel = &cancel;
    EXPECT_EQ(ConvertPixelsForBlindness(pixels.data(), pixels.size(), 1, control), ConversionOutcome::Cancelled);
    EXPECT_EQ(pixels, std::vector<std::uint32_t>(1000, 0xFF336699u));
}

}  // namespace
}  // namespace pigmora
