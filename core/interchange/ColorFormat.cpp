/*
 * Hands the set's items to the swatch-file serializer unchanged and takes the parsed lines back as
 * items; reading never refuses.
 */
#include "core/interchange/ColorFormat.h"

#include "core/swatch/SwatchFile.h"

namespace pigmora {

std::string WriteColorPalette(const ExportSource& source, ExchangeNotes&)
{
    return SerializeSwatchFile(source.items);
}

bool ReadColorPalette(std::string_view bytes, ImportedItems& out)
{
    for (std::string& line : ParseSwatchFile(bytes))
        out.items.push_back(std::move(line));
    return true;
}

}  // namespace pigmora
