#pragma once
// A picture as a 24-bit BMP file: BITMAPFILEHEADER, BITMAPINFOHEADER, then the rows
// bottom-up, three bytes a pixel (blue, green, red), each row padded to four bytes.
// Written here rather than through an image library because the whole file is
// built in one exact-size buffer, its rows packed on every core.

#include <cstddef>
#include <cstdint>
#include <string>

namespace pigmora {

// The bytes of one pixel row, padded to a multiple of four.
std::size_t BmpRowStride24(int width);

// The file header and BITMAPINFOHEADER (54 bytes) of a width x height picture;
// the rows follow at once. Empty when the size is not positive or the file would
// pass the format's 4 GB limit.
std::string BmpHeader24(int width, int height);

// Pixels are 0xAARRGGBB words, row after row with no gap; alpha is dropped.
// Returns an empty string when width or height is not positive or the file would
// pass the format's 4 GB limit.
std::string EncodeBmp24(const std::uint32_t* pixels, int width, int height, unsigned threads = 0);

}  // namespace pigmora
