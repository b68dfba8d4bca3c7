// Nanoseconds per RGBToHSB and HSBToRGB call over a spread of inputs.
#include <benchmark/benchmark.h>

#include "core/color/ColorConversions.h"

namespace {

void BM_RGBToHSB(benchmark::State& state)
{
    int c = 0;
    for (auto _ : state) {
        // Adding the odd 40503 modulo 2^24 reaches every 24-bit value before one repeats, and the
        // three bytes are then split out as the arguments.
        c = (c + 40503) & 0xFFFFFF;
        benchmark::DoNotOptimize(pigmora::RGBToHSB(c & 0xFF, (c >> 8) & 0xFF, c >> 16));
    }
}
BENCHMARK(BM_RGBToHSB);

void BM_HSBToRGB(benchmark::State& state)
{
    int h = 0, s = 0, v = 0;
    for (auto _ : state) {
        // Each step shares no factor with its modulus, so h cycles through 0 to 360 and s and v
        // through 0 to 100.
        h = (h + 7) % 361;
        s = (s + 3) % 101;
        v = (v + 11) % 101;
        benchmark::DoNotOptimize(pigmora::HSBToRGB(h, s, v));
    }
}
BENCHMARK(BM_HSBToRGB);

}  // namespace
