#pragma once
// Converts a picture file to how it looks under one colour-vision deficiency and
// writes the result: the one routine behind the colour-blindness window and
// `pigmora simulate`, so the two can never disagree.
//
// Reads every format Qt's image plugins know (JPEG, BMP, PNG, TIFF, WebP, GIF ...);
// JPEG and PNG through readers of our own that refuse a damaged file and a size the
// file cannot hold before decoding. Writes the format the output's extension names.
// The output is written the safe way: a cancelled or failed conversion leaves no
// partial file and keeps a file that was there. Safe to run off the interface thread.

#include <QByteArray>
#include <QString>
#include <cstdint>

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
    QString detail;  // for failures: what the reader or the file system said
};

// The most memory one picture may take as 32-bit pixels, and libjpeg for its work.
inline constexpr std::uint64_t kPictureMemoryLimit = std::uint64_t{2} << 30;

// The format written for the output, named by its extension in lower case
// ("bmp", "png", "jpg" ...); empty when Qt writes no such format.
QByteArray OutputPictureFormat(const QString& output);

// What can be said before converting: the source is a regular file, the output
// names a format that can be written, and it is not the source itself (the same
// file by device and inode, so links and other spellings of the path count).
// Done when the job may start.
PictureJobResult CheckPictureJob(const QString& source, const QString& output);

PictureJobResult ConvertPictureFile(const QString& source, const QString& output, int type,
                                    const ConversionControl& control = {});

// The last step of every job: a cancel seen before the rename drops the temporary
// file and keeps the old output (Cancelled); once renamed, the file is written (Done).
PictureJobResult CommitPictureOutput(SafeFileWriter& writer, const ConversionControl& control);

}  // namespace pigmora
