#include "core/tools/BlindPixelConversion.h"

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

#include "core/tools/BlindLevels.h"
#include "core/tools/WorkerThreads.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PIGMORA_AVX2_KERNEL 1
#endif

namespace pigmora {

namespace {

// Pixels per piece of work: small enough that a cancel is seen within a millisecond
// or so, large enough that handing out pieces costs nothing.
constexpr std::size_t kChunkPixels = std::size_t{1} << 16;

}  // namespace

#ifdef PIGMORA_AVX2_KERNEL
namespace {

// The vector kernel divides by 102 (twice the lattice step) as a 16-bit high multiply
// and a shift, (n * 41121) >> (16 + 6), which is exact for every numerator BlindMix
// can have.
constexpr int kDivisionMultiplier = 41121;
constexpr int kDivisionShift = 6;
constexpr bool DivisionByMultiplyIsExact()
{
    for (int n = 0; n <= 2 * kLatticeStep * 255 + kLatticeStep; ++n)
        if ((n * kDivisionMultiplier) >> (16 + kDivisionShift) != n / (2 * kLatticeStep)) return false;
    return true;
}
static_assert(DivisionByMultiplyIsExact());

// Only the functions marked so use AVX2; the constructor checks that the processor has it.
#define PIGMORA_AVX2 __attribute__((target("avx2")))

PIGMORA_AVX2 __m256i Gather(const std::uint32_t* table, __m256i index)
{
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), index, 4);
}

// One component: (102 a - 2 d (a - z) + 51) / 102 as a (102 - 2 d) + 2 d z + 51, all
// below 2^16, so 16-bit multiplies of the low halves (the high halves are zero) are
// exact; the component sits at valueShift in a and z, its distance at distanceShift in w.
PIGMORA_AVX2 __m256i Mix(__m256i a, __m256i z, __m256i w, int valueShift, int distanceShift)
{
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256i av = _mm256_and_si256(_mm256_srli_epi32(a, valueShift), byte);
    const __m256i zv = _mm256_and_si256(_mm256_srli_epi32(z, valueShift), byte);
    const __m256i twiceDistance = _mm256_and_si256(_mm256_srli_epi32(w, distanceShift - 1), _mm256_set1_epi32(62));
    const __m256i n = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_mullo_epi16(av, _mm256_sub_epi32(_mm256_set1_epi32(2 * kLatticeStep), twiceDistance)),
                         _mm256_mullo_epi16(twiceDistance, zv)),
        _mm256_set1_epi32(kLatticeStep));
    return _mm256_srli_epi32(_mm256_mulhi_epu16(n, _mm256_set1_epi32(kDivisionMultiplier)), kDivisionShift);
}

// Eight words 0x??RRGGBB to their simulated colours 0x00RRGGBB: the scalar
// Simulate, lane by lane, with BlindMix worked out instead of looked up.
PIGMORA_AVX2 __m256i Simulate8(__m256i pixels, const std::uint32_t* reds, const std::uint32_t* greens,
                               const std::uint32_t* blues, const std::uint32_t* column)
{
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256i red = _mm256_and_si256(_mm256_srli_epi32(pixels, 16), byte);
    const __m256i green = _mm256_and_si256(_mm256_srli_epi32(pixels, 8), byte);
    const __m256i blue = _mm256_and_si256(pixels, byte);
    const __m256i w = _mm256_add_epi32(_mm256_add_epi32(Gather(reds, red), Gather(greens, green)), Gather(blues, blue));
    const __m256i a = Gather(column, _mm256_and_si256(w, byte));
    const __m256i z = Gather(column, _mm256_and_si256(_mm256_srli_epi32(w, 8), byte));
    return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi32(Mix(a, z, w, 16, 16), 16),
                                           _mm256_slli_epi32(Mix(a, z, w, 8, 21), 8)),
                           Mix(a, z, w, 0, 26));
}

// Screen pictures repeat themselves (backgrounds, window areas, margins): a group of
// eight pixels the same as the group before takes that group's result, without the
// five table gathers.
struct LastGroup {
    __m256i in{};
    __m256i out{};
    bool known = false;
};

