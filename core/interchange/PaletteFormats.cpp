/*
 * Holds the fixed table of palette formats and the lookups over it, and wraps each format's writer
 * so an export also reports which captions and separators it lost. ExportPalette counts those by
 * writing the file, reading it back with the same format's reader when there is one, and comparing
 * item kinds before and after. The writer's own notes follow those counts.
 */
#include "core/interchange/PaletteFormats.h"

#include <algorithm>

#include "core/interchange/AcfFormat.h"
#include "core/interchange/AcoFormat.h"
#include "core/interchange/ActFormat.h"
#include "core/interchange/AiFormat.h"
#include "core/interchange/AseFormat.h"
#include "core/interchange/ColorFormat.h"
#include "core/interchange/CssFormat.h"
#include "core/interchange/GplFormat.h"
#include "core/interchange/HtmlFormat.h"
#include "core/interchange/TextLines.h"
#include "core/interchange/UslFormat.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/Cp950.h"

namespace pigmora {

const std::vector<PaletteFormat>& PaletteFormats()
{
    // Names of colours carry captions in ACO, USL, GPL and ASE.
    static const std::vector<PaletteFormat> formats = {
        {"COLOR", ".color", WriteColorPalette, ReadColorPalette, true},
        {"ACT", ".act", WriteActPalette, ReadActPalette},
        {"ACF", ".acf", WriteAcfPalette, ReadAcfPalette, false, true},
        {"ACO", ".aco", WriteAcoPalette, ReadAcoPalette},
        {"AI", ".ai", WriteAiPalette, nullptr, false, true},
        {"USL", ".usl", WriteUslPalette, ReadUslPalette},
        {"CSS", ".css", WriteCssPalette, nullptr},
        {"HTML", ".html", WriteHtmlPalette, nullptr, true},
        {"GPL", ".gpl", WriteGplPalette, ReadGplPalette},
        {"ASE", ".ase", WriteAsePalette, ReadAsePalette},
    };
    return formats;
}

const PaletteFormat* FindPaletteFormat(std::string_view name)
{
    for (const PaletteFormat& format : PaletteFormats())
        if (format.name == name)
            return &format;
    return nullptr;
}

const PaletteFormat* PaletteFormatOfPath(const std::filesystem::path& path)
{
    // Both sides are upper-cased, so "x.Aco" finds ACO; a path without an extension gives an empty
    // string that no entry matches.
    const std::string extension = UpperAscii(path.extension().string());
    for (const PaletteFormat& format : PaletteFormats())
        if (UpperAscii(format.extension) == extension)
            return &format;
    return nullptr;
}

namespace {

struct ItemCounts {
    int captions = 0;
    int separators = 0;
};

ItemCounts CountItems(const std::vector<std::string>& items)
{
    ItemCounts counts;
    for (const std::string& item : items) {
        const SwatchItemKind kind = KindOf(item);
        counts.captions += kind == SwatchItemKind::Text;
        counts.separators += kind == SwatchItemKind::Separator;
    }
    return counts;
}

}  // namespace

std::string FileNameForHeader(const PaletteFormat& format, const std::filesystem::path& file, ExchangeNotes& notes)
{
    Cp950Encoding name = Utf8ToCp950(file.filename().string(), '?');
    // The count is the number of characters replaced by '?'. Formats that do not name the file
    // still get the bytes, but no note.
    if (format.namesTheFile && !name.ok())
        notes.push_back({ExchangeNoteKind::FileNameNotInCp950, static_cast<int>(name.unmappable.size())});
    return std::move(name.bytes);
}

std::string ExportPalette(const PaletteFormat& format, const ExportSource& source, ExchangeNotes& notes)
{
    ExchangeNotes written;
    std::string bytes = format.write(source, written);
    if (!format.keepsEverything) {
        ItemCounts lost = CountItems(source.items);
        // What a format keeps depends on where captions and separators stand, so
        // the file is read back to count exactly what comes again.
        ImportedItems back;
        // Without a reader (CSS, AI), or when reading back fails, nothing is subtracted, so every
        // caption and separator counts as lost.
        if (format.read != nullptr && format.read(bytes, back)) {
            const ItemCounts kept = CountItems(back.items);
            // Clamped because the read-back can hold more than the set, such as separators
            // ImportedItems places itself: 2 captions in the set and 3 read back give 0, not -1.
            lost.captions = std::max(0, lost.captions - kept.captions);
            lost.separators = std::max(0, lost.separators - kept.separators);
        }
        if (lost.captions > 0)
            notes.push_back({ExchangeNoteKind::CaptionsDropped, lost.captions});
        if (lost.separators > 0)
            notes.push_back({ExchangeNoteKind::SeparatorsDropped, lost.separators});
    }
    notes.insert(notes.end(), written.begin(), written.end());
    return bytes;
}

}  // namespace pigmora
