/*
 * Checks DominantColors, which takes a PixelRows view of 0xAARRGGBB pixels (pointer, width,
 * height, row stride in bytes) and a wanted count, and returns colours with their shares, largest
 * share first. Picture owns a packed buffer and lends out that view. NoisyStripes fills a Picture
 * with vertical stripes of jittered colour. The tests cover noise, repeatability, counts larger
 * than the colours present, transparency, row padding, sampling of large pictures and the stored
 * item list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "core/tools/DominantColors.h"

namespace pigmora {
namespace {

// A picture of 32-bit pixels 0xAARRGGBB, as Qt lays out ARGB32.
struct Picture {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0xFF000000u) {}
    void Set(int x, int y, int r, int g, int b, int alpha = 255)
    {
        // Components are not clamped, so callers keep them in 0..255; for example Set(x, y, 0x10,
        // 0x20, 0x30) stores 0xFF102030.
        pixels[static_cast<std::size_t>(y) * width + x] =
            (std::uint32_t(alpha) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
    }
    // The view points into pixels, so the Picture must outlive it; the stride is width * 4 bytes
    // because the rows are packed.
    PixelRows Rows() const
    {
        return {reinterpret_cast<const std::uint8_t*>(pixels.data()), width, height,
                static_cast<std::ptrdiff_t>(width * sizeof(std::uint32_t))};
    }
};

struct Stripe {
    Rgb color;
    int columns;
};

// Vertical stripes of flat colours, each pixel moved by up to ±noise per component.
Picture NoisyStripes(const std::vector<Stripe>& stripes, int height, int noise)
{
    int width = 0;
    for (const Stripe& stripe : stripes)
        width += stripe.columns;
    Picture picture(width, height);
    // The fixed seed makes the noise identical on every run, which the repeatability test and the
    // tight tolerances rely on.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> jitter(-noise, noise);
    const auto noisy = [&](int value) { return std::clamp(value + jitter(random), 0, 255); };
    int x0 = 0;
    for (const Stripe& stripe : stripes) {
        for (int x = x0; x < x0 + stripe.columns; ++x)
            for (int y = 0; y < height; ++y)
                picture.Set(x, y, noisy(stripe.color.red), noisy(stripe.color.green), noisy(stripe.color.blue));
        x0 += stripe.columns;
    }
    return picture;
}

int LargestComponentDifference(ColorInt found, const Rgb& expected)
{
    const Rgb c = SplitColor(found);
    return std::max({std::abs(c.red - expected.red), std::abs(c.green - expected.green),
                     std::abs(c.blue - expected.blue)});
}

// Shares are columns / 200 and all differ, so sorted by share the stripes come back in list order.
const std::vector<Stripe> kFiveStripes = {
    {{200, 30, 40}, 80},   // 40 %
    {{30, 160, 60}, 50},   // 25 %
    {{40, 60, 200}, 30},   // 15 %
    {{240, 220, 60}, 24},  // 12 %
    {{50, 50, 50}, 16},    //  8 %
};

TEST(DominantColors, FindsFiveNoisyFlatColoursWithTheirShares)
{
    // Height 100 gives 20000 pixels; despite ±12 noise each colour must be within 2 of its stripe
    // and each share within 0.005 of columns / 200, e.g. 80 / 200 = 0.4.
    const Picture picture = NoisyStripes(kFiveStripes, 100, 12);
    const std::vector<DominantColor> found = DominantColors(picture.Rows(), 5);
    ASSERT_EQ(found.size(), 5u);
    // Largest share first, so the stripes come back in their own order.
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(LargestComponentDifference(found[i].color, kFiveStripes[i].color), 2);
        EXPECT_NEAR(found[i].share, kFiveStripes[i].columns / 200.0, 0.005);
    }
}

TEST(DominantColors, SameResultForTheSamePictureAndCount)
{
    // Noise ±40 spreads each stripe over many pixel values; counts 2, 7 and 32 ask for fewer, more
    // and far more colours than stripes.
    const Picture picture = NoisyStripes(kFiveStripes, 60, 40);
    for (int count : {2, 7, 32}) {
        SCOPED_TRACE(count);
        const std::vector<DominantColor> first = DominantColors(picture.Rows(), count);
        const std::vector<DominantColor> second = DominantColors(picture.Rows(), count);
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].color, second[i].color);
            EXPECT_EQ(first[i].share, second[i].share);
        }
    }
}

TEST(DominantColors, OneColourPictureGivesOneColour)
{
    Picture picture(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.Set(x, y, 12, 34, 56);
    const std::vector<DominantColor> found = DominantColors(picture.Rows(), 8);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].color, MakeColor(12, 34, 56));
    EXPECT_DOUBLE_EQ(found[0].share, 1.0);
}

TEST(DominantColors, FewerDistinctColoursThanAskedForGiveEachOnce)
{
    // Zero noise keeps the colours exact: 3 red columns and 1 blue column, so red holds 30 of 40
    // pixels, 0.75.
    const Picture picture = NoisyStripes({{{255, 0, 0}, 3}, {{0, 0, 255}, 1}}, 10, 0);
    const std::vector<DominantColor> found = DominantColors(picture.Rows(), 32);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].color, MakeColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(found[0].share, 0.75);
    EXPECT_EQ(found[1].color, MakeColor(0, 0, 255));
}

TEST(DominantColors, TransparentPixelsAreNotPartOfThePicture)
{
    Picture picture(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.Set(x, y, x < 3 ? 0 : 255, 255, 0, x < 3 ? 255 : 0);
    const std::vector<DominantColor> found = DominantColors(picture.Rows(), 4);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].color, MakeColor(0, 255, 0));

    Picture clear(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            clear.Set(x, y, 9, 9, 9, 0);
    // A picture with every pixel at alpha 0, and a default PixelRows, both give an empty list.
    EXPECT_TRUE(DominantColors(clear.Rows(), 4).empty());
    EXPECT_TRUE(DominantColors(PixelRows{}, 4).empty());
}

TEST(DominantColors, RowsArePaddedAsTheLayoutSays)
{
    // Three pixels per row in a row of five: the padding (white) is not looked at.
    std::vector<std::uint32_t> pixels(5 * 2, 0xFFFFFFFFu);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            pixels[static_cast<std::size_t>(y) * 5 + x] = 0xFF102030u;
    // Width 3 with a stride of 5 * 4 = 20 bytes: two white pixels per row lie past the width and
    // must not be counted.
    const PixelRows rows{reinterpret_cast<const std::uint8_t*>(pixels.data()), 3, 2, 5 * 4};
    const std::vector<DominantColor> found = DominantColors(rows, 3);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].color, MakeColor(0x10, 0x20, 0x30));
}

TEST(DominantColors, LargePictureIsSampledEvenly)
{
    // Beyond the sample limit: the top left quarter blue, the rest orange.
    const int width = 2000, height = 1200;
    ASSERT_GT(std::int64_t{width} * height, kDominantColorSamples);
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Blue covers x < 1000 and y < 600, a quarter of the pixels; sampling only the top
            // rows would see half blue, not a quarter.
            const bool blue = x < width / 2 && y < height / 2;
            picture.Set(x, y, blue ? 0 : 255, blue ? 0 : 128, blue ? 255 : 0);
        }
    const std::vector<DominantColor> found = DominantColors(picture.Rows(), 2);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].color, MakeColor(255, 128, 0));
    EXPECT_NEAR(found[0].share, 0.75, 0.01);
    EXPECT_EQ(found[1].color, MakeColor(0, 0, 255));
}

TEST(DominantColors, StoredAsOneLabelledBlockInTheGivenOrder)
{
    const std::vector<DominantColor> colors = {{MakeColor(255, 0, 0), 0.6}, {MakeColor(0, 0, 255), 0.4}};
    // "-", the caption with a space after it, "-", then each colour in decimal in the given order:
    // 255 is MakeColor(255, 0, 0) and 16711680 = 0xFF0000 is MakeColor(0, 0, 255). Shares are not
    // stored.
    const std::vector<std::string> expected = {"-", "caption ", "-", "255", "16711680"};
    EXPECT_EQ(DominantColorItems(colors, "caption"), expected);
    // A caption of digits stays a caption.
    EXPECT_EQ(DominantColorItems({}, "12"), (std::vector<std::string>{"-", "12 ", "-"}));
}

}  // namespace
}  // namespace pigmora
