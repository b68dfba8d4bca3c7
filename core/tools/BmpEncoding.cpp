/*
 * Builds a 24-bit bottom-up BMP in one string. A 54-byte header is written field by field in
 * little-endian order. The pixel rows are then packed into the same buffer in horizontal bands,
 * one band per thread, with the calling thread packing the first band itself.
 */
#include "core/tools/BmpEncoding.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "core/tools/WorkerThreads.h"

namespace pigmora {

namespace {

constexpr std::size_t kHeaderSize = 14 + 40;

void PutLittleEndian(char* at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

// Three bytes a pixel, rounded up to a multiple of four: width 5 gives 15 bytes, padded to 18, and
// width 1 gives 4.
std::size_t BmpRowStride24(int width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

std::string BmpHeader24(int width, int height)
{
    if (width <= 0 || height <= 0) return {};
    const std::size_t imageSize = BmpRowStride24(width) * static_cast<std::size_t>(height);
    // The file-size field is 32 bits, so a picture whose header plus rows would not fit gets no
    // header at all.
    if (imageSize + kHeaderSize > std::numeric_limits<std::uint32_t>::max()) return {};

    // Zero-filled, so the reserved fields, the compression field and the two colour counts stay 0.
    std::string header(kHeaderSize, '\0');
    char* at = header.data();
    at[0] = 'B';
    at[1] = 'M';
    PutLittleEndian(at + 2, static_cast<std::uint32_t>(kHeaderSize + imageSize), 4);
    PutLittleEndian(at + 10, kHeaderSize, 4);                            // where the pixels start
    PutLittleEndian(at + 14, 40, 4);                                     // BITMAPINFOHEADER
    PutLittleEndian(at + 18, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(at + 22, static_cast<std::uint32_t>(height), 4);     // positive: bottom-up
    PutLittleEndian(at + 26, 1, 2);                                      // planes
    PutLittleEndian(at + 28, 24, 2);                                     // bits a pixel
    PutLittleEndian(at + 34, static_cast<std::uint32_t>(imageSize), 4);  // no compression (0 at 30)
    PutLittleEndian(at + 38, 2835, 4);                                   // 72 dots an inch
    PutLittleEndian(at + 42, 2835, 4);
    return header;
}

std::string EncodeBmp24(const std::uint32_t* pixels, int width, int height, unsigned threads)
{
    std::string file = BmpHeader24(width, height);
    if (file.empty()) return {};
    const std::size_t stride = BmpRowStride24(width);
    // Resizing with zeros sets every row's padding bytes to 0 before any thread writes.
    file.resize(kHeaderSize + stride * static_cast<std::size_t>(height), '\0');

    auto* body = reinterpret_cast<unsigned char*>(file.data() + kHeaderSize);
    const auto packRows = [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const std::uint32_t* source = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            // Source row y lands at file row height - 1 - y, since a positive height marks the
            // rows as bottom-up. The bytes go out blue, green, red, the word's low byte first.
            unsigned char* out = body + static_cast<std::size_t>(height - 1 - y) * stride;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = source[x];
                out[0] = static_cast<unsigned char>(pixel);
                out[1] = static_cast<unsigned char>(pixel >> 8);
                out[2] = static_cast<unsigned char>(pixel >> 16);
                out += 3;
            }
        }
    };
    // No more threads than rows. Bands are ceil(height / threads) rows: height 5 with 4 threads
    // gives bands of 2, so thread 3 would start at row 6 and is skipped.
    threads = std::min<unsigned>(WorkerThreads(threads), static_cast<unsigned>(height));
    std::vector<std::jthread> helpers;
    const int band = (height + static_cast<int>(threads) - 1) / static_cast<int>(threads);
    for (unsigned i = 1; i < threads; ++i) {
        const int first = static_cast<int>(i) * band;
        if (first < height) helpers.emplace_back(packRows, first, std::min(height, first + band));
    }
    packRows(0, std::min(height, band));
    return file;
}

}  // namespace pigmora
