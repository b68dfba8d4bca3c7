#include "core/colour/ColourCodes.h"

namespace pigmora {

namespace {
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
}  // namespace

std::string NormalizeHtmlCode(std::string_view text)
{
    if (text.empty())
        return "#000000";
    // The first character counts as the "#" slot only when it is one; otherwise a
    // "#" is put in front and every character is looked at.
    const std::size_t first = text.front() == '#' ? 1 : 0;
    std::string code = "#";
    for (std::size_t i = first; i < text.size() && code.size() < 7; ++i) {
        const char c = AsciiUpper(text[i]);
        if (IsUpperHexDigit(c))
            code += c;
    }
    code.resize(7, '0');
    return code;
}

}  // namespace pigmora
