#include "core/interchange/UslFormat.h"

#include <algorithm>

#include "core/interchange/TextLines.h"
#include "core/text/Cp950.h"
#include "core/text/LineReader.h"

namespace pigmora {

namespace {

// The value of name="..." in the original line, entities decoded.
std::string NameAttribute(std::string_view line, std::string_view upper)
{
    std::size_t at = 0;
    while ((at = upper.find("NAME=\"", at)) != std::string_view::npos) {
        // A whole attribute name, not the end of another one.
        if (at == 0 || upper[at - 1] == ' ' || upper[at - 1] == '\t')
            break;
        ++at;
    }
    if (at == std::string_view::npos)
        return {};
    const std::size_t start = at + 6;
    const std::size_t end = line.find('"', start);
    if (end == std::string_view::npos)
        return {};
    return UnescapeMarkup(line.substr(start, end - start));
}

}  // namespace

int DigitsAfter(std::string_view text, std::size_t position)
{
    std::size_t at = position - 1 + 7;
    if (position == 0 || at >= text.size() || text[at] < '0' || text[at] > '9')
        return -1;
    long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min(value * 10 + (text[at] - '0'), 999999999L);
    return static_cast<int>(value);
}

std::string WriteUslPalette(const ExportSource& source, ExchangeNotes&)
{
    std::vector<std::string> lines = {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                      "<swatches name=\"Sample Swatches\" version=\"1.0\">"};
    for (const PaletteEntry& entry : CollectEntries(source.items)) {
        const std::string name = entry.caption.empty() ? HexName(entry.rgb) : EscapeMarkup(Cp950ToUtf8(entry.caption));
        lines.push_back("    <color name=\"" + name + "\" rvalue=\"" + std::to_string(entry.rgb.red) + "\" gvalue=\"" +
                        std::to_string(entry.rgb.green) + "\" bvalue=\"" + std::to_string(entry.rgb.blue) + "\"/>");
    }
    lines.push_back("</swatches>");
    return JoinLinesCrLf(lines);
}

bool ReadUslPalette(std::string_view bytes, ImportedItems& out)
{
    for (const std::string& line : SplitLines(bytes)) {
        const std::string upper = UpperAscii(line);
        const std::size_t tag = upper.find("<COLOR ");
        const std::size_t close = upper.find("/>");
        if (tag == std::string::npos || close == std::string::npos || close < tag)
            continue;
        std::string bare = upper;
        std::erase(bare, '"');
        const std::size_t r = bare.find("RVALUE="), g = bare.find("GVALUE="), b = bare.find("BVALUE=");
        if (r == std::string::npos || g == std::string::npos || b == std::string::npos)
            continue;
        const int red = DigitsAfter(bare, r + 1), green = DigitsAfter(bare, g + 1), blue = DigitsAfter(bare, b + 1);
        if (red < 0 || green < 0 || blue < 0)
            continue;
        // Values past 255 are limited rather than spilling into the next component.
        out.AddColorUtf8(std::min(red, 255), std::min(green, 255), std::min(blue, 255), NameAttribute(line, upper));
    }
    return true;
}

}  // namespace pigmora
