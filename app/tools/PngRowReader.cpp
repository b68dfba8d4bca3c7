#include "app/tools/PngRowReader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <png.h>

#if defined(__SSE2__) && defined(__x86_64__)
#include "app/tools/PaethSse2.h"  // brings emmintrin.h
#endif

#include "app/platform/PrefaultedMemory.h"
#include "app/tools/PixelBytesSsse3.h"
#include "core/text/SafeFile.h"

namespace pigmora {

namespace {

// Deflate turns at most about 1032 bytes into one (a run of one byte value);
// a little more allows for the smallest files' own overhead.
constexpr std::uint64_t kMostInflatedPerByte = 1100;

// Limits for libpng. Text, colour profiles and unknown chunks of a real picture
// stay far below these.
constexpr png_alloc_size_t kLargestChunk = 8 << 20;
constexpr png_uint_32 kMostAncillaryChunks = 1000;
constexpr png_uint_32 kWidestPicture = 1000000;  // libpng's usual limit, also for height

// Walks the chunk headers: true when every chunk up to the end chunk lies inside the
// file. libpng allocates (and clears) a text chunk's claimed length before reading
// it, whatever its limits say, so a 150-byte file claiming a 1.7 GB chunk must be
// refused before libpng sees it; a cut file is found here too.
bool ChunksFitInFile(int fd, std::uint64_t fileSize)
{
    std::uint64_t at = 8;  // behind the signature
    for (;;) {
        unsigned char header[8];
        if (at + 8 > fileSize || ::pread(fd, header, 8, static_cast<off_t>(at)) != 8) return false;
        const std::uint64_t length = std::uint64_t{header[0]} << 24 | std::uint64_t{header[1]} << 16 |
                                     std::uint64_t{header[2]} << 8 | header[3];
        at += 8 + length + 4;  // header, data, checksum
        if (at > fileSize) return false;
        if (std::memcmp(header + 4, "IEND", 4) == 0) return true;
    }
}

std::uint32_t BigEndian(const unsigned char* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// One step of ISA-L's inflate: false for broken data, a preset dictionary (which PNG
// forbids) and a step that moved nothing, so no loop can spin.
bool Inflate(inflate_state& inflater)
{
    const std::uint32_t in = inflater.avail_in, out = inflater.avail_out;
    const int result = isal_inflate(&inflater);
    if (result != ISAL_DECOMP_OK && result != ISAL_END_INPUT && result != ISAL_OUT_OVERFLOW) return false;
    return inflater.block_state == ISAL_BLOCK_FINISH || inflater.avail_in != in || inflater.avail_out != out;
}

// Spare bytes after a band of rows, and after the row kept from the band before: the
// SSE2 code reads a pixel as four bytes, one past the end of a row of three-byte pixels.
constexpr std::size_t kReadPast = 16;
// What a damaged image data chunk is reported as, in libpng's words.
constexpr const char* kDamagedImageData = "IDAT: CRC error";

#if defined(__SSE2__) && defined(__x86_64__)
// A pixel's three or four bytes side by side in 16-bit lanes, as libpng's SSE2 code
// has them. Loading reads four bytes: one past a three-byte pixel.
__m128i LoadPixelSse2(const unsigned char* at)
{
    std::int32_t word;
    std::memcpy(&word, at, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), _mm_setzero_si128());
}

// Stores `step` bytes, never the next pixel's. The pixel size is a template argument
// so that the store is one move, not a call.
template <std::size_t step>
void StorePixelSse2(unsigned char* at, __m128i pixel)
{
    const std::int32_t word = _mm_cvtsi128_si32(_mm_packus_epi16(pixel, _mm_setzero_si128()));
    std::memcpy(at, &word, step);
}

// What Average or Paeth adds to a byte, from the unfiltered pixels to the left (a),
// above (b) and above-left (c).
template <bool kPaeth>
__m128i PredictSse2(__m128i a, __m128i b, __m128i c)
{
    if constexpr (kPaeth) {
        return PaethPredictSse2(a, b, c);
    } else {
        return _mm_srli_epi16(_mm_add_epi16(a, b), 1);
    }
}

// Average and Paeth chain each pixel to the one before it, so they go a pixel at a
// time. Reads up to one byte past the row, which the buffers allow for.
template <bool kPaeth, std::size_t step>
void UnfilterChainedSse2(unsigned char* row, const unsigned char* above, std::size_t size)
{
    const __m128i low = _mm_set1_epi16(0xFF);
    __m128i a = _mm_setzero_si128(), c = a;  // the unfiltered pixel to the left, and the one above it
    for (std::size_t i = 0; i < size; i += step) {
        const __m128i b = LoadPixelSse2(above + i);
        a = _mm_and_si128(_mm_add_epi16(LoadPixelSse2(row + i), PredictSse2<kPaeth>(a, b, c)), low);
        StorePixelSse2<step>(row + i, a);
        c = b;
    }
}

// Two rows whose filters both chain pixels (Average or Paeth), the second a pixel
// behind the first: the lower row's pixel needs only the upper row's pixel above it,
// done the step before, so the two chains run side by side in the processor instead
// of one after the other.
template <std::size_t step, bool kPaeth1, bool kPaeth2>
void UnfilterChainedPairSse2(unsigned char* row1, unsigned char* row2, const unsigned char* above, std::size_t size)
{
    const __m128i low = _mm_set1_epi16(0xFF);
    // a: the unfiltered pixel to the left in each row, c: the one above that.
    __m128i a1 = _mm_setzero_si128(), c1 = a1, a2 = a1, c2 = a1;
    for (std::size_t i = 0; i <= size; i += step) {
        const __m128i b2 = a1;  // the upper row's pixel at i - step, above the lower row's
        if (i < size) {
            const __m128i b1 = LoadPixelSse2(above + i);
            a1 = _mm_and_si128(_mm_add_epi16(LoadPixelSse2(row1 + i), PredictSse2<kPaeth1>(a1, b1, c1)), low);
            StorePixelSse2<step>(row1 + i, a1);
            c1 = b1;
        }
        if (i >= step) {
            a2 = _mm_and_si128(_mm_add_epi16(LoadPixelSse2(row2 + i - step), PredictSse2<kPaeth2>(a2, b2, c2)), low);
            StorePixelSse2<step>(row2 + i - step, a2);
            c2 = b2;
        }
    }
}

using PairUnfilter = void (*)(unsigned char*, unsigned char*, const unsigned char*, std::size_t);

// The pair kernel for two filters (Average 3 or Paeth 4) and a pixel of three or four
// bytes; null when a filter does not chain.
PairUnfilter ChainedPair(unsigned char filter1, unsigned char filter2, std::size_t step)
{
    if ((filter1 != 3 && filter1 != 4) || (filter2 != 3 && filter2 != 4) || (step != 3 && step != 4)) return nullptr;
    static constexpr PairUnfilter kKernels[2][2][2] = {
        {{UnfilterChainedPairSse2<3, false, false>, UnfilterChainedPairSse2<3, false, true>},
         {UnfilterChainedPairSse2<3, true, false>, UnfilterChainedPairSse2<3, true, true>}},
        {{UnfilterChainedPairSse2<4, false, false>, UnfilterChainedPairSse2<4, false, true>},
         {UnfilterChainedPairSse2<4, true, false>, UnfilterChainedPairSse2<4, true, true>}}};
    return kKernels[step == 4][filter1 == 4][filter2 == 4];
}
#endif

// Undoes the row's filter in place; `above` is all zeros for the first row. Nothing
// before either row is read: the pixel left of the first one counts as zero.
bool Unfilter(unsigned char filter, unsigned char* row, const unsigned char* above, std::size_t size, std::size_t step)
{
    const std::size_t first = std::min(step, size);  // the first pixel's bytes
    switch (filter) {
    case 0: return true;
    case 1:
        for (std::size_t i = step; i < size; ++i) row[i] = static_cast<unsigned char>(row[i] + row[i - step]);
        return true;
    case 2:
        for (std::size_t i = 0; i < size; ++i) row[i] = static_cast<unsigned char>(row[i] + above[i]);
        return true;
    case 3:
#if defined(__SSE2__) && defined(__x86_64__)
        if (step == 3 || step == 4) {
            (step == 3 ? UnfilterChainedSse2<false, 3> : UnfilterChainedSse2<false, 4>)(row, above, size);
            return true;
        }
#endif
        for (std::size_t i = 0; i < first; ++i) row[i] = static_cast<unsigned char>(row[i] + (above[i] >> 1));
        for (std::size_t i = first; i < size; ++i)
            row[i] = static_cast<unsigned char>(row[i] + ((row[i - step] + above[i]) >> 1));
        return true;
    case 4:
#if defined(__SSE2__) && defined(__x86_64__)
        if (step == 3 || step == 4) {
            (step == 3 ? UnfilterChainedSse2<true, 3> : UnfilterChainedSse2<true, 4>)(row, above, size);
            return true;
        }
#endif
        // With nothing to the left, Paeth predicts the byte above.
        for (std::size_t i = 0; i < first; ++i) row[i] = static_cast<unsigned char>(row[i] + above[i]);
        for (std::size_t i = first; i < size; ++i) {
            const int a = row[i - step], b = above[i], c = above[i - step];
            const int pa = b > c ? b - c : c - b, pb = a > c ? a - c : c - a;
            const int pc = a + b - 2 * c < 0 ? 2 * c - a - b : a + b - 2 * c;
            row[i] = static_cast<unsigned char>(row[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
        }
        return true;
    default: return false;
    }
}

}  // namespace

// libpng reports a fatal error by calling the error function, which must not
// return: it jumps back to the setjmp in the method that called into libpng. Only
// plain C data lives between the two, so nothing is skipped that needed destroying.
struct PngRowReader::State {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::jmp_buf jump{};
    std::FILE* file = nullptr;
    std::uint64_t fileSize = 0;
    std::uint64_t memoryLimit = kDefaultMemoryLimit;
    bool started = false;
    int pass = 0;
    int rowsReadInPass = 0;
    std::uint64_t pixelsRead = 0;
    Status failure = Status::Ready;
    std::string message;

    // The quick path for 8-bit RGB and RGBA without interlace, the kind of every
    // screen picture: libpng reads the header, ISA-L inflates the image data (several
    // times faster than zlib), and the rows are unfiltered here.
    png_byte fileBitDepth = 0;
    png_byte fileColorType = 0;
    bool quick = false;
    const unsigned char* mapped = nullptr;  // the whole file, read where the system keeps it
    std::vector<std::pair<const unsigned char*, std::uint32_t>> imageData;  // each IDAT's data, in order
    std::size_t nextData = 0;
    std::unique_ptr<inflate_state> inflater;
    PrefaultedMemory filtered;  // a band of rows as inflated, each with its filter byte
    std::vector<unsigned char> lastRow;  // the band before's last row, unfiltered
    std::size_t pixelBytes = 0;

    [[noreturn]] static void Error(png_structp png, png_const_charp text)
    {
        State& state = *static_cast<State*>(png_get_error_ptr(png));
        state.message = text;
        state.failure = Status::Damaged;
        std::longjmp(state.jump, 1);
    }
    // Warnings (a wrong checksum of an ancillary chunk, unknown text) leave the picture whole.
    static void Warning(png_structp, png_const_charp) {}

    // The checksum covers the chunk's type too, the four bytes before its data.
    static bool ImageDataSound(const unsigned char* data, std::uint32_t length)
    {
        return crc32_gzip_refl(0, data - 4, std::uint64_t{length} + 4) == BigEndian(data + length);
    }

    // Puts the next IDAT's data before the inflater when it has used up the last. A
    // chunk's checksum is tested before any of its bytes are used, as libpng does.
    enum class Feed { More, NoneLeft, BadChecksum };
    friend Feed FeedImageData(State& s)
    {
        while (s.inflater->avail_in == 0) {
            if (s.nextData == s.imageData.size()) return Feed::NoneLeft;
            const auto [data, length] = s.imageData[s.nextData++];
            if (!ImageDataSound(data, length)) return Feed::BadChecksum;
            s.inflater->next_in = const_cast<unsigned char*>(data);
            s.inflater->avail_in = length;
        }
        return Feed::More;
    }

    Status Fail(Status status, std::string text)
    {
        message = std::move(text);
        return failure = status;
    }
};

PngRowReader::PngRowReader() : state_(std::make_unique<State>()) {}

PngRowReader::~PngRowReader()
{
    if (state_->mapped != nullptr) ::munmap(const_cast<unsigned char*>(state_->mapped), state_->fileSize);
    if (state_->png != nullptr) png_destroy_read_struct(&state_->png, &state_->info, nullptr);
    if (state_->file != nullptr) std::fclose(state_->file);
}

void PngRowReader::SetMemoryLimit(std::uint64_t bytes) { state_->memoryLimit = bytes; }

PngRowReader::Status PngRowReader::Open(const std::string& path)
{
    State& s = *state_;
    if (s.file != nullptr) return Status::Failed;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return s.Fail(Status::Failed, SystemErrorText(errno));
    struct stat info {};
    unsigned char signature[8] = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::pread(fd, signature, 8, 0) != 8 ||
        png_sig_cmp(signature, 0, 8) != 0) {
        ::close(fd);
        return Status::NotPng;
    }
    s.fileSize = static_cast<std::uint64_t>(info.st_size);
    if (!ChunksFitInFile(fd, s.fileSize)) {
        ::close(fd);
        return s.Fail(Status::Damaged, "the file ends inside a chunk, or before its end chunk");
    }
    s.file = ::fdopen(fd, "rb");
    if (s.file == nullptr) {
        ::close(fd);
        return s.Fail(Status::Failed, SystemErrorText(errno));
    }

    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, &State::Error, &State::Warning);
    if (s.png == nullptr) return s.Fail(Status::OutOfMemory, "no memory for libpng");
    s.info = png_create_info_struct(s.png);
    if (s.info == nullptr) return s.Fail(Status::OutOfMemory, "no memory for libpng");
    if (setjmp(s.jump) != 0) return s.failure;
    png_set_user_limits(s.png, kWidestPicture, kWidestPicture);
    png_set_chunk_malloc_max(s.png, kLargestChunk);
    png_set_chunk_cache_max(s.png, kMostAncillaryChunks);
    png_init_io(s.png, s.file);
    png_read_info(s.png, s.info);

