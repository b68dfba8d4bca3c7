#include "core/capture/PictureCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace pigmora {
namespace {

void PutLittle(std::string& b, std::size_t at, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
}

// A 24-bit BMP of width x height with every pixel row present.
std::string Bmp(int width, int height, std::uint32_t compression = 0, std::uint32_t imageSize = 0)
{
    const std::uint32_t row = (24u * static_cast<std::uint32_t>(width) + 31) / 32 * 4;
    std::string b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    PutLittle(b, 10, 54, 4);
    PutLittle(b, 14, 40, 4);
    PutLittle(b, 18, static_cast<std::uint32_t>(width), 4);
    PutLittle(b, 22, static_cast<std::uint32_t>(height), 4);
    PutLittle(b, 26, 1, 2);
    PutLittle(b, 28, 24, 2);
    PutLittle(b, 30, compression, 4);
    PutLittle(b, 34, imageSize, 4);
    b.append(compression == 0 ? row * static_cast<std::uint32_t>(height < 0 ? -height : height) : imageSize, '\x7F');
    return b;
}

// SOI, an APP0 segment, a thumbnail-like end marker inside an APP1 segment, a
// start of scan, scan data, EOI.
std::string Jpeg()
{
    std::string b("\xFF\xD8\xFF\xE0\x00\x04\x4A\x46", 8);
    b += std::string("\xFF\xE1\x00\x06\xFF\xD9\x00\x00", 8);
    b += std::string("\xFF\xDA\x00\x04\x01\x02", 6);
    b += std::string("\x12\x34\xFF\x00\x56\x78", 6);
    b += std::string("\xFF\xD9", 2);
    return b;
}

TEST(PictureCheckTest, CompletePicturesPass)
{
    EXPECT_FALSE(IsTruncatedPicture(Bmp(3, 2)));
    EXPECT_FALSE(IsTruncatedPicture(Bmp(3, -2)));  // top-down rows
    EXPECT_FALSE(IsTruncatedPicture(Bmp(3, 2, 1, 10)));  // run-length: its own size
    EXPECT_FALSE(IsTruncatedPicture(Jpeg()));
    EXPECT_FALSE(IsTruncatedPicture(Jpeg() + "trailing bytes some cameras add"));
    EXPECT_FALSE(IsTruncatedPicture("\x89PNG\r\n\x1A\n"));  // other formats are left to the decoder
    EXPECT_FALSE(IsTruncatedPicture(""));
}

// A BMP cut short showed leftover memory; a JPEG cut short showed grey.
TEST(PictureCheckTest, PicturesCutShortAreCaught)
{
    const std::string bmp = Bmp(256, 256);
    for (const std::size_t keep : {bmp.size() - 1, bmp.size() / 2, std::size_t{60}, std::size_t{20}, std::size_t{2}})
        EXPECT_TRUE(IsTruncatedPicture(bmp.substr(0, keep))) << keep;
    EXPECT_TRUE(IsTruncatedPicture(Bmp(3, 2, 1, 10).substr(0, 60)));

    const std::string jpeg = Jpeg();
    for (std::size_t keep = 3; keep < jpeg.size() - 1; ++keep)
        EXPECT_TRUE(IsTruncatedPicture(jpeg.substr(0, keep))) << keep;
}

TEST(PictureCheckTest, AbsurdHeadersDoNotOverflow)
{
    std::string bmp = Bmp(1, 1);
    PutLittle(bmp, 18, 0x7FFFFFFF, 4);
    PutLittle(bmp, 22, 0x7FFFFFFF, 4);
    PutLittle(bmp, 10, 0xFFFFFFFF, 4);
    EXPECT_TRUE(IsTruncatedPicture(bmp));
}

}  // namespace
}  // namespace pigmora
