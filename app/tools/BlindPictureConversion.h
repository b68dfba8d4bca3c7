#pragma once
// Converts a picture file to how it looks under one colour-vision deficiency and
// writes the result: the one routine behind the colour-blindness window and
// `pigmora simulate`, so the two can never disagree.
//
// Reads every format Qt's image plugins know (JPEG, BMP, PNG, TIFF, WebP, GIF ...).
// Writes a BMP file, or a PNG file when the output name ends in ".png". The output is
// written the safe way: a cancelled or failed conversion leaves no partial file and
// keeps a file that was there. Safe to run off the interface thread.

#include <QString>

#include "core/tools/BlindPixelConversion.h"

namespace pigmora {

enum class PictureJobStatus {
    Done,
    Cancelled,
    MissingSource,  // no file at the source path
    Unreadable,     // a file, but no picture Qt can read
    TooLarge,       // the picture does not fit in memory
    CannotSave,     // the output could not be written
};

struct PictureJobResult {
    PictureJobStatus status = PictureJobStatus::Done;
    QString detail;  // for failures: what the reader or the file system said
};

PictureJobResult ConvertPictureFile(const QString& source, const QString& output, int type,
                                    const ConversionControl& control = {});

}  // namespace pigmora
