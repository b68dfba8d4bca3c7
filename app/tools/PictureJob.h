#pragma once
// What a picture conversion job ends in, and the steps every way of converting
// shares: the checks before it starts, the output written piece after piece, and the
// commit. Free of Qt, so that the program can run a job in bands without loading
// any Qt library. Paths are the bytes the file system names the files by.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/tools/BlindPixelConversion.h"

namespace pigmora {

class SafeFileWriter;

enum class PictureJobStatus {
    Done,
    Cancelled,
    MissingSource,   // no file at the source path
    SourceNotAFile,  // a folder, a named pipe, a device ...; detail says which
    SameFile,        // the output is the source itself (perhaps through a link)
    UnknownFormat,   // the output's extension names no format Qt writes; detail is the extension
    Unreadable,      // no picture Qt can read, or a damaged one
    TooLarge,        // the picture does not fit in memory
    CannotSave,      // the output could not be written
};

struct PictureJobResult {
    PictureJobStatus status = PictureJobStatus::Done;
    std::string detail;  // for failures: what the reader or the file system said, UTF-8
};

// The most memory one picture may take as 32-bit pixels, and libjpeg for its work.
inline constexpr std::uint64_t kPictureMemoryLimit = std::uint64_t{2} << 30;

// Rows per read while a cancel is looked for: two JPEG block rows, 1/4 MB of a
// 4000-pixel row.
inline constexpr int kBandRows = 16;
// The share of the progress bar that reading the picture takes.
inline constexpr int kReadPercent = 50;

// The extension of the path's file name: what follows its last dot, as it stands.
std::string FileSuffix(const std::string& path);

// "bmp" or "png" when the output's extension names one of the formats our own
// encoders write, in any case; else empty.
std::string OwnOutputFormat(const std::string& output);

// What can be said before converting to `format` (empty when no encoder writes the
// output's extension): the source is a regular file, the format is known, and the
// output is not the source itself (the same file by device and inode, so links and
// other spellings of the path count). Done when the job may start.
PictureJobResult CheckPictureJob(const std::string& source, const std::string& output,
                                 const std::string& format);

// CheckPictureJob, and once the job may start, the temporary files that conversions
// killed midway left in the output's folder removed: each is as large as an output.
PictureJobResult StartPictureJob(const std::string& source, const std::string& output,
                                 const std::string& format);

bool Cancelled(const ConversionControl& control);
PictureJobResult TooLarge(std::int64_t width, std::int64_t height);

// The last step of every job: a cancel seen before the rename drops the temporary
// file and keeps the old output (Cancelled); once renamed, the file is written (Done).
PictureJobResult CommitPictureOutput(SafeFileWriter& writer, const ConversionControl& control);

// A file written piece after piece: each finished megabyte is handed to the system
// to write out at once, so the flush before the rename has little left to wait for.
struct PiecesInOrder {
    SafeFileWriter& writer;
    std::uint64_t offset = 0;
    std::uint64_t flushed = 0;

    void Put(std::string_view piece);
};

}  // namespace pigmora
