#pragma once
// Writes 32-bit pixels as a PNG file on every core. The rows are cut into bands; each
// band is filtered and deflated on its own with ISA-L as one segment of the single zlib
// stream (each segment ends on a byte boundary with an empty stored block, as pigz
// does) in an IDAT chunk of its own, so any reader takes the file while the bands
// compress side by side. Filters and the deflate level are chosen for speed on screen
// pictures and photographs alike.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pigmora {

struct PngBandOptions {
    bool alpha = false;    // write RGBA; else RGB and the alpha bytes are left out
    unsigned threads = 0;  // 0: one per core
};

// Pixels are 0xAARRGGBB words, `width` to a row with no gap between rows. Hands the
// file to `put` in pieces, in order, on the calling thread; false when the size
// cannot be a PNG or the memory runs out (then nothing is handed, or what was is of no use).
bool WritePngInBands(const std::uint32_t* pixels, int width, int height, const PngBandOptions& options,
                     const std::function<void(std::string_view piece)>& put);

// The same as one string: empty when the size cannot be a PNG or the memory runs out.
std::string EncodePngInBands(const std::uint32_t* pixels, int width, int height, const PngBandOptions& options = {});

}  // namespace pigmora
