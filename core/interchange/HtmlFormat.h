#pragma once
// HTML: a web page (code page 950) showing the whole set, separators and captions
// included (export only).

#include <string>

#include "core/interchange/PaletteData.h"

namespace pigmora {

// Captions and the set's name are written with markup characters as entities.
std::string WriteHtmlPalette(const ExportSource& source, ExchangeNotes& notes);

}  // namespace pigmora
