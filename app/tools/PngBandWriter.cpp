#include "app/tools/PngBandWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace pigmora {

namespace {

// Rows per band: enough that the dictionary reset between bands costs nothing you
// can see, few enough that every core gets several bands.
constexpr int kBandRows = 32;
// Filtered rows are mostly runs and small values: run-length matching alone packs
// them as well as zlib's default search, at the speed of its fastest level.
constexpr int kLevel = 6;
constexpr int kStrategy = Z_RLE;
// The filter of a row is chosen from one byte in this many.
constexpr std::size_t kSampleStep = 4;
// IDAT chunks of at most this many bytes, as most writers do.
constexpr std::size_t kLargestIdat = 1 << 20;

enum Filter : unsigned char { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

void PutBigEndian(std::string& out, std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

void PutChunk(std::string& out, const char* type, const unsigned char* data, std::size_t size)
{
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    if (size > 0) out.append(reinterpret_cast<const char*>(data), size);
    const auto* crcFrom = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    PutBigEndian(out, static_cast<std::uint32_t>(crc32_z(0, crcFrom, size + 4)));
}

// The row's bytes as the file holds them: R G B (A).
void UnpackRow(const std::uint32_t* pixels, int width, bool alpha, unsigned char* out)
{
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = pixels[x];
        *out++ = static_cast<unsigned char>(p >> 16);
        *out++ = static_cast<unsigned char>(p >> 8);
        *out++ = static_cast<unsigned char>(p);
        if (alpha) *out++ = static_cast<unsigned char>(p >> 24);
    }
}

inline int Paeth(int a, int b, int c)
{
    // |p - a|, |p - b|, |p - c| for p = a + b - c, without forming p.
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Writes the row through one filter: a is the byte one pixel to the left, b the one
// above, c the one above that on the left (zero outside the picture).
template <typename Predictor>
void ApplyFilter(const unsigned char* row, const unsigned char* above, std::size_t size, std::size_t step,
                 unsigned char* out, Predictor predict)
{
    for (std::size_t i = 0; i < size; ++i) {
        const int a = i >= step ? row[i - step] : 0;
        const int c = i >= step ? above[i - step] : 0;
        out[i] = static_cast<unsigned char>(row[i] - predict(a, above[i], c));
    }
}

// Of the five filters, the one whose bytes have the smallest sum taken as signed
// values (over a sample of the row): the usual guess at what deflates best, which photographs need (Paeth) as
// much as flat screen areas (Sub, Up). `above` is all zeros for the first row.
void FilterRow(const unsigned char* row, const unsigned char* above, std::size_t size, int pixelBytes,
               unsigned char* out)
{
    const auto cost = [](int difference) {
        const auto b = static_cast<unsigned char>(difference);
        return static_cast<unsigned>(b < 128 ? b : 256 - b);
    };
    const auto step = static_cast<std::size_t>(pixelBytes);
    std::array<std::uint64_t, 5> sums{};
    // Every few bytes tell the filters apart as well as all of them, at a fraction of
    // the time (this guess was a third of the whole conversion).
    for (std::size_t i = 0; i < size; i += kSampleStep) {
        const int a = i >= step ? row[i - step] : 0;
        const int b = above[i];
        const int c = i >= step ? above[i - step] : 0;
        const int x = row[i];
        sums[kNone] += cost(x);
        sums[kSub] += cost(x - a);
        sums[kUp] += cost(x - b);
        sums[kAverage] += cost(x - (a + b) / 2);
        sums[kPaeth] += cost(x - Paeth(a, b, c));
    }
    const auto best = static_cast<Filter>(std::min_element(sums.begin(), sums.end()) - sums.begin());
    out[0] = best;
    switch (best) {
    case kNone: std::copy(row, row + size, out + 1); break;
    case kSub: ApplyFilter(row, above, size, step, out + 1, [](int a, int, int) { return a; }); break;
    case kUp: ApplyFilter(row, above, size, step, out + 1, [](int, int b, int) { return b; }); break;
    case kAverage: ApplyFilter(row, above, size, step, out + 1, [](int a, int b, int) { return (a + b) / 2; }); break;
    case kPaeth: ApplyFilter(row, above, size, step, out + 1, Paeth); break;
    }
}

struct Band {
    std::vector<unsigned char> deflated;
    std::uint32_t adler = 1;
    std::size_t rawSize = 0;
    bool ok = false;
};

// One band as raw deflate data that ends on a byte boundary (the last band ends the
// stream). The row above the band is its first row's Up reference, as in the file.
void DeflateBand(const std::uint32_t* pixels, int width, int firstRow, int rows, bool last, bool alpha, Band& band)
{
    const int pixelBytes = alpha ? 4 : 3;
    const std::size_t rowSize = static_cast<std::size_t>(width) * static_cast<std::size_t>(pixelBytes);
    std::vector<unsigned char> filtered((rowSize + 1) * static_cast<std::size_t>(rows));
    std::vector<unsigned char> above(rowSize), current(rowSize);
    const auto rowPixels = [&](int row) { return pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(width); };
    if (firstRow > 0) UnpackRow(rowPixels(firstRow - 1), width, alpha, above.data());
    for (int r = 0; r < rows; ++r) {
        UnpackRow(rowPixels(firstRow + r), width, alpha, current.data());
        FilterRow(current.data(), above.data(), rowSize, pixelBytes,
                  filtered.data() + (rowSize + 1) * static_cast<std::size_t>(r));
        std::swap(above, current);
    }
    band.rawSize = filtered.size();
    band.adler = static_cast<std::uint32_t>(adler32_z(1, filtered.data(), filtered.size()));

    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, kStrategy) != Z_OK) return;
    band.deflated.resize(deflateBound(&stream, filtered.size()) + 16);
    stream.next_in = filtered.data();
    stream.avail_in = static_cast<uInt>(filtered.size());
    stream.next_out = band.deflated.data();
    stream.avail_out = static_cast<uInt>(band.deflated.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = (last ? result == Z_STREAM_END : result == Z_OK) && stream.avail_in == 0;
    band.deflated.resize(stream.total_out);
    deflateEnd(&stream);
}

}  // namespace

std::string EncodePngInBands(const std::uint32_t* pixels, int width, int height, const PngBandOptions& options)
{
    // PNG sizes are at most 2^31 - 1; a band's bytes must fit one zlib call.
    const std::uint64_t rowBytes = static_cast<std::uint64_t>(width) * (options.alpha ? 4 : 3) + 1;
    if (width <= 0 || height <= 0 || rowBytes * kBandRows > 0xFFFFFFFFu) return {};
    try {
        const int bandCount = (height + kBandRows - 1) / kBandRows;
        std::vector<Band> bands(static_cast<std::size_t>(bandCount));
        std::atomic<int> next{0};
        const auto work = [&] {
            for (int b = next++; b < bandCount; b = next++) {
                const int first = b * kBandRows;
                try {
                    DeflateBand(pixels, width, first, std::min(kBandRows, height - first), b == bandCount - 1,
                                options.alpha, bands[static_cast<std::size_t>(b)]);
                } catch (const std::bad_alloc&) {
                    // the band stays not ok
                }
            }
        };
        const unsigned cores = options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::thread> helpers;
        try {
            for (unsigned t = 1; t < std::min<unsigned>(cores, static_cast<unsigned>(bandCount)); ++t)
                helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // fewer helpers: the bands are shared by those there are
        }
        work();
        for (std::thread& helper : helpers) helper.join();

        std::size_t deflatedSize = 0;
        for (const Band& band : bands) {
            if (!band.ok) return {};
            deflatedSize += band.deflated.size();
        }
        // zlib stream: header (32 K window, fastest), the segments, the Adler-32 of it all.
        std::vector<unsigned char> stream;
        stream.reserve(deflatedSize + 6);
        stream.push_back(0x78);
        stream.push_back(0x01);
        uLong adler = 1;
        for (const Band& band : bands) {
            stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
            adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawSize));
        }
        for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(static_cast<unsigned char>(adler >> shift));
        bands.clear();

        std::string file;
        file.reserve(stream.size() + stream.size() / kLargestIdat * 12 + 64);
        file.append("\x89PNG\r\n\x1a\n", 8);
        std::array<unsigned char, 13> header{};
        for (int i = 0; i < 4; ++i) {
            header[static_cast<std::size_t>(i)] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
            header[static_cast<std::size_t>(4 + i)] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
        }
        header[8] = 8;                        // bits per sample
        header[9] = options.alpha ? 6 : 2;    // RGBA or RGB
        PutChunk(file, "IHDR", header.data(), header.size());
        for (std::size_t at = 0; at < stream.size(); at += kLargestIdat)
            PutChunk(file, "IDAT", stream.data() + at, std::min(kLargestIdat, stream.size() - at));
        PutChunk(file, "IEND", nullptr, 0);
        return file;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace pigmora
