/*
 * Writes and reads ACT colour tables. Writing always emits red, green and blue bytes for each
 * colour; with 1 to 256 colours it pads the table to 256 entries with zero bytes and appends the
 * count and FFFF. Reading decides by length: a 772-byte file takes its count from the trailer, and
 * any other length is a plain table of three bytes per colour.
 */
#include "core/interchange/ActFormat.h"

#include "core/interchange/ByteBuffers.h"

namespace pigmora {

std::string WriteActPalette(const ExportSource& source, ExchangeNotes& notes)
{
    const std::vector<PaletteEntry> entries = CollectEntries(source.items);
    std::string bytes;
    bytes.reserve(std::max(entries.size() * 3, kActFileSize));
    for (const PaletteEntry& entry : entries) {
        bytes += static_cast<char>(entry.rgb.red);
        bytes += static_cast<char>(entry.rgb.green);
        bytes += static_cast<char>(entry.rgb.blue);
    }
    if (entries.empty())
        return bytes;
    if (entries.size() > kActTableColors) {
        // With more than 256 colours, the note carries the full number of colours, not just the
        // excess.
        notes.push_back({ExchangeNoteKind::ActBeyond256, static_cast<int>(entries.size())});
        return bytes;
    }
    // Three colours: 9 bytes padded to 768, then 00 03 FF FF makes 772.
    bytes.resize(kActTableColors * 3, '\0');
    AppendU16(bytes, static_cast<std::uint16_t>(entries.size()));
    AppendU16(bytes, 0xFFFF);
    return bytes;
}

bool ReadActPalette(std::string_view bytes, ImportedItems& out)
{
    std::size_t count = bytes.size() / 3;
    if (bytes.size() == kActFileSize) {
        const auto hi = static_cast<unsigned char>(bytes[kActTableColors * 3]);
        const auto lo = static_cast<unsigned char>(bytes[kActTableColors * 3 + 1]);
        // Big-endian word: hi 1, lo 0 gives 256; 00 00, or anything above 256, reads all 256
        // entries.
        const std::size_t stated = hi * 256u + lo;
        count = stated >= 1 && stated <= kActTableColors ? stated : kActTableColors;
    } else if (bytes.size() % 3 != 0) {
        return out.Refuse(ImportRefusal::CutShort);
    }
    out.items.reserve(out.items.size() + count);
    for (std::size_t k = 0; k < count; ++k) {
        out.AddColor(static_cast<unsigned char>(bytes[3 * k]), static_cast<unsigned char>(bytes[3 * k + 1]),
                     static_cast<unsigned char>(bytes[3 * k + 2]));
    }
    return true;
}

}  // namespace pigmora
