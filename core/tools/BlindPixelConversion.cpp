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
    constexpr std::uint32_t kStrides[3] = {36, 6, 1};
    constexpr int kDistanceShifts[3] = {16, 21, 26};
    for (int c = 0; c < 3; ++c) {
        for (int v = 0; v < 256; ++v) {
            const BlindLevel& level = kBlindLevels[v];
            components_[c][v] = level.near * kStrides[c] | level.far * kStrides[c] << 8 |
                                std::uint32_t{level.distance} << kDistanceShifts[c];
        }
    }
    for (int d = 0; d <= 25; ++d) {
        for (int diff = -255; diff <= 255; ++diff) {
            // BlindMix(a, a - diff, d) - a does not depend on a; it lies within -125..125.
            mix_[d][diff + 255] = static_cast<std::int8_t>(BlindMix(255, 255 - diff, d) - 255);
        }
    }
}

inline std::uint32_t BlindPixelConverter::Simulate(std::uint32_t red, std::uint32_t green, std::uint32_t blue) const
{
    const auto mix = [this](std::uint32_t a, std::uint32_t z, std::uint32_t distance) {
        const int av = static_cast<int>(a);
        return static_cast<std::uint32_t>(av + mix_[distance][av - static_cast<int>(z) + 255]);
    };
    const std::uint32_t w = components_[0][red] + components_[1][green] + components_[2][blue];
    const std::uint32_t a = column_[w & 0xFF];
    const std::uint32_t z = column_[w >> 8 & 0xFF];
    return mix(a >> 16, z >> 16, w >> 16 & 31) << 16 | mix(a >> 8 & 0xFF, z >> 8 & 0xFF, w >> 21 & 31) << 8 |
           mix(a & 0xFF, z & 0xFF, w >> 26 & 31);
}

void BlindPixelConverter::Convert(std::uint32_t* pixels, std::size_t count) const
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = pixels[i];
        pixels[i] = (pixel & 0xFF000000u) | Simulate(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
    }
}

void BlindPixelConverter::ConvertBgr(unsigned char* pixels, std::size_t count) const
{
    for (unsigned char* end = pixels + count * 3; pixels != end; pixels += 3) {
        const std::uint32_t simulated = Simulate(pixels[2], pixels[1], pixels[0]);
        pixels[0] = static_cast<unsigned char>(simulated);
        pixels[1] = static_cast<unsigned char>(simulated >> 8);
        pixels[2] = static_cast<unsigned char>(simulated >> 16);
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
