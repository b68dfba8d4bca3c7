#include "app/tools/PngBandWriter.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>  // isal_adler32
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__) && defined(__x86_64__)
#include "app/tools/PaethSse2.h"  // brings emmintrin.h
#endif

namespace pigmora {

namespace {

// Rows per band: enough that the dictionary reset between bands costs nothing you
// can see, few enough that every core gets several bands.
constexpr int kBandRows = 32;
// Filtered screen pictures are mostly runs: zlib's run-length matching packs a real
// screenshot about 12% smaller than ISA-L's fast levels and 5 to 8% smaller than
// libdeflate's (which cannot end a segment without ending the stream anyway), at
// several times ISA-L's time.
constexpr int kLevel = 6;
constexpr int kStrategy = Z_RLE;
// Zero bytes before each row buffer, so the filters read the pixel left of the
// first one as zero without a test.
constexpr std::size_t kRowLead = 16;

enum Filter : unsigned char { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };
constexpr int kFilterCount = 5;

std::uint32_t Crc32(const unsigned char* data, std::size_t size)
{
    return crc32_gzip_refl(0, data, size);
}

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
    PutBigEndian(out, Crc32(reinterpret_cast<const unsigned char*>(out.data() + typeAt), size + 4));
}

// The row's bytes as the file holds them: R G B (A).
void UnpackRow(const std::uint32_t* pixels, int width, bool alpha, unsigned char* out)
{
    if (alpha) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[x];
            out[0] = static_cast<unsigned char>(p >> 16);
            out[1] = static_cast<unsigned char>(p >> 8);
            out[2] = static_cast<unsigned char>(p);
            out[3] = static_cast<unsigned char>(p >> 24);
            out += 4;
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = pixels[x];
        out[0] = static_cast<unsigned char>(p >> 16);
        out[1] = static_cast<unsigned char>(p >> 8);
        out[2] = static_cast<unsigned char>(p);
        out += 3;
    }
}

inline int Paeth(int a, int b, int c)
{
    // |p - a|, |p - b|, |p - c| for p = a + b - c, without forming p.
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// A filtered byte's weight in the choice: its distance from zero as a signed value.
inline unsigned Cost(unsigned char value) { return value < 128 ? value : 256u - value; }

// Writes the row through all five filters into out[f] and returns each one's cost:
// a is the byte one pixel to the left, b the one above, c the one above that on the
// left. `row` and `above` have `step` zero bytes before them.
std::array<std::uint64_t, kFilterCount> FilterAll(const unsigned char* row, const unsigned char* above,
                                                  std::size_t size, std::size_t step,
                                                  const std::array<unsigned char*, kFilterCount>& out)
{
    std::array<std::uint64_t, kFilterCount> sums{};
    std::size_t i = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    // Sixteen bytes at a time; each filter's bytes depend on the source only, so
    // there is no chain from one pixel to the next. Paeth needs 16-bit lanes.
    const __m128i zero = _mm_setzero_si128();
    __m128i total[kFilterCount] = {zero, zero, zero, zero, zero};
    const auto cost = [&zero](__m128i v) { return _mm_sad_epu8(_mm_min_epu8(v, _mm_sub_epi8(zero, v)), zero); };
    for (; i + 16 <= size; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i - step));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i - step));
        // floor((a + b) / 2): the rounded-up mean less the carry of the odd sums.
        const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
        const __m128i paeth = _mm_packus_epi16(
            PaethPredictSse2(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero)),
            PaethPredictSse2(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero)));
        const __m128i filtered[kFilterCount] = {x, _mm_sub_epi8(x, a), _mm_sub_epi8(x, b), _mm_sub_epi8(x, mean),
                                                _mm_sub_epi8(x, paeth)};
        for (int f = 0; f < kFilterCount; ++f) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out[static_cast<std::size_t>(f)] + i), filtered[f]);
            total[f] = _mm_add_epi64(total[f], cost(filtered[f]));
        }
    }
    for (int f = 0; f < kFilterCount; ++f)
        sums[static_cast<std::size_t>(f)] = static_cast<std::uint64_t>(_mm_cvtsi128_si64(total[f])) +
                                            static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(total[f], total[f])));
