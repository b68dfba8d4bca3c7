// Converting and formatting one colour in every copy notation (the eleven classic
// ones and the CSS Color 4 ones), as `pigmora code all` does per colour.
#include <benchmark/benchmark.h>

#include "core/color/ColorCodes.h"

namespace {

using namespace pigmora;

void BM_EveryNotationOfOneColor(benchmark::State& state)
{
    RgbHsbColor color;
    int step = 0;
    for (auto _ : state) {
        // A different colour each time, so nothing is carried over.
        step = (step + 7919) % 16777216;
        color.SetColor(step);
        for (int n = 0; n < kNotationCount; ++n) {
            std::string text = ColorCode(color, static_cast<CodeNotation>(n));
            benchmark::DoNotOptimize(text.data());
        }
    }
}
BENCHMARK(BM_EveryNotationOfOneColor)->Unit(benchmark::kMicrosecond);

void BM_ReadCssColor(benchmark::State& state)
{
    for (auto _ : state) {
        auto rgb = RecogniseColorCode("oklch(62.8% 0.2577 29.23)");
        benchmark::DoNotOptimize(rgb);
    }
}
BENCHMARK(BM_ReadCssColor)->Unit(benchmark::kMicrosecond);

}  // namespace
