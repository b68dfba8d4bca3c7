/*
 * Classifies swatch item lines and builds their texts. KindOf tests for "-" and for digit runs,
 * ColorOfItem turns a digit run into a ColorInt, and the two text builders produce forms that
 * KindOf reads back as the intended kind.
 */
#include "core/swatch/SwatchItem.h"

#include <cstdint>
#include <limits>

namespace pigmora {

bool IsDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

SwatchItemKind KindOf(std::string_view item)
{
    if (item == "-")
        return SwatchItemKind::Separator;
    if (IsDigits(item))
        return SwatchItemKind::Color;
    return SwatchItemKind::Text;
}

std::optional<ColorInt> ColorOfItem(std::string_view item)
{
    if (!IsDigits(item))
        return std::nullopt;
    constexpr std::int64_t kMax = std::numeric_limits<ColorInt>::max();
    std::int64_t value = 0;
    for (const char c : item) {
        value = value * 10 + (c - '0');
        // Stops as soon as the running value exceeds the largest ColorInt, so an overlong digit
        // run is rejected early; leading zeros keep the value at 0 until the first nonzero digit.
        if (value > kMax)
            return std::nullopt;
    }
    return static_cast<ColorInt>(value);
}

std::string ColorItemText(ColorInt color) { return std::to_string(color); }

std::string TextItemText(std::string_view caption)
{
    std::string text(caption);
    // The trailing space keeps an all-digit caption such as "123" from being read back as a
    // colour: "123 " is not digits, so KindOf gives Text.
    text += ' ';
    return text;
}

}  // namespace pigmora
