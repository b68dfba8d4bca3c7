// Milliseconds to find the dominant colours of a 24-megapixel picture (6000 x 4000)
// at the smallest, a middle and the largest count. The picture's pixels are random,
// so every bin of the clustering is filled: the slowest case a photo can give.
// Goal: under 300 ms on two cores.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/tools/DominantColors.h"

namespace {

using namespace pigmora;

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

const std::vector<std::uint32_t>& Picture()
{
    static const std::vector<std::uint32_t> picture = [] {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        std::mt19937 random(29);
        for (auto& pixel : pixels) pixel = 0xFF000000u | (random() & 0xFFFFFFu);
        return pixels;
    }();
    return picture;
}

void AnalysePicture(benchmark::State& state)
{
    const PixelRows rows{reinterpret_cast<const std::uint8_t*>(Picture().data()), kWidth, kHeight,
                         kWidth * static_cast<std::ptrdiff_t>(sizeof(std::uint32_t))};
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DominantColors(rows, count));
}

BENCHMARK(AnalysePicture)->Arg(kMinDominantColors)->Arg(8)->Arg(kMaxDominantColors)->Unit(benchmark::kMillisecond);

}  // namespace
