#pragma once
// JPEG sources of the picture conversion, read with libjpeg. To a simulated BMP
// rows are decoded a band at a time, converted and written to their place in the
// output file by the other cores while the next band decodes, so the conversion
// hides behind the decoding and the whole picture is never in memory.

#include <optional>

#include "app/tools/JpegRowReader.h"
#include "app/tools/PictureJob.h"

namespace pigmora {

// The same result, file and failures as ConvertPictureFile for a BMP output.
// Empty when the source is no JPEG this way reads (see JpegRowReader::Open); the
// caller then reads it with Qt.
std::optional<PictureJobResult> ConvertJpegToBmp(const std::string& source, const std::string& output, int type,
                                                 const ConversionControl& control);

// What a reader's failure means for the job.
PictureJobResult JpegFailure(const JpegRowReader& reader, JpegRowReader::Status status);

// Opens the source with the memory limit of every picture job. False when there is
// nothing to read: `outcome` then holds the job's failure, or stays empty for a file
// this reader leaves to Qt.
bool OpenJpegSource(JpegRowReader& reader, const std::string& source, JpegRowReader::Pixels pixels,
                    std::optional<PictureJobResult>& outcome);

}  // namespace pigmora
