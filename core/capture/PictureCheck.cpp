#include "core/capture/PictureCheck.h"

#include <cstdint>

namespace pigmora {
namespace {

std::uint32_t Little32(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint32_t Little16(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t Byte(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

constexpr std::size_t kBmpFileHeader = 14;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

bool IsTruncatedBmp(std::string_view b)
{
    if (b.size() < kBmpFileHeader + 4)
        return true;  // not even the size of its own header
    const std::uint64_t pixelsAt = Little32(b, 10);
    const std::uint32_t headerSize = Little32(b, kBmpFileHeader);
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = kBiRgb;
    std::uint64_t imageSize = 0;
    if (headerSize == 12) {  // the old OS/2 header
        if (b.size() < kBmpFileHeader + 12)
            return true;
        width = Little16(b, 18);
        height = Little16(b, 20);
        bitsPerPixel = Little16(b, 24);
    } else {
        if (b.size() < kBmpFileHeader + 24)
            return true;
        const auto signedWidth = static_cast<std::int32_t>(Little32(b, 18));
        const auto signedHeight = static_cast<std::int32_t>(Little32(b, 22));
        width = static_cast<std::uint64_t>(signedWidth < 0 ? -static_cast<std::int64_t>(signedWidth) : signedWidth);
        height = static_cast<std::uint64_t>(signedHeight < 0 ? -static_cast<std::int64_t>(signedHeight) : signedHeight);
        bitsPerPixel = Little16(b, 28);
        compression = Little32(b, 30);
        imageSize = Little32(b, 34);
    }
    std::uint64_t needed = pixelsAt;
    if (compression == kBiRgb || compression == kBiBitfields || compression == kBiAlphaBitfields) {
        const std::uint64_t rowBytes = (bitsPerPixel * width + 31) / 32 * 4;  // rows padded to 4 bytes
        if (height > 0 && rowBytes > (UINT64_MAX - pixelsAt) / height)
            return true;  // more than any file can hold
        needed += rowBytes * height;
    } else {
        needed += imageSize;  // run-length and embedded formats say their size
    }
    return b.size() < needed;
}

bool IsMarkerWithoutLength(std::uint32_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

bool IsTruncatedJpeg(std::string_view b)
{
    // Walk the segments up to the first start of scan, then look for the end marker
    // behind the image data (a thumbnail before the scan has its own end marker).
    std::size_t at = 2;
    for (;;) {
        while (at < b.size() && Byte(b, at) == 0xFF && at + 1 < b.size() && Byte(b, at + 1) == 0xFF)
            ++at;  // fill bytes
        if (at + 1 >= b.size())
            return true;
        if (Byte(b, at) != 0xFF)
            return false;  // not a structure we can judge; leave it to the decoder
        const std::uint32_t marker = Byte(b, at + 1);
        at += 2;
        if (marker == 0xD9)
            return false;  // an end marker before any scan: nothing is missing
        if (IsMarkerWithoutLength(marker))
            continue;
        if (at + 2 > b.size())
            return true;
        const std::size_t length = Byte(b, at) << 8 | Byte(b, at + 1);
        if (marker == 0xDA)
            break;
        at += length;
    }
    return b.find("\xFF\xD9", at) == std::string_view::npos;
}

}  // namespace

bool IsTruncatedPicture(std::string_view bytes)
{
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return IsTruncatedBmp(bytes);
    if (bytes.size() >= 3 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8 && Byte(bytes, 2) == 0xFF)
        return IsTruncatedJpeg(bytes);
    return false;
}

}  // namespace pigmora
