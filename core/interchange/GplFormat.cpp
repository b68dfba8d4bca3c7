/*
 * Writes and reads GIMP palette text. The writer emits a header with the set's name, then one line
 * per colour from CollectEntries, converting names from code page 950 to UTF-8. The reader strips
 * a UTF-8 byte-order mark, checks the first line, and passes each line that starts with three
 * components to ImportedItems.
 */
#include "core/interchange/GplFormat.h"

#include <charconv>

#include "core/interchange/TextLines.h"
#include "core/text/Cp950.h"
#include "core/text/LineReader.h"

namespace pigmora {

namespace {

// Reads one number 0..255 after blanks; moves `text` past it.
bool ReadComponent(std::string_view& text, int& value)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // from_chars accepts an optional minus sign, so -1 parses and is then refused by the range
    // check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value < 0 || value > 255)
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    // The number must end at a blank or at the end of the line, so "12abc" fails.
    return text.empty() || text.front() == ' ' || text.front() == '\t';
}

}  // namespace

std::string WriteGplPalette(const ExportSource& source, ExchangeNotes&)
{
    const std::vector<PaletteEntry> entries = CollectEntries(source.items);
    std::string text = "GIMP Palette\nName: " + OneLineText(Cp950ToUtf8(source.setName)) + "\nColumns: 0\n#\n";
    text.reserve(text.size() + entries.size() * 24);
    char numbers[16];
    for (const PaletteEntry& entry : entries) {
        const int written =
            std::snprintf(numbers, sizeof numbers, "%3d %3d %3d\t", entry.rgb.red, entry.rgb.green, entry.rgb.blue);
        text.append(numbers, static_cast<std::size_t>(written));
        text += OneLineText(Cp950ToUtf8(ColorName(entry)));
        text += '\n';
    }
    return text;
}

bool ReadGplPalette(std::string_view bytes, ImportedItems& out)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const std::vector<std::string> lines = SplitLines(bytes);
    if (lines.empty() || !Trimmed(lines.front()).starts_with("GIMP Palette"))
        return out.Refuse(ImportRefusal::NotThisFormat);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        const std::string_view trimmed = Trimmed(line);
        if (trimmed.empty() || trimmed.front() == '#' || trimmed.starts_with("Name:") || trimmed.starts_with("Columns:"))
            continue;
        int red = 0, green = 0, blue = 0;
        // line keeps its leading blanks because ReadComponent skips them itself.
        if (!ReadComponent(line, red) || !ReadComponent(line, green) || !ReadComponent(line, blue))
            continue;
        if (line.starts_with('\t'))
            line.remove_prefix(1);
        else
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
        std::string_view name = line;
        // GIMP calls colours without a name "Untitled".
        if (name == "Untitled")
            name = {};
        // An empty name gives the colour no caption and closes any open caption.
        out.AddColor(red, green, blue, name);
    }
    return true;
}

}  // namespace pigmora
