#include "app/tools/JpegRowReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>

// libjpeg's headers expect FILE and size_t to be known already.
#include <jerror.h>
#include <jpeglib.h>

#include "core/capture/ExifOrientation.h"
#include "core/text/SafeFile.h"

namespace pigmora {

namespace {

// The fewest bits a scan spends on one 8 x 8 block is one Huffman code of one bit
// (a DC difference), so a file of n bytes codes at most 8 n blocks of any component.
// Arithmetic coding can spend less on a flat picture; it is allowed eight times as
// much, which a real photograph never comes near.
constexpr std::uint64_t kMostBlocksPerByte = 8;
constexpr std::uint64_t kMostBlocksPerByteArithmetic = 8 * 8;

// What libjpeg keeps for a picture read in several scans (progressive, or one
// component at a time): every coefficient of every block, two bytes each.
std::uint64_t WholePictureCoefficientBytes(const jpeg_decompress_struct& info)
{
    std::uint64_t bytes = 0;
    for (int i = 0; i < info.num_components; ++i)
        bytes += std::uint64_t{info.comp_info[i].width_in_blocks} * info.comp_info[i].height_in_blocks * DCTSIZE2 *
                 sizeof(JCOEF);
    return bytes;
}

}  // namespace

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the setjmp in the method that called into libjpeg. Only plain
// C data lives between the two, so nothing is skipped that needed destroying.
struct JpegRowReader::State {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    bool created = false;
    bool started = false;
    bool finished = false;
    Status failure = Status::Ready;
    std::FILE* file = nullptr;
    std::uint64_t memoryLimit = kDefaultMemoryLimit;
    std::string message;

    static State& Of(j_common_ptr info) { return *static_cast<State*>(info->client_data); }

    Status CheckClaims(std::uint64_t fileSize);

    // A progressive picture has read all its scans once decompression starts. One
    // whose scans stop short of refining every coefficient was cut between two scans
    // (libjpeg says nothing and shows it blurred).
    bool EveryCoefficientComplete() const
    {
        for (int component = 0; component < info.num_components; ++component)
            for (int k = 0; k < DCTSIZE2; ++k)
                if (info.coef_bits[component][k] != 0) return false;
        return true;
    }

    [[noreturn]] static void ErrorExit(j_common_ptr info)
    {
        State& state = Of(info);
        char text[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, text);
        state.message = text;
        state.failure = info->err->msg_code == JERR_OUT_OF_MEMORY ? Status::OutOfMemory : Status::Damaged;
        std::longjmp(state.jump, 1);
    }

