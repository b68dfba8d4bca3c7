#include <gtest/gtest.h>

#include <string>

#include "core/capture/ExifOrientation.h"

namespace pigmora {
namespace {

// An APP1 payload: "Exif\0\0", a TIFF header in either byte order and IFD0 with
// the given (tag, type, count, value) entries.
struct Entry {
    unsigned tag, type, count, value;
};

std::string Exif(bool little, std::initializer_list<Entry> entries)
{
    std::string tiff;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            const int shift = little ? 8 * i : 8 * (bytes - 1 - i);
            tiff += static_cast<char>(value >> shift & 0xFF);
        }
    };
    tiff += little ? "II" : "MM";
    put(42, 2);
    put(8, 4);  // IFD0 right after the header
    put(static_cast<std::uint32_t>(entries.size()), 2);
    for (const Entry& e : entries) {
        put(e.tag, 2);
        put(e.type, 2);
        put(e.count, 4);
        put(e.value, 2);  // a short value, left-aligned in the four-byte field
        put(0, 2);
    }
    put(0, 4);  // no next IFD
    return std::string("Exif\0\0", 6) + tiff;
}

TEST(ExifOrientation, ReadsTheTagInEitherByteOrder)
{
    for (const bool little : {true, false}) {
        for (unsigned orientation = 1; orientation <= 8; ++orientation)
            EXPECT_EQ(ExifOrientation(Exif(little, {{0x010F, 2, 4, 0}, {0x0112, 3, 1, orientation}})),
                      static_cast<int>(orientation));
    }
}

TEST(ExifOrientation, GivesZeroForAnythingElse)
{
    const std::string good = Exif(true, {{0x0112, 3, 1, 6}});
    EXPECT_EQ(ExifOrientation(good), 6);
    EXPECT_EQ(ExifOrientation(""), 0);
    EXPECT_EQ(ExifOrientation("http://ns.adobe.com/xap/1.0/"), 0);  // an XMP block, also APP1
    EXPECT_EQ(ExifOrientation(Exif(true, {{0x0110, 3, 1, 6}})), 0);  // no orientation tag
    EXPECT_EQ(ExifOrientation(Exif(true, {{0x0112, 3, 1, 9}})), 0);  // out of range
    EXPECT_EQ(ExifOrientation(Exif(true, {{0x0112, 4, 1, 6}})), 0);  // not a short
    // Every cut of a good block: never read past the end, never a wrong answer.
    for (std::size_t size = 0; size < good.size() - 6; ++size) {
        const int orientation = ExifOrientation(good.substr(0, size));
        EXPECT_TRUE(orientation == 0 || orientation == 6) << size;
    }
    std::string farOffset = good;
    farOffset[10] = '\x7F';  // IFD0 offset far past the end
    EXPECT_EQ(ExifOrientation(farOffset), 0);
}

}  // namespace
}  // namespace pigmora