PIGMORA_AVX2 __m256i SimulateOrRepeat8(__m256i pixels, LastGroup& last, const std::uint32_t* reds,
                                       const std::uint32_t* greens, const std::uint32_t* blues,
                                       const std::uint32_t* column)
{
    if (last.known && _mm256_movemask_epi8(_mm256_cmpeq_epi32(pixels, last.in)) == -1) return last.out;
    last.in = pixels;
    last.out = Simulate8(pixels, reds, greens, blues, column);
    last.known = true;
    return last.out;
}

// Returns how many pixels it converted: all but the last count % 8.
PIGMORA_AVX2 std::size_t ConvertWordsAvx2(std::uint32_t* pixels, std::size_t count,
                                                             const std::uint32_t* reds, const std::uint32_t* greens,
                                                             const std::uint32_t* blues, const std::uint32_t* column)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    LastGroup previous;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(pixels + i);
        const __m256i in = _mm256_loadu_si256(at);
        const __m256i out = SimulateOrRepeat8(in, previous, reds, greens, blues, column);
        _mm256_storeu_si256(at, _mm256_or_si256(out, _mm256_and_si256(in, alpha)));
    }
    return i;
}

// The same for three-byte pixels: 24 bytes in, spread to eight words, and back.
PIGMORA_AVX2 std::size_t ConvertBgrAvx2(unsigned char* pixels, std::size_t count,
                                                           const std::uint32_t* reds, const std::uint32_t* greens,
                                                           const std::uint32_t* blues, const std::uint32_t* column)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i pack = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    LastGroup previous;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        unsigned char* at = pixels + 3 * i;
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));         // bytes 0..15
        const __m128i last = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + 16));     // bytes 16..23
        const __m128i low = _mm_shuffle_epi8(first, spread);                                  // pixels 0..3
        const __m128i high = _mm_shuffle_epi8(_mm_alignr_epi8(last, first, 12), spread);    // pixels 4..7
        const __m256i out = SimulateOrRepeat8(_mm256_set_m128i(high, low), previous, reds, greens, blues, column);
        const __m128i outLow = _mm_shuffle_epi8(_mm256_castsi256_si128(out), pack);
        const __m128i outHigh = _mm_shuffle_epi8(_mm256_extracti128_si256(out, 1), pack);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_or_si128(outLow, _mm_slli_si128(outHigh, 12)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at + 16), _mm_srli_si128(outHigh, 4));
    }
    return i;
}

}  // namespace
#endif

BlindPixelConverter::BlindPixelConverter(int type, bool allowVectors)
{
#ifdef PIGMORA_AVX2_KERNEL
    vectors_ = allowVectors && __builtin_cpu_supports("avx2");
#else
    (void)allowVectors;
#endif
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
    std::size_t i = 0;
#ifdef PIGMORA_AVX2_KERNEL
    if (vectors_)
        i = ConvertWordsAvx2(pixels, count, components_[0].data(), components_[1].data(), components_[2].data(),
                             column_.data());
#endif
    for (; i < count; ++i) {
        const std::uint32_t pixel = pixels[i];
        pixels[i] = (pixel & 0xFF000000u) | Simulate(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
    }
}

void BlindPixelConverter::ConvertBgr(unsigned char* pixels, std::size_t count) const
{
#ifdef PIGMORA_AVX2_KERNEL
    if (vectors_) {
        const std::size_t done = ConvertBgrAvx2(pixels, count, components_[0].data(), components_[1].data(),
                                                components_[2].data(), column_.data());
        pixels += 3 * done;
        count -= done;
    }
#endif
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

    unsigned threads = WorkerThreads(control.threads);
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

ProgressShare::ProgressShare(std::function<void(int percent)> progress, int from, int to)
    : progress_(std::move(progress)), from_(from), to_(to)
{
}

void ProgressShare::Report(std::uint64_t done, std::uint64_t total)
{
    if (!progress_ || total == 0) return;
    const auto percent = static_cast<int>(from_ + static_cast<std::uint64_t>(to_ - from_) * std::min(done, total) / total);
    if (percent <= reported_) return;
    reported_ = percent;
    progress_(percent);
}

std::function<void(int percent)> ProgressShare::AsCallback()
{
    if (!progress_) return {};
    return [this](int percent) { Report(static_cast<std::uint64_t>(std::max(percent, 0)), 100); };
}

}  // namespace pigmora