    const std::uint64_t width = png_get_image_width(s.png, s.info);
    const std::uint64_t height = png_get_image_height(s.png, s.info);
    const std::uint64_t bits = std::uint64_t{png_get_bit_depth(s.png, s.info)} * png_get_channels(s.png, s.info);
    const std::uint64_t inflated = height * (1 + (width * bits + 7) / 8);  // a filter byte leads each row
    if (inflated / kMostInflatedPerByte > s.fileSize)
        return s.Fail(Status::Damaged, "the header claims " + std::to_string(width) + " x " + std::to_string(height) +
                                           " pixels, more than a file of " + std::to_string(s.fileSize) +
                                           " bytes can hold");
    if (width * height * 4 > s.memoryLimit)
        return s.Fail(Status::OutOfMemory, std::to_string(width) + " x " + std::to_string(height) + " pixels");

    // The kind as the file holds it: the transforms below change what libpng reports.
    s.fileBitDepth = png_get_bit_depth(s.png, s.info);
    s.fileColorType = png_get_color_type(s.png, s.info);
    // Every kind of pixel comes out as 8-bit blue, green, red, alpha.
    png_set_expand(s.png);  // palette to RGB, small grey to 8 bits, transparency to alpha
    png_set_scale_16(s.png);
    png_set_gray_to_rgb(s.png);
    png_set_bgr(s.png);
    png_set_filler(s.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);
    if (png_get_rowbytes(s.png, s.info) != width * 4)
        return s.Fail(Status::Damaged, "unexpected pixel layout");
    if (const Status quick = StartQuickPath(); quick != Status::Ready) return quick;
    s.started = true;
    return Status::Ready;
}

PngRowReader::Status PngRowReader::StartQuickPath()
{
    State& s = *state_;
    const png_byte type = s.fileColorType;
    if (s.fileBitDepth != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA) ||
        png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE || png_get_valid(s.png, s.info, PNG_INFO_tRNS) != 0)
        return Status::Ready;  // libpng reads the rows
    // The image data: IDAT chunks one after another, each checksum tested as the chunk
    // comes to be inflated. Anything else is left to libpng and its messages. The
    // chunks were found inside the file when it was opened. The file is mapped with
    // its pages, so reading it costs no fault per page.
    void* mapping = ::mmap(nullptr, s.fileSize, PROT_READ, MAP_PRIVATE | MAP_POPULATE, ::fileno(s.file), 0);
    if (mapping == MAP_FAILED) return Status::Ready;
    s.mapped = static_cast<const unsigned char*>(mapping);
    for (std::uint64_t at = 8; at + 12 <= s.fileSize;) {
        const unsigned char* chunk = s.mapped + at;
        const std::uint32_t length = BigEndian(chunk);
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) {
            s.imageData.emplace_back(chunk + 8, length);
        } else if (!s.imageData.empty() || std::memcmp(chunk + 4, "IEND", 4) == 0) {
            break;
        }
        at += 8 + std::uint64_t{length} + 4;
    }
    if (s.imageData.empty()) return Status::Ready;
    s.inflater = std::make_unique<inflate_state>();
    isal_inflate_init(s.inflater.get());
    s.inflater->crc_flag = ISAL_ZLIB;
    s.pixelBytes = type == PNG_COLOR_TYPE_RGB ? 3 : 4;
    const std::size_t rowSize = png_get_image_width(s.png, s.info) * s.pixelBytes;
    s.lastRow.assign(rowSize + kReadPast, 0);  // zeros above the first row
    s.quick = true;
    return Status::Ready;
}

