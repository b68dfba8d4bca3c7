/*
 * Writes a set as a USL swatch list and reads one back by scanning each line for <color .../>
 * elements. The reader builds no tree. It finds each tag in an upper-cased copy of the line, then
 * parses attributes from the original line at the same offsets, since UpperAscii keeps the length.
 * It hands every element with all three components to ImportedItems. Whether a <swatches> element
 * opened and closed decides refusal only after all lines are read.
 */
#include "core/interchange/UslFormat.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/interchange/TextLines.h"
#include "core/text/Cp950.h"
#include "core/text/LineReader.h"

namespace pigmora {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The attributes of the element whose name ends at `at`, up to its "/>", with
// names in lower case and values as written; `at` moves past the element. False
// for an element that is malformed or not closed on its line.
bool ReadAttributes(std::string_view line, std::size_t& at, std::vector<std::pair<std::string, std::string_view>>& attributes)
{
    for (;;) {
        // Requiring at to move past blanks before each attribute also rejects "<COLORS", whose 'S'
        // follows the tag at once.
        const std::size_t before = at;
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (line.substr(at).starts_with("/>")) {
            at += 2;
            return true;
        }
        // Attributes stand apart from the tag and from each other.
        if (at == before || at >= line.size())
            return false;
        const std::size_t nameStart = at;
        while (at < line.size() && !IsBlank(line[at]) && line[at] != '=' && line[at] != '/' && line[at] != '>')
            ++at;
        // Names are compared in upper case ("rValue" becomes "RVALUE"); values stay as written.
        const std::string name = UpperAscii(line.substr(nameStart, at - nameStart));
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (name.empty() || at >= line.size() || line[at] != '=')
            return false;
        ++at;
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (at >= line.size())
            return false;
        std::string_view value;
        // A quoted value runs to the next quote of the same kind, so name='a "b"' keeps its double
        // quotes.
        if (line[at] == '"' || line[at] == '\'') {
            const std::size_t end = line.find(line[at], at + 1);
            if (end == std::string_view::npos)
                return false;
            value = line.substr(at + 1, end - at - 1);
            at = end + 1;
        } else {
            const std::size_t start = at;
            // An unquoted value stops at a blank, '>' or "/>". An element ending in a plain '>'
            // then fails on the next pass, since that '>' is neither a blank nor "/>".
            while (at < line.size() && !IsBlank(line[at]) && line[at] != '>' && !line.substr(at).starts_with("/>"))
                ++at;
            value = line.substr(start, at - start);
        }
        attributes.emplace_back(name, value);
    }
}

// The number the value starts with, limited to 255; -1 when it starts otherwise.
int ComponentOf(std::string_view value)
{
    if (value.empty() || value.front() < '0' || value.front() > '9')
        return -1;
    int number = 0;
    for (std::size_t i = 0; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        number = std::min(number * 10 + (value[i] - '0'), 255);
    return number;
}

}  // namespace

std::string WriteUslPalette(const ExportSource& source, ExchangeNotes&)
{
    std::vector<std::string> lines = {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                      "<swatches name=\"Sample Swatches\" version=\"1.0\">"};
    for (const PaletteEntry& entry : CollectEntries(source.items)) {
        // Names go from code page 950 to UTF-8 to entities, the reverse of the reader, whose
        // UnescapeMarkup hands AddColor UTF-8.
        lines.push_back("    <color name=\"" + EscapeMarkup(Cp950ToUtf8(ColorName(entry))) + "\" rvalue=\"" +
                        std::to_string(entry.rgb.red) + "\" gvalue=\"" + std::to_string(entry.rgb.green) +
                        "\" bvalue=\"" + std::to_string(entry.rgb.blue) + "\"/>");
    }
    lines.push_back("</swatches>");
    return JoinLinesCrLf(lines);
}

bool ReadUslPalette(std::string_view bytes, ImportedItems& out)
{
    bool listOpened = false, listClosed = false, anyColor = false;
    std::vector<std::pair<std::string, std::string_view>> attributes;
    for (const std::string& line : SplitLines(bytes)) {
        const std::string upper = UpperAscii(line);
        if (upper.find("<SWATCHES") != std::string::npos)
            listOpened = true;
        if (upper.find("</SWATCHES") != std::string::npos)
            listClosed = true;
        std::size_t at = 0;
        // After an element, the next one is looked for behind it, never inside its values.
        for (std::size_t tag = upper.find("<COLOR"); tag != std::string::npos; tag = upper.find("<COLOR", at)) {
            at = tag + 6;
            attributes.clear();
            if (!ReadAttributes(line, at, attributes))
                continue;
            int rgb[3] = {-1, -1, -1};
            std::string_view name;
            for (const auto& [key, value] : attributes) {
                // A repeated attribute overwrites the earlier one. A missing or non-numeric
                // component leaves -1, and the element is skipped.
                if (key == "RVALUE" || key == "GVALUE" || key == "BVALUE")
                    rgb[key == "RVALUE" ? 0 : key == "GVALUE" ? 1 : 2] = ComponentOf(value);
                else if (key == "NAME")
                    name = value;
            }
            if (rgb[0] < 0 || rgb[1] < 0 || rgb[2] < 0)
                continue;
            out.AddColor(rgb[0], rgb[1], rgb[2], UnescapeMarkup(name));
            anyColor = true;
        }
    }
    // A file with colours but no <swatches> is still accepted, as is a list with no colours; the
    // closing tag is checked only once a list has opened.
    if (!listOpened && !anyColor)
        return out.Refuse(ImportRefusal::NotThisFormat);
    if (listOpened && !listClosed)
        return out.Refuse(ImportRefusal::CutShort);
    return true;
}

}  // namespace pigmora
