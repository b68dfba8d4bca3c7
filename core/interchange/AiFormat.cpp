/*
 * Builds an encapsulated PostScript document whose setup section holds one palette. The document
 * is a fixed header, then two lines for each colour that CollectEntries yields, then fixed closing
 * lines, all joined with CR LF. AiComponent turns each 0..255 component into the decimal fraction
 * written on the colour lines, using a table that is built once.
 */
#include "core/interchange/AiFormat.h"

#include <array>
#include <charconv>

#include "core/interchange/TextLines.h"
#include "core/text/LineReader.h"

namespace pigmora {

namespace {

std::string FormatComponent(int value)
{
    // to_chars ignores the locale, so a comma can never stand for the point.
    char text[40];
    // Dividing in long double and printing 15 significant digits gives 128 as 0.501960784313725,
    // 255 as 1 and 0 as 0; the general format drops trailing zeros.
    const long double fraction = static_cast<long double>(value) / 255;
    const auto result = std::to_chars(text, text + sizeof text, fraction, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

}  // namespace

std::string AiComponent(int value)
{
    // Formatting is the slow part of a large palette; there are only 256 values.
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> texts;
        for (int v = 0; v < 256; ++v)
            texts[static_cast<std::size_t>(v)] = FormatComponent(v);
        return texts;
    }();
    // Values outside 0..255 are still formatted, only not cached: 300 gives 1.17647058823529.
    return value >= 0 && value < 256 ? table[static_cast<std::size_t>(value)] : FormatComponent(value);
}

std::string WriteAiPalette(const ExportSource& source, ExchangeNotes&)
{
    std::vector<std::string> lines = {
        "%!PS-Adobe-3.0 EPSF-3.0",
        "%%Creator: Pigmora",
        "%%For: Pigmora",
        "%%Title: " + OneLineText(source.fileName),
        "%%CreationDate: " + source.date,
        "%%BoundingBox: 224 631 268 661",
        "%%HiResBoundingBox: 224.065 631 268 660.5208",
        "%%DocumentProcessColors: Black",
        "%%DocumentFonts: Verdana",
        "%%DocumentNeededResources: procset Adobe_level2_AI5 1.0 0",
        "%%+ procset Adobe_typography_AI5 1.0 0",
        "%%+ procset Adobe_screens_AI5 1.0 0",
        "%%+ procset Adobe_blend_AI5 1.0 0",
        "%%+ procset Adobe_Illustrator_AI6_vars Adobe_Illustrator_AI6",
        "%%+ procset Adobe_Illustrator_AI5 1.0 0",
        "%AI5_FileFormat 2.0",
        "%AI3_ColorUsage: Color",
        "%%AI6_ColorSeparationSet: 1 1 (AI6 Default Color Separation Set)",
        "%%+ Options: 1 16 0 1 0 1 1 1 0 1 1 1 1 18 0 0 0 0 0 0 0 0 -1 -1",
        "%%+ PPD: 1 21 0 0 60 45 2 2 1 0 0 1 0 0 0 0 0 0 0 0 0 0 ()",
        "%AI3_TemplateBox: 306 396 306 396",
        "%AI3_TileBox: 31 31 583 761",
        "%AI3_DocumentPreview: None",
        "%AI5_ArtSize: 612 792",
        "%AI5_RulerUnits: 2",
        "%AI5_ArtFlags: 1 0 0 1 0 0 0 1 0",
        "%AI5_TargetResolution: 800",
        "%AI5_NumLayers: 1",
        "%AI5_OpenToView: -78 780 1 826 581 58 0 1 2 40",
        "%AI5_OpenViewLayers: 1",
        "%%EndComments",
        "%%BeginProlog",
        "%%EndProlog",
        "%%BeginSetup",
        "%AI5_BeginPalette",
        "0 0 Pb",
    };
    // Only colours reach the palette, because captions and separators are dropped. A colour 255,
    // 0, 51 becomes the line "1 0 0.2 Xa" followed by "Pc".
    for (const PaletteEntry& entry : CollectEntries(source.items)) {
        lines.push_back(AiComponent(entry.rgb.red) + ' ' + AiComponent(entry.rgb.green) + ' ' +
                        AiComponent(entry.rgb.blue) + " Xa");
        lines.push_back("Pc");
    }
    // These lines close the palette that "0 0 Pb" opened and then end the document.
    for (const char* tail : {"PB", "%AI5_EndPalette", "%%EndSetup", "%%Trailer", "%%EOF"})
        lines.push_back(tail);
    return JoinLinesCrLf(lines);
}

}  // namespace pigmora
