#pragma once
// Writes 32-bit pixels as a PNG file on every core. The rows are cut into bands; each
// band is filtered and deflated on its own as one segment of the single zlib stream
// (each segment ends on a byte boundary with an empty stored block, as pigz does) in an
// IDAT chunk of its own, so any reader takes the file while the bands compress side by
// side. Each band goes through ISA-L, and through libdeflate as well where it packs
// tightly (screens of windows and text), so photographs and screen pictures alike come
// out about as small as zlib makes them at its default level, several times faster.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pigmora {

// Rows per band, each band one unit of work and one segment of the stream: enough that
// the dictionary reset between bands costs nothing you can see, few enough that every
// core gets several bands.
constexpr int kPngBandRows = 32;

struct PngBandOptions {
    bool alpha = false;    // write RGBA; else RGB and the alpha bytes are left out
    unsigned threads = 0;  // 0: one per core
    // When set, the rows arrive while the bands compress: a band starts once this count
    // of rows from the top covers it, waited for with std::atomic::wait (the producer
    // notifies); a negative count abandons the work.
    const std::atomic<int>* rowsReady = nullptr;
    // When set, applied to a copy of each row before it is written; the pixels stay
    // as they are. Called on several threads at once.
    std::function<void(std::uint32_t* row, std::size_t count)> transform;
    // When not 0, the pixels are a ring of this many rows (at least kPngBandRows + 1, or
    // the height) that the producer fills again: row r is at row r % ringRows. The
    // writer stores in rowsReleased how many rows from the top it no longer reads, and
    // notifies; once it returns, the count is INT_MAX.
    int ringRows = 0;
    std::atomic<int>* rowsReleased = nullptr;
};

// Pixels are 0xAARRGGBB words, `width` to a row with no gap between rows. Hands the
// file to `put` in pieces, in order and one at a time, each band as soon as the bands
// above it are handed, on whichever thread finished it; false when the size cannot be a
// PNG or the memory runs out, or `put` throws (then what was handed is of no use).
bool WritePngInBands(const std::uint32_t* pixels, int width, int height, const PngBandOptions& options,
                     const std::function<void(std::string_view piece)>& put);

// The same as one string: empty when the size cannot be a PNG or the memory runs out.
std::string EncodePngInBands(const std::uint32_t* pixels, int width, int height, const PngBandOptions& options = {});

}  // namespace pigmora
