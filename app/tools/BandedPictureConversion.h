#pragma once
// The picture conversions that never hold the whole picture: a PNG that is not
// interlaced to a PNG, through a ring of rows that the encoder empties while the
// reader fills it, and a JPEG to a BMP, band by band. Neither needs Qt, so
// `pigmora simulate` runs them without loading any Qt library.

#include <optional>

#include "app/tools/PictureJob.h"
#include "app/tools/PngRowReader.h"

namespace pigmora {

// The whole job when it goes in bands: checked, old temporary files of the output's
// folder removed, converted and written the safe way; the same result, file and
// failures as ConvertPictureFile. Empty when the output is no PNG or BMP, or its
// source is no picture that goes in bands to it: nothing was written then.
std::optional<PictureJobResult> ConvertPictureInBands(const std::string& source, const std::string& output,
                                                      int type, const ConversionControl& control = {});

// The same for a job that StartPictureJob has let start, to `format` ("png" or
// "bmp"); empty when the source does not go in bands to it.
std::optional<PictureJobResult> ConvertStartedJobInBands(const std::string& source, const std::string& output,
                                                         const std::string& format, int type,
                                                         const ConversionControl& control);

// What a PNG reader's failure means for the job.
PictureJobResult PngFailure(const PngRowReader& reader, PngRowReader::Status status);

}  // namespace pigmora
