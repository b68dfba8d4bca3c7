/*
 * Checks the gradient strip, whose rows interpolate each channel from a top to a bottom color,
 * truncating toward zero and reaching the bottom color exactly at kGradientStripHeight.
 * RandomColor asks an injected callback for red, green and blue in 10 to 255. A scripted callback
 * fixes its result, and a seeded engine checks the range.
 */
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "core/mainwindow/TemporaryColors.h"

namespace pigmora {
namespace {

TEST(TemporaryColorsTest, StripRowsTruncateTowardZero)
{
    const ColorInt white = MakeColor(255, 255, 255);
    struct Row {
        ColorInt top, bottom;
        int y;
        Rgb color;
    };
    // The numbers fit a 48-row strip: row 1 from 255 to 0 is 255 - 255 / 48 = 249.69, truncated to
    // 249, and row 24 is 127.5, kept as 127.
    const Row table[] = {
        {MakeColor(10, 20, 30), MakeColor(200, 100, 0), 0, {10, 20, 30}},
        {MakeColor(10, 20, 30), MakeColor(200, 100, 0), 48, {200, 100, 0}},
        {white, 0, 24, {127, 127, 127}},   // 127.5
        {0, white, 24, {127, 127, 127}},
        {white, 0, 1, {249, 249, 249}},    // 249.69
        {0, white, 1, {5, 5, 5}},          // 5.31
        {MakeColor(10, 0, 100), MakeColor(0, 10, 100), 1, {9, 0, 100}},  // 9.79 and 0.21
    };
    for (const auto& row : table)
        EXPECT_EQ(SplitColor(GradientStripColor(row.top, row.bottom, row.y)), row.color) << row.y;
}

TEST(TemporaryColorsTest, LastStripRowIsExactlyTheBottomColor)
{
    // All 65536 grey pairs must land exactly on the bottom color at the last row, not one unit
    // short.
    for (int top = 0; top <= 255; ++top) {
        for (int bottom = 0; bottom <= 255; ++bottom) {
            const ColorInt end = MakeColor(bottom, bottom, bottom);
            ASSERT_EQ(GradientStripColor(MakeColor(top, top, top), end, kGradientStripHeight), end)
                << top << " to " << bottom;
        }
    }
}

TEST(TemporaryColorsTest, RandomColorDrawsRedGreenBlueFrom10To255)
{
    std::vector<std::pair<int, int>> asked;
    int next = 11;
    // The callback returns 11, 22 and 33 in turn, so the order of calls decides which channel gets
    // which value.
    const Rgb color = RandomColor([&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        const int value = next;
        next += 11;
        return value;
    });
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>(3, {10, 255})));
    EXPECT_EQ(color, (Rgb{11, 22, 33}));
}

TEST(TemporaryColorsTest, SeededRandomColorsStayInRange)
{
    // A fixed seed keeps the thousand draws repeatable.
    std::mt19937 engine(20240601);
    const RandomInRange random = [&engine](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(engine);
    };
    for (int i = 0; i < 1000; ++i) {
        const Rgb c = RandomColor(random);
        for (const int v : {c.red, c.green, c.blue}) {
            ASSERT_GE(v, 10);
            ASSERT_LE(v, 255);
        }
    }
}

}  // namespace
}  // namespace pigmora
