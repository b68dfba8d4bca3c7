#pragma once
// Small helpers shared by the palette format tests.

#include <string>
#include <vector>

#include "core/interchange/PaletteData.h"
#include "core/swatch/SwatchItem.h"

namespace pigmora::testing_support {

inline std::string Color(int red, int green, int blue)
{
    return ColorItemText(MakeColor(red, green, blue));
}

inline ExportSource SourceOf(std::vector<std::string> items, std::string setName = "Set")
{
    ExportSource source;
    source.items = std::move(items);
    source.setName = std::move(setName);
    source.fileName = "out.pal";
    source.date = "2026/12/16";
    return source;
}

// The bytes written in hex, e.g. "00 01 FF".
inline std::string Bytes(const std::string& hex)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); ) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

// The separator, red, a caption, blue set the formats are checked with.
inline std::vector<std::string> MixedSet()
{
    return {"-", Color(255, 0, 0), TextItemText("Sky"), Color(0, 0, 255)};
}

}  // namespace pigmora::testing_support
