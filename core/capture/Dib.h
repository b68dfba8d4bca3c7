#pragma once
// Device-independent bitmaps as metafiles embed them: a BITMAPINFO (header and
// colour table) and the pixel rows, bottom-up or top-down.

#include <string_view>

#include "core/capture/Metafile.h"

namespace pigmora::metafile {

enum class DibStatus { Ok, Unsupported, Bad, TooLarge };

// info: the header with its masks and colour table; bits: the rows. The bitmap
// comes out top row first. Unsupported: a valid kind this reader does not draw
// (compressed rows, palette indices). `bottomUp` tells how the rows were stored.
DibStatus DecodeDib(std::string_view info, std::string_view bits, Bitmap& out, bool& bottomUp);

// A header, colour table and rows in one piece, as WMF records hold them.
DibStatus DecodePackedDib(std::string_view packed, Bitmap& out, bool& bottomUp);

}  // namespace pigmora::metafile
