#pragma once
// Checks a picture file's bytes against what its own header promises. Decoders fill
// a BMP cut short with whatever memory held and a JPEG cut short with grey, and
// call the result a picture; a damaged file must be reported instead.

#include <string_view>

namespace pigmora {

// True for a BMP or JPEG whose picture data ends before its header says it does:
// a BMP shorter than its pixel rows need, a JPEG without its end marker after the
// image data. Other formats, and data too short to tell, give false.
bool IsTruncatedPicture(std::string_view bytes);

}  // namespace pigmora