#endif
    for (; i < size; ++i) {
        const int a = row[i - step], b = above[i], c = above[i - step], x = row[i];
        const unsigned char filtered[kFilterCount] = {
            static_cast<unsigned char>(x), static_cast<unsigned char>(x - a), static_cast<unsigned char>(x - b),
            static_cast<unsigned char>(x - (a + b) / 2), static_cast<unsigned char>(x - Paeth(a, b, c))};
        for (std::size_t f = 0; f < kFilterCount; ++f) {
            out[f][i] = filtered[f];
            sums[f] += Cost(filtered[f]);
        }
    }
    return sums;
}

// A band's part of the file: one IDAT chunk, whole with its checksum, holding the
// band's segment of the zlib stream.
struct Band {
    std::string chunk;
    std::uint32_t adler = 1;
    std::size_t rawSize = 0;
    bool ok = false;
};

// What one thread needs for its bands, made once and kept from band to band (fresh
// pages cost a fault each, more than the work on them).
struct Workspace {
    Workspace(std::size_t width, std::size_t rowSize, std::size_t rows)
        : filtered(new unsigned char[(rowSize + 1) * rows]),
          scratch(new unsigned char[(kRowLead + rowSize) * 2 + rowSize * kFilterCount]),
          rowWords(new std::uint32_t[width]),
          deflatedSize(DeflatedBound((rowSize + 1) * rows)),
          deflated(new unsigned char[deflatedSize])
    {
        if (deflateInit2(&deflater, kLevel, Z_DEFLATED, -15, 8, kStrategy) != Z_OK) throw std::bad_alloc();
    }
    ~Workspace() { deflateEnd(&deflater); }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    // Stored blocks at the worst: five bytes per 64 KB, and room for the block ends.
    static std::size_t DeflatedBound(std::size_t raw) { return raw + raw / 8 + 1024; }

    std::unique_ptr<unsigned char[]> filtered;
    std::unique_ptr<unsigned char[]> scratch;
    std::unique_ptr<std::uint32_t[]> rowWords;  // a row's pixels, transformed
    std::size_t deflatedSize;
    std::unique_ptr<unsigned char[]> deflated;
    z_stream deflater{};
};

// One band as raw deflate data that ends on a byte boundary (the last band ends the
// stream), in an IDAT chunk of its own. The row above the band is its first row's Up
// reference, as in the file.
void DeflateBand(const std::uint32_t* pixels, int width, int firstRow, int rows, bool last, const PngBandOptions& options,
                 Workspace& space, Band& band)
{
    const bool alpha = options.alpha;
    const auto unpack = [&](int row, unsigned char* out) {
        const std::uint32_t* from = pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        if (options.transform) {
            std::memcpy(space.rowWords.get(), from, static_cast<std::size_t>(width) * 4);
            options.transform(space.rowWords.get(), static_cast<std::size_t>(width));
            from = space.rowWords.get();
        }
        UnpackRow(from, width, alpha, out);
    };
    const std::size_t pixelBytes = alpha ? 4 : 3;
    const std::size_t rowSize = static_cast<std::size_t>(width) * pixelBytes;
    const std::size_t stride = kRowLead + rowSize;
    unsigned char* filtered = space.filtered.get();
    // Two source rows and the five filtered versions of the current one.
    unsigned char* above = space.scratch.get() + kRowLead;
    unsigned char* current = above + stride;
    std::memset(above - kRowLead, 0, kRowLead);
    std::memset(current - kRowLead, 0, kRowLead);
    std::array<unsigned char*, kFilterCount> candidates{};
    for (std::size_t f = 0; f < kFilterCount; ++f) candidates[f] = space.scratch.get() + stride * 2 + rowSize * f;
    if (firstRow > 0)
        unpack(firstRow - 1, above);
    else
        std::memset(above, 0, rowSize);
    for (int r = 0; r < rows; ++r) {
        unpack(firstRow + r, current);
        // The filter whose bytes have the smallest sum taken as signed values: the
        // usual guess at what deflates best, which photographs need (Paeth) as much
        // as flat screen areas (Sub, Up).
        const auto sums = FilterAll(current, above, rowSize, pixelBytes, candidates);
        const auto best = static_cast<std::size_t>(std::min_element(sums.begin(), sums.end()) - sums.begin());
        unsigned char* out = filtered + (rowSize + 1) * static_cast<std::size_t>(r);
        out[0] = static_cast<unsigned char>(best);
        std::memcpy(out + 1, candidates[best], rowSize);
        std::swap(above, current);
    }
    band.rawSize = (rowSize + 1) * static_cast<std::size_t>(rows);
    band.adler = isal_adler32(1, filtered, band.rawSize);

    z_stream& stream = space.deflater;
    if (deflateReset(&stream) != Z_OK) return;
    stream.next_in = filtered;
    stream.avail_in = static_cast<uInt>(band.rawSize);
    stream.next_out = space.deflated.get();
    stream.avail_out = static_cast<uInt>(Workspace::DeflatedBound(band.rawSize));
    // A band before the last ends with an empty stored block, so the next band starts
    // on a byte boundary; the last one ends the stream.
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    if ((last ? result != Z_STREAM_END : result != Z_OK) || stream.avail_in != 0) return;
    band.chunk.reserve(stream.total_out + 12);
    PutChunk(band.chunk, "IDAT", space.deflated.get(), stream.total_out);
    band.ok = true;
}

}  // namespace

