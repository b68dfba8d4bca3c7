#include "app/tools/PngBandWriter.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__) && defined(__x86_64__)
#include "app/tools/PaethSse2.h"  // brings emmintrin.h
#endif
#include "app/platform/PrefaultedMemory.h"
#include "app/tools/DeflateSegment.h"
#include "app/tools/PixelBytesSsse3.h"
#include "core/tools/WorkerThreads.h"

namespace pigmora {

namespace {

// Every band is deflated by ISA-L first: several times faster than zlib and as small
// on photographs. Where that packs a band this tightly (flat areas, text and window
// frames), libdeflate's chained matching finds the longer matches ISA-L's one-entry
// hash misses, up to a sixth smaller on screenshots of windows, and the smaller of the
// two is kept. At level 6 it packs those bands a little tighter than zlib's level 6,
// in a third of the time.
constexpr std::size_t kThoroughFromRatio = 4;
constexpr int kThoroughLevel = 6;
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
    int x = 0;
#if defined(__x86_64__)
    if (HasSsse3()) {
        x = static_cast<int>(WordsToBytesSsse3(reinterpret_cast<const unsigned char*>(pixels),
                                               static_cast<std::size_t>(width), alpha, out));
        out += x * (alpha ? 4 : 3);
    }
#endif
    if (alpha) {
        for (; x < width; ++x) {
            const std::uint32_t p = pixels[x];
            out[0] = static_cast<unsigned char>(p >> 16);
            out[1] = static_cast<unsigned char>(p >> 8);
            out[2] = static_cast<unsigned char>(p);
            out[3] = static_cast<unsigned char>(p >> 24);
            out += 4;
        }
        return;
    }
    for (; x < width; ++x) {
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
// band's segment of the zlib stream. Its bytes wait here only when the band ahead of
// it is not written yet.
struct Band {
    std::string chunk;
    std::uint32_t adler = 1;
    std::size_t rawSize = 0;
    bool done = false;
    bool ok = false;
};

// What one thread needs for its bands, made once and kept from band to band, in one
// block whose pages are there from the start (fresh pages cost a fault each, more
// than the work on them).
struct Workspace {
    Workspace(std::size_t width, std::size_t rowSize, std::size_t rows)
        : deflatedSize(DeflatedBound((rowSize + 1) * rows))
    {
        const std::size_t sizes[] = {(rowSize + 1) * rows, (kRowLead + rowSize) * 2 + rowSize * kFilterCount,
                                     width * 4, deflatedSize, deflatedSize, ISAL_DEF_LVL1_DEFAULT};
        const auto aligned = [](std::size_t bytes) { return (bytes + 63) / 64 * 64; };
        std::size_t total = 0;
        for (const std::size_t bytes : sizes) total += aligned(bytes);
        memory = PrefaultedMemory(total);
        if (memory.data() == nullptr) throw std::bad_alloc();
        unsigned char* at = memory.data();
        unsigned char* buffers[std::size(sizes)];
        for (std::size_t i = 0; i < std::size(sizes); at += aligned(sizes[i]), ++i) buffers[i] = at;
        filtered = buffers[0];
        scratch = buffers[1];
        rowWords = reinterpret_cast<std::uint32_t*>(buffers[2]);
        fast = buffers[3];
        thorough = buffers[4];
        fastLevelBuffer = buffers[5];
        compressor = libdeflate_alloc_compressor(kThoroughLevel);
        if (compressor == nullptr) throw std::bad_alloc();
    }
    ~Workspace() { libdeflate_free_compressor(compressor); }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    // Stored blocks at the worst: five bytes per 64 KB, and room for the block ends.
    static std::size_t DeflatedBound(std::size_t raw) { return raw + raw / 8 + 1024; }

    std::size_t deflatedSize;
    PrefaultedMemory memory;
    unsigned char* filtered = nullptr;
    unsigned char* scratch = nullptr;
    std::uint32_t* rowWords = nullptr;  // a row's pixels, transformed
    unsigned char* fast = nullptr;      // the band by ISA-L
    unsigned char* thorough = nullptr;  // the band by libdeflate
    unsigned char* fastLevelBuffer = nullptr;
    std::string chunk;  // the last band's IDAT chunk
    libdeflate_compressor* compressor = nullptr;
};

// A band's segment of the stream: a band before the last ends with an empty stored
// block, so the next band starts on a byte boundary; the last one ends the stream.
// Both return the segment's size, 0 on a failure.
std::size_t DeflateFast(const unsigned char* raw, std::size_t size, bool last, Workspace& space)
{
    isal_zstream stream;
    isal_deflate_init(&stream);
    stream.level = 1;
    stream.level_buf = space.fastLevelBuffer;
    stream.level_buf_size = ISAL_DEF_LVL1_DEFAULT;
    stream.end_of_stream = last ? 1 : 0;
    stream.flush = last ? NO_FLUSH : SYNC_FLUSH;
    stream.next_in = const_cast<unsigned char*>(raw);
    stream.avail_in = static_cast<std::uint32_t>(size);
    stream.next_out = space.fast;
    stream.avail_out = static_cast<std::uint32_t>(space.deflatedSize);
    if (isal_deflate(&stream) != COMP_OK || stream.avail_in != 0) return 0;
    if (last && stream.internal_state.state != ZSTATE_END) return 0;
    return stream.total_out;
}

std::size_t DeflateThorough(const unsigned char* raw, std::size_t size, bool last, Workspace& space)
{
    const std::size_t whole = libdeflate_deflate_compress(space.compressor, raw, size, space.thorough,
                                                          space.deflatedSize - kDeflateSegmentEndBytes);
    if (whole == 0 || last) return whole;
    return OpenDeflateStream(space.thorough, whole, space.deflatedSize);
}

// Where the rows are: the whole picture, or a ring of rows that the producer fills
// again once they are used.
struct RowSource {
    const std::uint32_t* pixels;
    int width;
    int ringRows;
    const std::uint32_t* Row(int row) const
    {
        return pixels + static_cast<std::size_t>(row % ringRows) * static_cast<std::size_t>(width);
    }
};

// Filters one band's rows into space.filtered. The row above the band is its first
// row's Up reference, as in the file.
void FilterBand(const RowSource& source, int firstRow, int rows, const PngBandOptions& options, Workspace& space,
                Band& band)
{
    const bool alpha = options.alpha;
    const int width = source.width;
    const auto unpack = [&](int row, unsigned char* out) {
        const std::uint32_t* from = source.Row(row);
        if (options.transform) {
            std::memcpy(space.rowWords, from, static_cast<std::size_t>(width) * 4);
            options.transform(space.rowWords, static_cast<std::size_t>(width));
            from = space.rowWords;
        }
        UnpackRow(from, width, alpha, out);
    };
    const std::size_t pixelBytes = alpha ? 4 : 3;
    const std::size_t rowSize = static_cast<std::size_t>(width) * pixelBytes;
    const std::size_t stride = kRowLead + rowSize;
    unsigned char* filtered = space.filtered;
    // Two source rows and the five filtered versions of the current one.
    unsigned char* above = space.scratch + kRowLead;
    unsigned char* current = above + stride;
    std::memset(above - kRowLead, 0, kRowLead);
    std::memset(current - kRowLead, 0, kRowLead);
    std::array<unsigned char*, kFilterCount> candidates{};
    for (std::size_t f = 0; f < kFilterCount; ++f) candidates[f] = space.scratch + stride * 2 + rowSize * f;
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
}

// The filtered band as raw deflate data that ends on a byte boundary (the last band
// ends the stream), in an IDAT chunk of its own in space.chunk.
void DeflateBand(bool last, Workspace& space, Band& band)
{
    const unsigned char* filtered = space.filtered;
    const unsigned char* segment = space.fast;
    std::size_t segmentSize = DeflateFast(filtered, band.rawSize, last, space);
    if (segmentSize == 0 || band.rawSize >= kThoroughFromRatio * segmentSize) {
        const std::size_t thoroughSize = DeflateThorough(filtered, band.rawSize, last, space);
        if (thoroughSize != 0 && (segmentSize == 0 || thoroughSize < segmentSize)) {
            segment = space.thorough;
            segmentSize = thoroughSize;
        }
    }
    if (segmentSize == 0) return;
    space.chunk.clear();
    PutChunk(space.chunk, "IDAT", segment, segmentSize);
    band.ok = true;
}

}  // namespace

bool WritePngInBands(const std::uint32_t* pixels, int width, int height, const PngBandOptions& options,
                     const std::function<void(std::string_view piece)>& put)
{
    // PNG sizes are at most 2^31 - 1; a band's bytes must fit one deflate call.
    const std::uint64_t rowBytes = static_cast<std::uint64_t>(width) * (options.alpha ? 4 : 3) + 1;
    if (width <= 0 || height <= 0 || rowBytes * kPngBandRows > 0x7FFFFFFFu) return false;
    // However the writing ends, the producer of a ring must not wait for it.
    struct ReleaseAll {
        std::atomic<int>* rowsReleased;
        ~ReleaseAll()
        {
            if (rowsReleased == nullptr) return;
            rowsReleased->store(std::numeric_limits<int>::max(), std::memory_order_release);
            rowsReleased->notify_all();
        }
    } releaseAll{options.rowsReleased};
    if (options.ringRows != 0 && options.ringRows < std::min(height, kPngBandRows + 1)) return false;
    try {
        const int bandCount = (height + kPngBandRows - 1) / kPngBandRows;
        std::vector<Band> bands(static_cast<std::size_t>(bandCount));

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
        put(head);

        // Each band goes to the file as soon as those above it are there, so the writing
        // runs alongside the compressing; a band done early waits in its Band.
        // The strings of bands that waited are kept once written, their memory ready for
        // the next band that waits.
        std::mutex putting;
        std::size_t nextToPut = 0;
        bool failed = false;
        std::vector<std::string> spareChunks;
        const auto handOver = [&](std::size_t b, std::string& chunk) {
            const std::lock_guard<std::mutex> lock(putting);
            try {
                bands[b].done = true;
                if (b != nextToPut) {
                    if (bands[b].ok) {
                        bands[b].chunk.swap(chunk);
                        if (!spareChunks.empty()) {
                            chunk.swap(spareChunks.back());
                            spareChunks.pop_back();
                        }
                    }
                    return;
                }
                failed = failed || !bands[b].ok;
                if (!failed) put(chunk);
                for (++nextToPut; nextToPut < bands.size() && bands[nextToPut].done; ++nextToPut) {
                    Band& waiting = bands[nextToPut];
                    failed = failed || !waiting.ok;
                    if (!failed) put(waiting.chunk);
                    waiting.chunk.clear();
                    spareChunks.push_back(std::move(waiting.chunk));
                }
            } catch (...) {
                failed = true;  // no memory for the band, or `put` gave up
            }
        };

        // The producer of a ring may write over the rows above the lowest band not yet
        // filtered, but for the last row before it: that band's Up reference.
        std::mutex releasing;
        std::vector<char> filteredBands(bands.size(), 0);
        int bandsAbove = 0;
        const auto release = [&](std::size_t b) {
            if (options.rowsReleased == nullptr) return;
            const std::lock_guard<std::mutex> lock(releasing);
            filteredBands[b] = 1;
            while (bandsAbove < bandCount && filteredBands[static_cast<std::size_t>(bandsAbove)] != 0) ++bandsAbove;
            options.rowsReleased->store(bandsAbove == bandCount ? height : std::max(0, bandsAbove * kPngBandRows - 1),
                                        std::memory_order_release);
            options.rowsReleased->notify_all();
        };

        const RowSource source{pixels, width, options.ringRows > 0 ? options.ringRows : height};
        std::atomic<int> next{0};
        const std::size_t rowSize = static_cast<std::size_t>(rowBytes) - 1;
        const auto work = [&] {
            try {
                Workspace space(static_cast<std::size_t>(width), rowSize, static_cast<std::size_t>(std::min(kPngBandRows, height)));
                for (int b = next++; b < bandCount; b = next++) {
                    const int first = b * kPngBandRows;
                    const int rows = std::min(kPngBandRows, height - first);
                    if (options.rowsReady != nullptr) {
                        int ready = options.rowsReady->load(std::memory_order_acquire);
                        while (ready >= 0 && ready < first + rows) {
                            options.rowsReady->wait(ready, std::memory_order_acquire);
                            ready = options.rowsReady->load(std::memory_order_acquire);
                        }
                        if (ready < 0) return;  // abandoned: the bands left are never written
                    }
                    const auto index = static_cast<std::size_t>(b);
                    FilterBand(source, first, rows, options, space, bands[index]);
                    release(index);
                    DeflateBand(b == bandCount - 1, space, bands[index]);
                    handOver(index, space.chunk);
                }
            } catch (const std::bad_alloc&) {
                // the band taken and those after it are never written
            }
        };
        const unsigned cores = WorkerThreads(options.threads);
        std::vector<std::thread> helpers;
        try {
            for (unsigned t = 1; t < std::min<unsigned>(cores, static_cast<unsigned>(bandCount)); ++t)
                helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // fewer helpers: the bands are shared by those there are
        }
        work();
        for (std::thread& helper : helpers) helper.join();
        if (failed || nextToPut != bands.size()) return false;

        uLong adler = 1;
        for (const Band& band : bands) adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawSize));
        std::string tail;
        unsigned char trailer[4];
        for (int i = 0; i < 4; ++i) trailer[i] = static_cast<unsigned char>(adler >> (24 - 8 * i));
        PutChunk(tail, "IDAT", trailer, sizeof trailer);
        PutChunk(tail, "IEND", nullptr, 0);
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