PngRowReader::Status PngRowReader::ReadRowsQuickly(unsigned char* const* rows, int count)
{
    State& s = *state_;
    const std::size_t width = png_get_image_width(s.png, s.info);
    const std::size_t rowSize = width * s.pixelBytes;
    const std::size_t bandSize = (rowSize + 1) * static_cast<std::size_t>(count);
    if (s.filtered.size() < bandSize + kReadPast) {
        s.filtered = PrefaultedMemory(bandSize + kReadPast);
        if (s.filtered.data() == nullptr) return s.Fail(Status::OutOfMemory, "no memory for a band of rows");
    }
    inflate_state& inflater = *s.inflater;
    inflater.next_out = s.filtered.data();
    inflater.avail_out = static_cast<std::uint32_t>(bandSize);
    while (inflater.avail_out > 0) {
        // With the data used up, the inflater may still hold the last bits it read.
        const State::Feed fed = FeedImageData(s);
        if (fed == State::Feed::BadChecksum) return s.Fail(Status::Damaged, kDamagedImageData);
        if (!Inflate(inflater))
            return s.Fail(Status::Damaged,
                          fed == State::Feed::More ? "IDAT: invalid compressed data" : "Not enough image data");
        if (inflater.avail_out > 0 && inflater.block_state == ISAL_BLOCK_FINISH)
            return s.Fail(Status::Damaged, "Not enough image data");
    }
    const auto toWords = [&s, width](const unsigned char* row, unsigned char* out) {
        // Blue, green, red, alpha bytes: a QImage's 32-bit words on this machine.
        std::size_t x = 0;
#if defined(__x86_64__)
        if (HasSsse3()) {
            x = BytesToWordsSsse3(row, width, s.pixelBytes == 4, out);
            out += 4 * x;
        }
#endif
        if (s.pixelBytes == 3) {
            for (; x < width; ++x, out += 4) {
                out[0] = row[3 * x + 2];
                out[1] = row[3 * x + 1];
                out[2] = row[3 * x];
                out[3] = 0xFF;
            }
        } else {
            for (; x < width; ++x, out += 4) {
                out[0] = row[4 * x + 2];
                out[1] = row[4 * x + 1];
                out[2] = row[4 * x];
                out[3] = row[4 * x + 3];
            }
        }
    };
    // The rows are unfiltered where they were inflated, each the next one's row above.
    const unsigned char* above = s.lastRow.data();
    for (int r = 0; r < count;) {
        unsigned char* in = s.filtered.data() + (rowSize + 1) * static_cast<std::size_t>(r);
        unsigned char* row = in + 1;
#if defined(__SSE2__) && defined(__x86_64__)
        if (r + 1 < count) {
            unsigned char* next = row + rowSize + 1;
            if (const PairUnfilter pair = ChainedPair(in[0], next[-1], s.pixelBytes)) {
                pair(row, next, above, rowSize);
                toWords(row, rows[r]);
                toWords(next, rows[r + 1]);
                above = next;
                r += 2;
                continue;
            }
        }
#endif
        if (!Unfilter(in[0], row, above, rowSize, s.pixelBytes))
            return s.Fail(Status::Damaged, "bad adaptive filter value");
        toWords(row, rows[r]);
        above = row;
        ++r;
    }
    if (above != s.lastRow.data()) std::memcpy(s.lastRow.data(), above, rowSize);  // no rows asked for: kept as it is
    s.pixelsRead += width * static_cast<std::uint64_t>(count);
    s.rowsReadInPass += count;
    if (s.rowsReadInPass == Height()) {
        // The stream must end here, its checksum sound; bytes beyond the picture are
        // ignored, as libpng does.
        unsigned char spare[256];
        while (inflater.block_state != ISAL_BLOCK_FINISH) {
            inflater.next_out = spare;
            inflater.avail_out = sizeof spare;
            const State::Feed fed = FeedImageData(s);
            if (fed == State::Feed::BadChecksum) return s.Fail(Status::Damaged, kDamagedImageData);
            if (!Inflate(inflater))
                return s.Fail(Status::Damaged, fed == State::Feed::More ? "IDAT: invalid compressed data"
                                                                        : "IDAT: the image data ends too soon");
        }
        // Image data after the end of the stream is not used, but a damaged chunk is still refused.
        for (; s.nextData < s.imageData.size(); ++s.nextData)
            if (!State::ImageDataSound(s.imageData[s.nextData].first, s.imageData[s.nextData].second))
                return s.Fail(Status::Damaged, kDamagedImageData);
        s.rowsReadInPass = 0;
        s.pass = 1;
    }
    return Status::Ready;
}

