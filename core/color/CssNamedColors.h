#pragma once
// The named colours of CSS Color 4 (the 148 names, grey and gray spellings both).

#include <optional>
#include <string_view>

#include "core/color/ColorConversions.h"

namespace pigmora {

// The colour of a name written in lower case; nothing for any other text.
std::optional<Rgb> CssNamedColor(std::string_view lowerCaseName);

// How many names there are.
std::size_t CssNamedColorCount();

}  // namespace pigmora
