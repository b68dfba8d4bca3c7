#include "core/tools/BmpEncoding.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

namespace pigmora {

namespace {

constexpr std::size_t kHeaderSize = 14 + 40;

void PutLittleEndian(char* at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

std::string EncodeBmp24(const std::uint32_t* pixels, int width, int height, unsigned threads)
{
    if (width <= 0 || height <= 0) return {};
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t imageSize = stride * static_cast<std::size_t>(height);
    if (imageSize + kHeaderSize > std::numeric_limits<std::uint32_t>::max()) return {};

    std::string file(kHeaderSize + imageSize, '\0');
    char* header = file.data();
    header[0] = 'B';
    header[1] = 'M';
    PutLittleEndian(header + 2, static_cast<std::uint32_t>(file.size()), 4);
    PutLittleEndian(header + 10, kHeaderSize, 4);                            // where the pixels start
    PutLittleEndian(header + 14, 40, 4);                                     // BITMAPINFOHEADER
    PutLittleEndian(header + 18, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(header + 22, static_cast<std::uint32_t>(height), 4);     // positive: bottom-up
    PutLittleEndian(header + 26, 1, 2);                                      // planes
    PutLittleEndian(header + 28, 24, 2);                                     // bits a pixel
    PutLittleEndian(header + 34, static_cast<std::uint32_t>(imageSize), 4);  // no compression (0 at 30)
    PutLittleEndian(header + 38, 2835, 4);                                   // 72 dots an inch
    PutLittleEndian(header + 42, 2835, 4);

    auto* body = reinterpret_cast<unsigned char*>(file.data() + kHeaderSize);
    const auto packRows = [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const std::uint32_t* source = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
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
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(height));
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
