#include "app/tools/JpegRowReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// libjpeg's headers expect FILE and size_t to be known already.
#include <jerror.h>
#include <jpeglib.h>

#include "core/capture/ExifOrientation.h"
#include "core/text/SafeFile.h"

namespace pigmora {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the setjmp in the method that called into libjpeg. Only plain
// C data lives between the two, so nothing is skipped that needed destroying.
struct JpegRowReader::State {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    bool created = false;
    bool started = false;
    bool cutShort = false;
    Status failure = Status::Ready;
    std::FILE* file = nullptr;
    std::string message;

    static State& Of(j_common_ptr info) { return *static_cast<State*>(info->client_data); }

    [[noreturn]] static void ErrorExit(j_common_ptr info)
    {
        State& state = Of(info);
        char text[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, text);
        state.message = text;
        state.failure = info->err->msg_code == JERR_OUT_OF_MEMORY ? Status::OutOfMemory : Status::Damaged;
        std::longjmp(state.jump, 1);
    }

    // Warnings are kept, not printed: a command-line run says one line of its own.
    static void EmitMessage(j_common_ptr info, int level)
    {
        if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) Of(info).cutShort = true;
    }
    static void OutputMessage(j_common_ptr) {}
};

JpegRowReader::JpegRowReader() : state_(std::make_unique<State>()) {}

JpegRowReader::~JpegRowReader()
{
    if (state_->created) jpeg_destroy_decompress(&state_->info);
    if (state_->file != nullptr) std::fclose(state_->file);
}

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
    if (setjmp(s.jump) != 0) return s.failure;
    jpeg_create_decompress(&s.info);
    s.created = true;
    jpeg_stdio_src(&s.info, s.file);
    jpeg_save_markers(&s.info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&s.info, TRUE);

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
    return Status::Ready;
}

bool JpegRowReader::CutShort() const { return state_->cutShort; }

const std::string& JpegRowReader::Message() const { return state_->message; }

}  // namespace pigmora
