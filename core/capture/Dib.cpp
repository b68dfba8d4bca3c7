/*
 * Decodes uncompressed device-independent bitmaps into 32-bit ARGB pixels, with the top row first.
 * ReadHeader parses either the 12-byte core header or a header of 40 bytes or more into Header.
 * InfoSize works out how many bytes the header, the masks and the colour table take. DecodeDib
 * checks those sizes against both buffers, then converts each row through the colour table or the
 * channel masks, and every pixel gets alpha 0xFF. DecodePackedDib splits one buffer at InfoSize
 * and passes both parts to DecodeDib.
 */
#include "core/capture/Dib.h"

#include <bit>
#include <cstdint>

#include "core/capture/ByteReader.h"

namespace pigmora::metafile {

namespace {

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitfields = 3;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Holds the fields of either header kind. entrySize is the byte size of one colour-table entry: 3
// for the core header's triples and 4 otherwise.
struct Header {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitCount = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t colorsUsed = 0;
    std::uint32_t masks[3] = {0, 0, 0};
    std::size_t tableEntries = 0;  // colour table length
    std::size_t entrySize = 4;
};

// Reads the header; false when it is not a header this reader knows.
bool ReadHeader(std::string_view info, Header& h)
{
    ByteReader in(info);
    h.size = in.U32();
    // The core header stores width and height as unsigned 16-bit values, so it cannot describe a
    // top-down bitmap.
    if (h.size == kCoreHeaderSize) {
        h.width = in.U16();
        h.height = in.U16();
        in.U16();  // planes
        h.bitCount = in.U16();
        h.entrySize = 3;
    } else if (h.size >= kInfoHeaderSize) {
        h.width = in.I32();
        h.height = in.I32();
        in.U16();
        h.bitCount = in.U16();
        h.compression = in.U32();
        in.Skip(12);  // image size, resolution
        h.colorsUsed = in.U32();
        in.U32();     // important colours
        if (h.compression == kBitfields) {
            // The masks follow a plain header, or are the next fields of a longer one.
            in.Seek(kInfoHeaderSize);
            for (std::uint32_t& mask : h.masks)
                mask = in.U32();
        }
    } else {
        return false;
    }
    // If any read failed, for example because info is shorter than the fields read, the header is
    // rejected here instead of being used.
    if (in.Failed())
        return false;
    if (h.bitCount <= 8)
        h.tableEntries = h.colorsUsed ? h.colorsUsed : std::size_t(1) << h.bitCount;
    else
        h.tableEntries = 0;  // colours above 8 bits per pixel need no table
    return true;
}

std::size_t InfoSize(const Header& h)
{
    std::size_t size = h.size;
    // A 40-byte header with bitfields is followed by three 4-byte masks, hence 12 more bytes. For
    // example, an 8-bit 40-byte header with a full table needs 40 + 256 * 4 = 1064 bytes.
    if (h.size == kInfoHeaderSize && h.compression == kBitfields)
        size += 12;
    return size + h.tableEntries * h.entrySize;
}

// A colour channel selected by a mask, scaled to 0..255.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    // For mask 0x03E0 the shift is 5 and max is 31, so the field value 31 maps to 255 and 16 maps
    // to 16 * 255 / 31 = 131.
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    return ((value & mask) >> shift) * 255 / max;
}

}  // namespace

