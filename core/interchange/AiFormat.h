#pragma once
// AI: a PostScript document holding an Illustrator palette (export only).

#include <string>

#include "core/interchange/PaletteData.h"

namespace pigmora {

std::string WriteAiPalette(const ExportSource& source, ExchangeNotes& notes);
// A component 0..255 as a PostScript number: value / 255 with 15 significant
// digits, no trailing zeros, no exponent and always a full stop (51 is "0.2").
std::string AiComponent(int value);

}  // namespace pigmora