bool WritePngInBands(const std::uint32_t* pixels, int width, int height, const PngBandOptions& options,
                     const std::function<void(std::string_view piece)>& put)
{
    // PNG sizes are at most 2^31 - 1; a band's bytes must fit one deflate call.
    const std::uint64_t rowBytes = static_cast<std::uint64_t>(width) * (options.alpha ? 4 : 3) + 1;
    if (width <= 0 || height <= 0 || rowBytes * kBandRows > 0x7FFFFFFFu) return false;
    try {
        const int bandCount = (height + kBandRows - 1) / kBandRows;
        std::vector<Band> bands(static_cast<std::size_t>(bandCount));
        std::atomic<int> next{0};
        const std::size_t rowSize = static_cast<std::size_t>(rowBytes) - 1;
        const auto work = [&] {
            try {
                Workspace space(static_cast<std::size_t>(width), rowSize, static_cast<std::size_t>(std::min(kBandRows, height)));
                for (int b = next++; b < bandCount; b = next++) {
                    const int first = b * kBandRows;
                    const int rows = std::min(kBandRows, height - first);
                    if (options.rowsReady != nullptr) {
                        int ready = options.rowsReady->load(std::memory_order_acquire);
                        while (ready >= 0 && ready < first + rows) {
                            options.rowsReady->wait(ready, std::memory_order_acquire);
                            ready = options.rowsReady->load(std::memory_order_acquire);
                        }
                        if (ready < 0) return;  // abandoned: the bands left stay not ok
                    }
                    DeflateBand(pixels, width, first, rows, b == bandCount - 1, options, space,
                                bands[static_cast<std::size_t>(b)]);
                }
            } catch (const std::bad_alloc&) {
                // the bands left stay not ok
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

        uLong adler = 1;
        for (const Band& band : bands) {
            if (!band.ok) return false;
            adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawSize));
        }
        std::string head("\x89PNG\r\n\x1a\n", 8);
        std::array<unsigned char, 13> header{};
        for (int i = 0; i < 4; ++i) {
            header[static_cast<std::size_t>(i)] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
            header[static_cast<std::size_t>(4 + i)] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
        }
        header[8] = 8;                        // bits per sample
        header[9] = options.alpha ? 6 : 2;    // RGBA or RGB
        PutChunk(head, "IHDR", header.data(), header.size());
        // The zlib stream, cut into IDAT chunks where it suits: its header (32 K window,
        // fastest), the bands' segments, and the Adler-32 of all the rows.
        const unsigned char zlibHeader[2] = {0x78, 0x01};
        PutChunk(head, "IDAT", zlibHeader, sizeof zlibHeader);
        std::string tail;
        unsigned char trailer[4];
        for (int i = 0; i < 4; ++i) trailer[i] = static_cast<unsigned char>(adler >> (24 - 8 * i));
        PutChunk(tail, "IDAT", trailer, sizeof trailer);
        PutChunk(tail, "IEND", nullptr, 0);

        put(head);
        for (Band& band : bands) {
            put(band.chunk);
            std::string().swap(band.chunk);
        }
        put(tail);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::string EncodePngInBands(const std::uint32_t* pixels, int width, int height, const PngBandOptions& options)
{
    try {
        std::string file;
        if (!WritePngInBands(pixels, width, height, options, [&file](std::string_view piece) { file += piece; }))
            return {};
        return file;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace pigmora
