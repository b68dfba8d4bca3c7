#include "app/tools/PngRowReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <png.h>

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

    [[noreturn]] static void Error(png_structp png, png_const_charp text)
    {
        State& state = *static_cast<State*>(png_get_error_ptr(png));
        state.message = text;
        state.failure = Status::Damaged;
        std::longjmp(state.jump, 1);
    }
    // Warnings (a wrong checksum of an ancillary chunk, unknown text) leave the picture whole.
    static void Warning(png_structp, png_const_charp) {}

    Status Fail(Status status, std::string text)
    {
        message = std::move(text);
        return failure = status;
    }
};

PngRowReader::PngRowReader() : state_(std::make_unique<State>()) {}

PngRowReader::~PngRowReader()
{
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
    s.started = true;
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
