#pragma once
// A swatch item is one text line of a swatch set: "-" is a separator, a run of
// decimal digits is a colour integer, anything else is a caption stored with one
// trailing space. Items are code page 950 bytes, exactly as in the file.

#include <optional>
#include <string>
#include <string_view>

#include "core/color/ColorConversions.h"

namespace pigmora {

enum class SwatchItemKind { Separator, Color, Text };

// True when the text is one or more ASCII digits and nothing else.
bool IsDigits(std::string_view text);
SwatchItemKind KindOf(std::string_view item);

// The colour of a colour item. Leading zeros are fine ("000255" is red); a digit run
// too large for a colour integer gives nothing.
std::optional<ColorInt> ColorOfItem(std::string_view item);

// Item texts for a colour (plain decimal) and for a caption (text plus one space).
std::string ColorItemText(ColorInt color);
std::string TextItemText(std::string_view caption);

}  // namespace pigmora
