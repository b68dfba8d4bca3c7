#include "core/interchange/CssFormat.h"

namespace pigmora {

std::string WriteCssPalette(const ExportSource& source, ExchangeNotes&)
{
    std::string text;
    for (const PaletteEntry& entry : CollectEntries(source.items)) {
        const std::string hex = HexOf(entry.rgb.red, entry.rgb.green, entry.rgb.blue);
        // Each block ends "}" LF CR LF, so blocks stand apart by an empty line.
        text += "._" + hex + " {\r\n    Color: #" + hex + ";\r\n}\n\r\n";
    }
    return text;
}

}  // namespace pigmora