    // Warnings are not printed: a command-line run says one line of its own. A
    // warning about the data (a cut file, a bad code, a marker in the middle) means
    // libjpeg would go on with grey or made-up rows, so it stops the reading as
    // damage; the few about harmless header oddities do not. Jumping out here is as
    // safe as from ErrorExit: both are called only inside Open and ReadRows.
    static void EmitMessage(j_common_ptr info, int level)
    {
        if (level >= 0) return;  // trace messages
        const int code = info->err->msg_code;
        if (code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM || code == JWRN_BOGUS_ICC) return;
        State& state = Of(info);
        if (code == JWRN_JPEG_EOF) {
            state.message = "the file ends before the picture does";
        } else {
            char text[JMSG_LENGTH_MAX];
            (*info->err->format_message)(info, text);
            state.message = text;
        }
        state.failure = Status::Damaged;
        std::longjmp(state.jump, 1);
    }
    static void OutputMessage(j_common_ptr) {}
};

// Whether the header's size fits what the file can hold and the memory limit; if
// not, says why. Calls nothing of libjpeg that could jump, so its strings are safe.
JpegRowReader::Status JpegRowReader::State::CheckClaims(std::uint64_t fileSize)
{
    std::uint64_t blocks = 0;  // of the component at full resolution: the picture's size in blocks
    for (int i = 0; i < info.num_components; ++i)
        blocks = std::max(blocks, std::uint64_t{info.comp_info[i].width_in_blocks} * info.comp_info[i].height_in_blocks);
    const std::uint64_t blocksPerByte = info.arith_code ? kMostBlocksPerByteArithmetic : kMostBlocksPerByte;
    const std::string claimed = std::to_string(info.image_width) + " x " + std::to_string(info.image_height);
    if (blocks / blocksPerByte > fileSize) {
        message = "the header claims " + claimed + " pixels, more than a file of " + std::to_string(fileSize) +
                    " bytes can hold";
        return failure = Status::Damaged;
    }
    const bool severalScans = info.progressive_mode || info.comps_in_scan < info.num_components;
    if (severalScans && WholePictureCoefficientBytes(info) > memoryLimit) {
        message = claimed + " pixels need more memory than allowed";
        return failure = Status::OutOfMemory;
    }
    return Status::Ready;
}

JpegRowReader::JpegRowReader() : state_(std::make_unique<State>()) {}

JpegRowReader::~JpegRowReader()
{
    if (state_->created) jpeg_destroy_decompress(&state_->info);
    if (state_->file != nullptr) std::fclose(state_->file);
}

void JpegRowReader::SetMemoryLimit(std::uint64_t bytes) { state_->memoryLimit = bytes; }

JpegRowReader::Status JpegRowReader::Open(const std::string& path, Pixels pixels)
{
    State& s = *state_;
    if (s.file != nullptr) return Status::Failed;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        s.message = SystemErrorText(errno);
        return Status::Failed;
    }
    struct stat info {};
    unsigned char start[2] = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::pread(fd, start, 2, 0) != 2 || start[0] != 0xFF ||
        start[1] != 0xD8) {
        ::close(fd);
        return Status::NotJpeg;
    }
    s.file = ::fdopen(fd, "rb");
    if (s.file == nullptr) {
        ::close(fd);
        s.message = SystemErrorText(errno);
        return Status::Failed;
    }
    // libjpeg asks for 4 KB at a time; a larger buffer saves most of the system calls.
    std::setvbuf(s.file, nullptr, _IOFBF, std::size_t{1} << 18);

    s.info.err = jpeg_std_error(&s.errors);
    s.errors.error_exit = &State::ErrorExit;
    s.errors.emit_message = &State::EmitMessage;
    s.errors.output_message = &State::OutputMessage;
    s.info.client_data = &s;
    const auto fileSize = static_cast<std::uint64_t>(info.st_size);
    if (setjmp(s.jump) != 0) return s.failure;
    jpeg_create_decompress(&s.info);
    s.created = true;
    s.info.mem->max_memory_to_use = static_cast<long>(std::min<std::uint64_t>(s.memoryLimit, LONG_MAX));
    jpeg_stdio_src(&s.info, s.file);
    jpeg_save_markers(&s.info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&s.info, TRUE);

    // The header's claims, checked before libjpeg allocates anything for them.
    if (const Status claims = s.CheckClaims(fileSize); claims != Status::Ready) return claims;

    if (s.info.jpeg_color_space == JCS_CMYK || s.info.jpeg_color_space == JCS_YCCK) return Status::NotJpeg;
    for (jpeg_saved_marker_ptr marker = s.info.marker_list; marker != nullptr; marker = marker->next) {
        const std::string_view payload(reinterpret_cast<const char*>(marker->data), marker->data_length);
        const int orientation = ExifOrientation(payload);
        if (orientation > 1) return Status::NotJpeg;
        if (orientation == 1) break;
    }
    // libjpeg-turbo fills the fourth byte with 0xFF: an opaque pixel.
    s.info.out_color_space = pixels == Pixels::Bgrx ? JCS_EXT_BGRX : JCS_EXT_BGR;
    jpeg_start_decompress(&s.info);
    if (s.info.progressive_mode && !s.EveryCoefficientComplete()) {
        s.message = "scans are missing: the file was cut";
        return s.failure = Status::Damaged;
    }
    s.started = true;
    return Status::Ready;
}

int JpegRowReader::Width() const { return state_->started ? static_cast<int>(state_->info.output_width) : 0; }

int JpegRowReader::Height() const { return state_->started ? static_cast<int>(state_->info.output_height) : 0; }

JpegRowReader::Status JpegRowReader::ReadRows(unsigned char* const* rows, int count)
{
    State& s = *state_;
    if (s.failure != Status::Ready) return s.failure;
    if (!s.started || count < 0 || s.info.output_scanline + static_cast<unsigned>(count) > s.info.output_height) {
        s.message = "rows asked for beyond the picture";
        return s.failure = Status::Failed;
    }
    if (setjmp(s.jump) != 0) return s.failure;
    for (int done = 0; done < count;) {
        // libjpeg hands out as many rows as it has ready, at least one.
        done += static_cast<int>(jpeg_read_scanlines(&s.info, const_cast<JSAMPARRAY>(rows + done),
                                                     static_cast<JDIMENSION>(count - done)));
    }
    // After the last row, read on to the end marker: stray bytes behind the data or a
    // missing end are damage too.
    if (s.info.output_scanline == s.info.output_height && !s.finished) {
        jpeg_finish_decompress(&s.info);
        s.finished = true;
    }
    return Status::Ready;
}

const std::string& JpegRowReader::Message() const { return state_->message; }

}  // namespace pigmora
