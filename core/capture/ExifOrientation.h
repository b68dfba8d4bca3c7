#pragma once
// The orientation a camera records in a JPEG's Exif block (APP1): how the stored
// pixels must be turned to stand upright. Readers that show the picture upright
// apply it; a reader that does not must know when the stored pixels are already
// upright.

#include <string_view>

namespace pigmora {

// The orientation tag (0x0112) of IFD0 in the payload of an APP1 segment that
// starts "Exif\0\0": 1 upright, 2..8 mirrored or turned. 0 when the segment is no
// Exif block, has no orientation tag or is damaged.
int ExifOrientation(std::string_view app1);

}  // namespace pigmora
