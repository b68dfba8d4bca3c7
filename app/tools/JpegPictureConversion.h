#pragma once
// JPEG sources of the picture conversion, read with libjpeg. To a simulated BMP
// rows are decoded a band at a time, converted and written to their place in the
// output file by the other cores while the next band decodes, so the conversion
// hides behind the decoding and the whole picture is never in memory.

#include <QImage>
#include <optional>

#include "app/tools/BlindPictureConversion.h"

namespace pigmora {

// The same result, file and failures as ConvertPictureFile for a BMP output.
// Empty when the source is no JPEG this way reads (see JpegRowReader::Open); the
// caller then reads it with Qt.
std::optional<PictureJobResult> ConvertJpegToBmp(const QString& source, const QString& output, int type,
                                                 const ConversionControl& control);

// For the other outputs: the whole picture as 32-bit pixels, read by the same
// reader, so every output takes and refuses the same JPEG files; a cancel is seen
// and the progress (0..100 of the reading) reported while it decodes. Empty when the
// source is left to Qt.
std::optional<PictureJobResult> ReadJpegPicture(const QString& source, QImage& image, const ConversionControl& control);

}  // namespace pigmora
