#include "core/interchange/AcoFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/interchange/ByteBuffers.h"
#include "core/interchange/ColorSpaces.h"
#include "core/text/Cp950.h"

namespace pigmora {

namespace {

enum AcoSpace : std::uint16_t { kRgb = 0, kHsb = 1, kCmyk = 2, kLab = 7, kGray = 8 };

struct AcoRecord {
    std::uint16_t space = 0;
    std::array<std::uint16_t, 4> values{};
    std::u16string name;
};

void AppendRecord(std::string& out, const Rgb& rgb)
{
    AppendU16(out, kRgb);
    AppendU16(out, static_cast<std::uint16_t>(rgb.red * 257));
    AppendU16(out, static_cast<std::uint16_t>(rgb.green * 257));
    AppendU16(out, static_cast<std::uint16_t>(rgb.blue * 257));
    AppendU16(out, 0);
}

bool ReadRecord(BigEndianReader& reader, AcoRecord& record)
{
    if (!reader.ReadU16(record.space))
        return false;
    for (std::uint16_t& value : record.values)
        if (!reader.ReadU16(value))
            return false;
    return true;
}

// One section: count, then the records. Stops at a record cut short.
std::vector<AcoRecord> ReadSection(BigEndianReader& reader, bool withNames, bool& cutShort)
{
    std::vector<AcoRecord> records;
    std::uint16_t count = 0;
    if (!reader.ReadU16(count))
        return records;
    records.reserve(std::min<std::size_t>(count, reader.Remaining() / 10));
    for (int k = 0; k < count; ++k) {
        AcoRecord record;
        bool complete = ReadRecord(reader, record);
        if (complete && withNames) {
            std::uint32_t length = 0;
            complete = reader.ReadU32(length) && ReadUtf16Be(reader, length, record.name);
            while (!record.name.empty() && record.name.back() == u'\0')
                record.name.pop_back();
        }
        if (!complete) {
            cutShort = true;
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<Rgb> RgbOf(const AcoRecord& record)
{
    const auto& v = record.values;
    const auto fraction = [](std::uint16_t value) { return value / 65535.0; };
    switch (record.space) {
    case kRgb: return Rgb{v[0] >> 8, v[1] >> 8, v[2] >> 8};
    case kHsb: return HsbFractionsToRgb(fraction(v[0]), fraction(v[1]), fraction(v[2]));
    // 0 stands for full ink.
    case kCmyk: return CmykInkToRgb(1 - fraction(v[0]), 1 - fraction(v[1]), 1 - fraction(v[2]), 1 - fraction(v[3]));
    case kLab:
        return LabToRgb(v[0] / 100.0, static_cast<std::int16_t>(v[1]) / 100.0, static_cast<std::int16_t>(v[2]) / 100.0);
    // 0..10000 of ink: 0 is white.
    case kGray: {
        const int gray = static_cast<int>(std::lround(std::clamp(1 - v[0] / 10000.0, 0.0, 1.0) * 255));
        return Rgb{gray, gray, gray};
    }
    default: return std::nullopt;
    }
}

}  // namespace

std::string WriteAcoPalette(const ExportSource& source, ExchangeNotes& notes)
{
    std::vector<PaletteEntry> entries = CollectEntries(source.items);
    if (entries.size() > kAcoMaxColors) {
        notes.push_back({ExchangeNoteKind::AcoBeyond65535, static_cast<int>(entries.size() - kAcoMaxColors)});
        entries.resize(kAcoMaxColors);
    }
    const auto count = static_cast<std::uint16_t>(entries.size());
    std::string bytes;
    bytes.reserve(8 + entries.size() * 40);
    AppendU16(bytes, 1);
    AppendU16(bytes, count);
    for (const PaletteEntry& entry : entries)
        AppendRecord(bytes, entry.rgb);
    AppendU16(bytes, 2);
    AppendU16(bytes, count);
    for (const PaletteEntry& entry : entries) {
        AppendRecord(bytes, entry.rgb);
        const std::u16string name =
            Utf8ToUtf16(entry.caption.empty() ? HexName(entry.rgb) : Cp950ToUtf8(entry.caption));
        AppendU32(bytes, static_cast<std::uint32_t>(name.size() + 1));
        AppendUtf16Be(bytes, name);
        AppendU16(bytes, 0);
    }
    return bytes;
}

bool ReadAcoPalette(std::string_view bytes, ImportedItems& out)
{
    if (bytes.size() < 4)
        return false;
    BigEndianReader reader(bytes);
    std::uint16_t version = 0;
    reader.ReadU16(version);
    bool cutShort = false;
    std::vector<AcoRecord> records = ReadSection(reader, version == 2, cutShort);
    if (version != 2) {
        // A version-2 section after a complete version-1 section lends its names.
        std::uint16_t next = 0;
        if (!cutShort && reader.ReadU16(next) && next == 2) {
            bool namesCut = false;
            const std::vector<AcoRecord> named = ReadSection(reader, true, namesCut);
            for (std::size_t k = 0; k < records.size() && k < named.size(); ++k)
                records[k].name = named[k].name;
        }
    }
    if (cutShort)
        out.Note(ExchangeNoteKind::CutShort);
    out.items.reserve(out.items.size() + records.size());
    for (const AcoRecord& record : records) {
        const std::optional<Rgb> rgb = RgbOf(record);
        if (!rgb) {
            out.Note(ExchangeNoteKind::UnsupportedSpace);
            continue;
        }
        out.AddColorUtf8(rgb->red, rgb->green, rgb->blue, Utf16ToUtf8(record.name));
    }
    return true;
}

}  // namespace pigmora
