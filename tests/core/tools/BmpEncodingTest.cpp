/*
 * Tests EncodeBmp24(pixels, width, height, threads). It turns 0xAARRGGBB words, top row first,
 * into a 24-bit BMP: a 14-byte file header, a 40-byte info header, then the rows bottom-up as
 * blue, green and red bytes with the alpha dropped. Each row is padded to a multiple of four
 * bytes. Splitting the rows over threads must give the same bytes, and an empty, negative or
 * oversized picture gives an empty string.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/tools/BmpEncoding.h"

namespace pigmora {
namespace {

// Reads a little-endian field of the given byte count, starting at at.
std::uint32_t Read(const std::string& file, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(file[at + i]);
    return value;
}

TEST(BmpEncoding, WritesTheHeadersAndPaddedBottomUpRows)
{
    // 3 x 2: rows of 9 bytes padded to 12.
    const std::vector<std::uint32_t> pixels = {0xFF112233, 0x00445566, 0x80778899,   // top row
                                               0xFFAABBCC, 0xFFDDEEFF, 0xFF010203};  // bottom row
    const std::string file = EncodeBmp24(pixels.data(), 3, 2, 2);
    ASSERT_EQ(file.size(), 54u + 24u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    // 78 is the file size: 54 header bytes plus two padded rows of 12. Below come the pixel offset
    // 54, the info header size 40, width 3, height 2 (positive, so rows run bottom-up), 1 plane,
    // 24 bits, no compression and 24 bytes of pixels.
    EXPECT_EQ(Read(file, 2, 4), 78u);
    EXPECT_EQ(Read(file, 10, 4), 54u);
    EXPECT_EQ(Read(file, 14, 4), 40u);
    EXPECT_EQ(Read(file, 18, 4), 3u);
    EXPECT_EQ(Read(file, 22, 4), 2u);
    EXPECT_EQ(Read(file, 26, 2), 1u);
    EXPECT_EQ(Read(file, 28, 2), 24u);
    EXPECT_EQ(Read(file, 30, 4), 0u);
    EXPECT_EQ(Read(file, 34, 4), 24u);

    const std::string bottomFirst = std::string("\xCC\xBB\xAA\xFF\xEE\xDD\x03\x02\x01\0\0\0", 12) +
                                    std::string("\x33\x22\x11\x66\x55\x44\x99\x88\x77\0\0\0", 12);
    EXPECT_EQ(file.substr(54), bottomFirst);
}

TEST(BmpEncoding, SplittingOverThreadsChangesNothing)
{
    std::vector<std::uint32_t> pixels(37 * 53);
    // The multiplier spreads distinct values over all bytes. Each row of 37 pixels is 111 bytes,
    // which padding brings to 112.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
    const std::string one = EncodeBmp24(pixels.data(), 37, 53, 1);
    EXPECT_EQ(EncodeBmp24(pixels.data(), 37, 53, 4), one);
    EXPECT_EQ(EncodeBmp24(pixels.data(), 37, 53, 100), one);  // more threads than rows
}

TEST(BmpEncoding, RefusesEmptyAndOversizedPictures)
{
    const std::uint32_t pixel = 0;
    EXPECT_TRUE(EncodeBmp24(&pixel, 0, 1).empty());
    EXPECT_TRUE(EncodeBmp24(&pixel, 1, -1).empty());
    EXPECT_TRUE(EncodeBmp24(&pixel, 40000, 40000).empty());  // 4.8 GB of rows
}

}  // namespace
}  // namespace pigmora
