#pragma once
// Converts a buffer of pixels to how they look under one colour-vision deficiency:
// the same result as SimulateBlindColor per pixel, written for speed. The levels
// and weights of every component value and the type's table column are worked out
// once; the loop allocates nothing, and the buffer is split over the machine's cores.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/tools/BlindTable.h"

namespace pigmora {

class BlindPixelConverter {
public:
    // type 0..8; another type leaves pixels unchanged, as SimulateBlindColor does.
    // Uses the processor's vector instructions where it has them, unless told not to
    // (tests compare both ways).
    explicit BlindPixelConverter(int type, bool allowVectors = true);

    // Pixels are 32-bit words 0xAARRGGBB (red in bits 16..23); alpha is kept.
    void Convert(std::uint32_t* pixels, std::size_t count) const;

    // Pixels are three bytes each, blue, green, red: the order of a 24-bit BMP row.
    void ConvertBgr(unsigned char* pixels, std::size_t count) const;

private:
    // The simulated colour as 0x00RRGGBB.
    std::uint32_t Simulate(std::uint32_t red, std::uint32_t green, std::uint32_t blue) const;

    // Per component value, one word that adds up over red, green and blue without
    // carries: bits 0..7 the near corner's share of the lattice index, bits 8..15 the
    // far corner's, and the component's distance from its near level in five bits of
    // its own (red 16..20, green 21..25, blue 26..30).
    std::array<std::array<std::uint32_t, 256>, 3> components_{};
    std::array<std::uint32_t, kLatticeSize> column_{};
    // a + kMix[d][a - z + 255] is a moved d / 51 of the way to z, rounded half up.
    std::array<std::array<std::int8_t, 511>, 26> mix_{};
    bool vectors_ = false;  // eight pixels at a time with AVX2
};

enum class ConversionOutcome { Finished, Cancelled };

// The two moments around the rename that replaces a picture job's output: a cancel
// seen before it leaves the old file; after it the new file is written, whatever comes.
enum class CommitPoint { BeforeRename, AfterRename };

struct ConversionControl {
    // Set from any thread; the work stops within a few milliseconds.
    const std::atomic<bool>* cancel = nullptr;
    // Called on the calling thread with each new whole percent done, rising, ending at 100
    // when the work finishes. May be empty.
    std::function<void(int percent)> progress;
    // Worker threads; 0 means one per core.
    unsigned threads = 0;
    // Called on the calling thread at each commit point of a job that writes a file,
    // so tests can cancel at exactly that moment. May be empty.
    std::function<void(CommitPoint)> atCommit;
};

// One stage of a job as its share of the job's percent: work done out of the stage's
// total counts from `from` to `to`, and each new whole percent is reported once.
class ProgressShare {
public:
    ProgressShare(std::function<void(int percent)> progress, int from, int to);
    void Report(std::uint64_t done, std::uint64_t total);
    // The stage's own 0..100, as a ConversionControl reports it, on the job's scale.
    std::function<void(int percent)> AsCallback();

private:
    std::function<void(int percent)> progress_;
    int from_;
    int to_;
    int reported_ = -1;
};

// Converts the buffer in place. When cancelled, part of it is converted and the
// rest is not: the caller discards it.
ConversionOutcome ConvertPixelsForBlindness(std::uint32_t* pixels, std::size_t count, int type,
                                            const ConversionControl& control = {});

}  // namespace pigmora
