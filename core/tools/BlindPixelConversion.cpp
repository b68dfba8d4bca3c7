#include "core/tools/BlindPixelConversion.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "core/tools/BlindLevels.h"

namespace pigmora {

namespace {

// Pixels per piece of work: small enough that a cancel is seen within a millisecond
// or so, large enough that handing out pieces costs nothing.
constexpr std::size_t kChunkPixels = std::size_t{1} << 16;

}  // namespace

BlindPixelConverter::BlindPixelConverter(int type)
{
    const bool known = type >= 0 && type < kBlindTypeCount;
    for (int index = 0; index < kLatticeSize; ++index) column_[index] = BlindTable[index][known ? type : 0];
    constexpr int kStrides[3] = {36, 6, 1};
    for (int c = 0; c < 3; ++c) {
        for (int v = 0; v < 256; ++v) {
            const BlindLevel& level = kBlindLevels[v];
            components_[c][v] = {static_cast<std::uint16_t>(level.near * kStrides[c]),
                                 static_cast<std::uint16_t>(level.far * kStrides[c]), level.distance};
        }
    }
}

void BlindPixelConverter::Convert(std::uint32_t* pixels, std::size_t count) const
{
    const auto& reds = components_[0];
    const auto& greens = components_[1];
    const auto& blues = components_[2];
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = pixels[i];
        const Component& r = reds[pixel >> 16 & 0xFF];
        const Component& g = greens[pixel >> 8 & 0xFF];
        const Component& b = blues[pixel & 0xFF];
        const std::uint32_t a = column_[r.nearOffset + g.nearOffset + b.nearOffset];
        const std::uint32_t z = column_[r.farOffset + g.farOffset + b.farOffset];
        const auto mix = [a, z](int shift, int distance) {
            return static_cast<std::uint32_t>(
                       BlindMix(static_cast<int>(a >> shift & 0xFF), static_cast<int>(z >> shift & 0xFF), distance))
                   << shift;
        };
        pixels[i] = (pixel & 0xFF000000u) | mix(16, r.distance) | mix(8, g.distance) | mix(0, b.distance);
    }
}

ConversionOutcome ConvertPixelsForBlindness(std::uint32_t* pixels, std::size_t count, int type,
                                            const ConversionControl& control)
{
    const BlindPixelConverter converter(type);
    const std::size_t chunks = (count + kChunkPixels - 1) / kChunkPixels;
    std::atomic<std::size_t> nextChunk{0};
    std::atomic<std::size_t> pixelsDone{0};
    std::atomic<bool> stopped{false};

    const auto cancelled = [&] {
        return control.cancel != nullptr && control.cancel->load(std::memory_order_relaxed);
    };
    // Takes pieces until none is left or a cancel arrives; between pieces the
    // calling thread also reports progress.
    int reported = -1;
    const auto work = [&](bool reportsProgress) {
        for (;;) {
            if (cancelled()) {
                stopped.store(true);
                return;
            }
            const std::size_t chunk = nextChunk.fetch_add(1);
            if (chunk >= chunks) return;
            const std::size_t begin = chunk * kChunkPixels;
            const std::size_t size = std::min(kChunkPixels, count - begin);
            converter.Convert(pixels + begin, size);
            const std::size_t done = pixelsDone.fetch_add(size) + size;
            if (reportsProgress && control.progress) {
                const int percent = static_cast<int>(done * 100 / count);
                if (percent > reported && percent < 100) {
                    reported = percent;
                    control.progress(percent);
                }
            }
        }
    };

    unsigned threads = control.threads != 0 ? control.threads : std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(chunks, 1)));
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(threads - 1);
        for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work, false);
        work(true);
    }  // the helpers finish their pieces here
    if (stopped.load() || cancelled()) return ConversionOutcome::Cancelled;
    if (control.progress && reported < 100) control.progress(100);
    return ConversionOutcome::Finished;
}

}  // namespace pigmora