int PngRowReader::Width() const { return state_->started ? static_cast<int>(png_get_image_width(state_->png, state_->info)) : 0; }

int PngRowReader::Height() const { return state_->started ? static_cast<int>(png_get_image_height(state_->png, state_->info)) : 0; }

bool PngRowReader::HasAlpha() const
{
    if (!state_->started) return false;
    const png_byte type = png_get_color_type(state_->png, state_->info);
    return (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(state_->png, state_->info, PNG_INFO_tRNS) != 0;
}

bool PngRowReader::Interlaced() const
{
    return state_->started && png_get_interlace_type(state_->png, state_->info) != PNG_INTERLACE_NONE;
}

int PngRowReader::Passes() const { return Interlaced() ? PNG_INTERLACE_ADAM7_PASSES : 1; }

std::uint64_t PngRowReader::PixelsRead() const { return state_->pixelsRead; }

PngRowReader::Status PngRowReader::ReadRows(unsigned char* const* rows, int count)
{
    State& s = *state_;
    if (s.failure != Status::Ready) return s.failure;
    const int height = Height();
    const int passes = Passes();
    if (!s.started || count < 0 || s.pass >= passes || s.rowsReadInPass + count > height)
        return s.Fail(Status::Failed, "rows asked for beyond the picture");
    if (s.quick) return ReadRowsQuickly(rows, count);
    if (setjmp(s.jump) != 0) return s.failure;
    const auto width = png_get_image_width(s.png, s.info);
    for (int row = 0; row < count; ++row) {
        // libpng, handling the interlace, wants every row in every pass and fills in
        // only the pass's own pixels.
        png_read_row(s.png, rows[row], nullptr);
        const auto y = static_cast<png_uint_32>(s.rowsReadInPass + row);
        if (passes == 1)
            s.pixelsRead += width;
        else if (PNG_ROW_IN_INTERLACE_PASS(y, s.pass))
            s.pixelsRead += PNG_PASS_COLS(width, s.pass);
    }
    s.rowsReadInPass += count;
    if (s.rowsReadInPass == height) {
        s.rowsReadInPass = 0;
        if (++s.pass == passes) png_read_end(s.png, nullptr);  // the checksums and the end chunk
    }
    return Status::Ready;
}

const std::string& PngRowReader::Message() const { return state_->message; }

}  // namespace pigmora