DibStatus DecodeDib(std::string_view info, std::string_view bits, Bitmap& out, bool& bottomUp)
{
    Header h;
    if (!ReadHeader(info, h))
        return DibStatus::Bad;
    // Width must be positive and a zero height is rejected. A negative height means the rows are
    // stored top-down.
    if (h.width <= 0 || h.height == 0)
        return DibStatus::Bad;
    const std::int64_t height = h.height < 0 ? -h.height : h.height;
    bottomUp = h.height > 0;
    switch (h.bitCount) {
    case 1: case 4: case 8: case 24:
        if (h.compression != kRgb)
            return DibStatus::Unsupported;
        break;
    case 16: case 32:
        if (h.compression != kRgb && h.compression != kBitfields)
            return DibStatus::Unsupported;
        break;
    default:
        return DibStatus::Bad;
    }
    // This is checked before the stride and the allocation, and in 64 bits, so the product cannot
    // wrap for any 32-bit width and height.
    if (h.width * height > kMaxBitmapPixels)
        return DibStatus::TooLarge;
    // More than 256 entries can only come from a colorsUsed larger than the bit depth allows. The
    // whole info size must fit in info before the table is read from it.
    if (h.tableEntries > 256 || InfoSize(h) > info.size())
        return DibStatus::Bad;
    // Rows are padded to whole 32-bit words. Width 5 at 24 bits is 120 bits, which rounds up to
    // 128, giving a stride of 16 bytes.
    const std::size_t stride = static_cast<std::size_t>((h.width * h.bitCount + 31) / 32 * 4);
    if (stride * static_cast<std::size_t>(height) > bits.size())
        return DibStatus::Bad;

    std::vector<std::uint32_t> table(h.tableEntries);
    // The colour table begins right after the header and any masks, at InfoSize minus the table's
    // own length.
    ByteReader colors(info, InfoSize(h) - h.tableEntries * h.entrySize);
    for (std::uint32_t& entry : table) {
        const std::uint32_t blue = colors.U8(), green = colors.U8(), red = colors.U8();
        if (h.entrySize == 4)
            colors.U8();
        // Entries are stored blue, green, red and become opaque 0xAARRGGBB values.
        entry = 0xFF000000u | red << 16 | green << 8 | blue;
    }
    std::uint32_t masks[3] = {h.masks[0], h.masks[1], h.masks[2]};
    // Plain 16-bit and 32-bit rows use fixed 5-5-5 and 8-8-8 layouts instead of masks from the
    // header.
    if (h.compression == kRgb && h.bitCount == 16)
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    if (h.compression == kRgb && h.bitCount == 32)
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;

    const int width = static_cast<int>(h.width);
    out.width = width;
    out.height = static_cast<int>(height);
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
    for (std::int64_t row = 0; row < height; ++row) {
        // Bottom-up data stores the last image row first, so source row 0 goes to target row
        // height - 1.
        const std::int64_t target = bottomUp ? height - 1 - row : row;
        const auto* line = reinterpret_cast<const unsigned char*>(bits.data()) + static_cast<std::size_t>(row) * stride;
        std::uint32_t* pixel = out.pixels.data() + static_cast<std::size_t>(target) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = 0xFF000000u;
            switch (h.bitCount) {
            case 1: case 4: case 8: {
                const int bitsPerPixel = h.bitCount;
                const std::size_t bit = static_cast<std::size_t>(x) * bitsPerPixel;
                // Pixels are packed from the high bits. At 4 bits, x = 3 is bit 12, in byte 1,
                // shifted right by 8 - 4 - 4 = 0 and masked with 0xF.
                const unsigned index = (line[bit / 8] >> (8 - bitsPerPixel - bit % 8)) & ((1u << bitsPerPixel) - 1);
                // An index beyond a short table gives opaque black.
                argb = index < table.size() ? table[index] : 0xFF000000u;
                break;
            }
            case 16: {
                // 16-bit pixels are stored low byte first.
                const std::uint32_t v = line[x * 2] | line[x * 2 + 1] << 8;
                argb |= Channel(v, masks[0]) << 16 | Channel(v, masks[1]) << 8 | Channel(v, masks[2]);
                break;
            }
            case 24:
                // 24-bit pixels are stored as blue, green, red bytes.
                argb |= std::uint32_t(line[x * 3 + 2]) << 16 | std::uint32_t(line[x * 3 + 1]) << 8 | line[x * 3];
                break;
            default: {
                const std::uint32_t v = line[x * 4] | line[x * 4 + 1] << 8 | line[x * 4 + 2] << 16 |
                                        std::uint32_t(line[x * 4 + 3]) << 24;
                argb |= Channel(v, masks[0]) << 16 | Channel(v, masks[1]) << 8 | Channel(v, masks[2]);
                break;
            }
            }
            pixel[x] = argb;
        }
    }
    return DibStatus::Ok;
}

DibStatus DecodePackedDib(std::string_view packed, Bitmap& out, bool& bottomUp)
{
    Header h;
    if (!ReadHeader(packed, h))
        return DibStatus::Bad;
    // The table size is checked here too, because InfoSize multiplies by it before DecodeDib could
    // reject it.
    if (h.tableEntries > 256)
        return DibStatus::Bad;
    const std::size_t infoSize = InfoSize(h);
    if (infoSize > packed.size())
        return DibStatus::Bad;
    // The rows start right after the colour table, so the single buffer is split at InfoSize.
    return DecodeDib(packed.substr(0, infoSize), packed.substr(infoSize), out, bottomUp);
}

}  // namespace pigmora::metafile
