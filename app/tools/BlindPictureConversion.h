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

#include "app/tools/PictureJob.h"

namespace pigmora {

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

}  // namespace pigmora
