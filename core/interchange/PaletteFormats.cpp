#include "core/interchange/PaletteFormats.h"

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

namespace pigmora {

const std::vector<PaletteFormat>& PaletteFormats()
{
    // Names of colours carry captions in ACO, USL, GPL and ASE.
    static const std::vector<PaletteFormat> formats = {
        {"COLOR", ".color", WriteColorPalette, ReadColorPalette, true, true},
        {"ACT", ".act", WriteActPalette, ReadActPalette, false, false},
        {"ACF", ".acf", WriteAcfPalette, ReadAcfPalette, false, false},
        {"ACO", ".aco", WriteAcoPalette, ReadAcoPalette, true, false},
        {"AI", ".ai", WriteAiPalette, nullptr, false, false},
        {"USL", ".usl", WriteUslPalette, ReadUslPalette, true, false},
        {"CSS", ".css", WriteCssPalette, nullptr, false, false},
        {"HTML", ".html", WriteHtmlPalette, nullptr, true, true},
        {"GPL", ".gpl", WriteGplPalette, ReadGplPalette, true, false},
        {"ASE", ".ase", WriteAsePalette, ReadAsePalette, true, false},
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
    const std::string extension = UpperAscii(path.extension().string());
    for (const PaletteFormat& format : PaletteFormats())
        if (UpperAscii(format.extension) == extension)
            return &format;
    return nullptr;
}

std::string ExportPalette(const PaletteFormat& format, const ExportSource& source, ExchangeNotes& notes)
{
    int captions = 0, separators = 0;
    bool underCaption = false;
    for (std::size_t i = 0; i < source.items.size(); ++i) {
        const SwatchItemKind kind = KindOf(source.items[i]);
        captions += kind == SwatchItemKind::Text;
        if (kind == SwatchItemKind::Separator) {
            // Where colours carry their captions as names, a separator that ends a
            // caption's group right before a colour comes back as it was.
            const bool carried = format.keepsCaptions && underCaption && i + 1 < source.items.size() &&
                                 KindOf(source.items[i + 1]) == SwatchItemKind::Color;
            separators += !carried;
        }
        if (kind != SwatchItemKind::Color)
            underCaption = kind == SwatchItemKind::Text;
    }
    if (!format.keepsCaptions && captions > 0)
        notes.push_back({ExchangeNoteKind::CaptionsDropped, captions});
    if (!format.keepsSeparators && separators > 0)
        notes.push_back({ExchangeNoteKind::SeparatorsDropped, separators});
    return format.write(source, notes);
}

}  // namespace pigmora
