#pragma once
// CSS: one class per colour, "._RRGGBB" with its colour (export only).

#include <string>

#include "core/interchange/PaletteData.h"

namespace pigmora {

std::string WriteCssPalette(const ExportSource& source, ExchangeNotes& notes);

}  // namespace pigmora
