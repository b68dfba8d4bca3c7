// Megapixels a second of the colour-vision picture conversion on a 12-megapixel
// buffer (4000 x 3000), on one core and on every core, and nanoseconds per
// SimulateBlindColor call. Goal: at least 300 megapixels a second on two cores.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "core/tools/BlindPixelConversion.h"
#include "core/tools/BlindSimulation.h"

namespace {

using namespace pigmora;

constexpr std::size_t kPixels = 4000 * 3000;

const std::vector<std::uint32_t>& Picture()
{
    static const std::vector<std::uint32_t> picture = [] {
        std::vector<std::uint32_t> pixels(kPixels);
        std::mt19937 random(13);
        for (auto& pixel : pixels) pixel = 0xFF000000u | (random() & 0xFFFFFFu);
        return pixels;
    }();
    return picture;
}

void ConvertPicture(benchmark::State& state, unsigned threads)
{
    const std::vector<std::uint32_t>& source = Picture();
    std::vector<std::uint32_t> pixels(source.size());
    ConversionControl control;
    control.threads = threads;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(pixels.data(), source.data(), source.size() * sizeof(std::uint32_t));
        state.ResumeTiming();
        ConvertPixelsForBlindness(pixels.data(), pixels.size(), kProtanopia, control);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kPixels));
}

// Pixels per CPU second of one core: what a core gives when the machine is shared.
void BM_ConvertPictureOneCore(benchmark::State& state) { ConvertPicture(state, 1); }
BENCHMARK(BM_ConvertPictureOneCore)->Unit(benchmark::kMillisecond);

// Pixels per wall-clock second with one thread per core.
void BM_ConvertPictureAllCores(benchmark::State& state)
{
    ConvertPicture(state, std::max(1u, std::thread::hardware_concurrency()));
    state.counters["threads"] = std::max(1u, std::thread::hardware_concurrency());
}
BENCHMARK(BM_ConvertPictureAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SimulateBlindColor(benchmark::State& state)
{
    ColorInt color = 0;
    for (auto _ : state) {
        color = (color + 40503) & 0xFFFFFF;
        benchmark::DoNotOptimize(SimulateBlindColor(color, kDeuteranopia));
    }
}
BENCHMARK(BM_SimulateBlindColor);

}  // namespace
