/*
 * Reads the orientation from an Exif APP1 segment, returning 1 to 8, or 0 when it is absent or
 * malformed. After the Exif marker it takes the byte order from the TIFF header, checks the value
 * 42 and follows the first IFD offset. It then scans that directory's 12-byte entries for tag
 * 0x0112.
 */
#include "core/capture/ExifOrientation.h"

#include <cstdint>

namespace pigmora {

int ExifOrientation(std::string_view app1)
{
    constexpr std::string_view kExif("Exif\0\0", 6);
    if (!app1.starts_with(kExif)) return 0;
    const std::string_view tiff = app1.substr(kExif.size());
    if (tiff.size() < 8) return 0;
    // The TIFF header says the byte order of every number after it.
    const bool little = tiff.starts_with("II");
    if (!little && !tiff.starts_with("MM")) return 0;
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(tiff[at])); };
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const std::uint32_t b = byte(at + static_cast<std::size_t>(i));
            // Little-endian puts the first byte lowest, so the bytes 01 00 read as 1, and as 256
            // when big-endian.
            value |= little ? b << (8 * i) : b << (8 * (bytes - 1 - i));
        }
        return value;
    };
    if (number(2, 2) != 42) return 0;
    const std::size_t ifd = number(4, 4);
    // The test is written as a subtraction so a large offset cannot wrap.
    if (ifd > tiff.size() || tiff.size() - ifd < 2) return 0;
    const std::size_t entries = number(ifd, 2);
    constexpr std::uint32_t kOrientationTag = 0x0112;
    constexpr std::uint32_t kShortType = 3;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd + 2 + 12 * i;
        // An entry cut short by the end of the data ends the search with 0.
        if (entry > tiff.size() || tiff.size() - entry < 12) return 0;
        if (number(entry, 2) != kOrientationTag) continue;
        // Only a single value of the short type is accepted.
        if (number(entry + 2, 2) != kShortType || number(entry + 4, 4) != 1) return 0;
        const std::uint32_t orientation = number(entry + 8, 2);  // a short sits at the start of the value field
        return orientation >= 1 && orientation <= 8 ? static_cast<int>(orientation) : 0;
    }
    return 0;
}

}  // namespace pigmora
