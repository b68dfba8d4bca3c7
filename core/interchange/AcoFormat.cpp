/*
 * Writes and reads ACO swatch files through big-endian word helpers. Writing emits the same RGB
 * records twice: a version-1 section, then a version-2 section in which each record carries a
 * length-prefixed, NUL-terminated UTF-16 name converted from code page 950 text. Reading takes the
 * first section (with names only when it is version 2), borrows names by position from a following
 * version-2 section, and then converts each record from its colour space to 8-bit RGB.
 */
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

// The space codes that RgbOf converts; any other code gives no colour.
enum AcoSpace : std::uint16_t { kRgb = 0, kHsb = 1, kCmyk = 2, kLab = 7, kGray = 8 };

struct AcoRecord {
    std::uint16_t space = 0;
    // There are always four words; the RGB writer sets the fourth to 0.
    std::array<std::uint16_t, 4> values{};
    std::u16string name;
};

void AppendRecord(std::string& out, const Rgb& rgb)
{
    AppendU16(out, kRgb);
    // A byte times 257 repeats it in both halves of the word: 128 becomes 0x8080, whose high byte
    // reads back as 128.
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

// One section: count, then the records. False when the file ends before the
// records the count promises.
bool ReadSection(BigEndianReader& reader, bool withNames, std::vector<AcoRecord>& records)
{
    std::uint16_t count = 0;
    if (!reader.ReadU16(count))
        return false;
    // Each record takes at least ten bytes, so a large count in a short file reserves no more than
    // the remaining bytes can hold.
    records.reserve(std::min<std::size_t>(count, reader.Remaining() / 10));
    for (int k = 0; k < count; ++k) {
        AcoRecord record;
        if (!ReadRecord(reader, record))
            return false;
        if (withNames) {
            std::uint32_t length = 0;
            // The length counts UTF-16 units including the terminating NUL that the writer adds,
            // and the trailing NULs are stripped below.
            if (!reader.ReadU32(length) || !ReadUtf16Be(reader, length, record.name))
                return false;
            while (!record.name.empty() && record.name.back() == u'\0')
                record.name.pop_back();
        }
        records.push_back(std::move(record));
    }
    return true;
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
        // L is in hundredths (10000 gives 100); a and b are signed hundredths, so the word 0xEC78
        // is -5000, giving -50.
        return LabToRgb(v[0] / 100.0, static_cast<std::int16_t>(v[1]) / 100.0, static_cast<std::int16_t>(v[2]) / 100.0);
    // 0..10000 of ink: 0 is white.
    case kGray: {
        // Ink 2500 gives 0.75 × 255 = 191.25, rounded to 191; ink above 10000 is clamped to black.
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
    // The count field is a 16-bit word, so colours past 65535 are dropped, and the note records
    // how many.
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
        const std::u16string name = Utf8ToUtf16(Cp950ToUtf8(ColorName(entry)));
        // The length includes the NUL appended after the name.
        AppendU32(bytes, static_cast<std::uint32_t>(name.size() + 1));
        AppendUtf16Be(bytes, name);
        AppendU16(bytes, 0);
    }
    return bytes;
}

bool ReadAcoPalette(std::string_view bytes, ImportedItems& out)
{
    BigEndianReader reader(bytes);
    std::uint16_t version = 0;
    // Only a first word of 1 or 2 is taken as ACO.
    if (!reader.ReadU16(version) || (version != 1 && version != 2))
        return out.Refuse(ImportRefusal::NotThisFormat);
    std::vector<AcoRecord> records;
    if (!ReadSection(reader, version == 2, records))
        return out.Refuse(ImportRefusal::CutShort);
    // A version-2 section after the version-1 section lends its names.
    std::uint16_t next = 0;
    // Only a version-1 file looks for a second section; if the file ends there, or the next word
    // is not 2, the records keep empty names.
    if (version == 1 && reader.ReadU16(next) && next == 2) {
        std::vector<AcoRecord> named;
        if (!ReadSection(reader, true, named))
            return out.Refuse(ImportRefusal::CutShort);
        // Names pair with records by position; extras on either side are ignored.
        for (std::size_t k = 0; k < records.size() && k < named.size(); ++k)
            records[k].name = std::move(named[k].name);
    }
    out.items.reserve(out.items.size() + records.size());
    for (const AcoRecord& record : records) {
        const std::optional<Rgb> rgb = RgbOf(record);
        if (!rgb) {
            out.Note(ExchangeNoteKind::UnsupportedSpace);
            continue;
        }
        out.AddColor(rgb->red, rgb->green, rgb->blue, Utf16ToUtf8(record.name));
    }
    return true;
}

}  // namespace pigmora
