// A palette format written and read back. The first byte of the input chooses the
// format (so one input costs one write, not ten); the rest is a swatch set file
// whose captions are first made what an import would make of them (one line of
// printable code page 950) and whose colours are made valid. Then:
// - the file is bounded by the set's size;
// - a format that reads gives its own file back: the colours in order (ACO keeps
//   the first 65535), every colour under the caption it had where the format
//   names colours, and the set exactly in its own format.
#include <cstdint>
#include <string_view>

#include "core/interchange/PaletteFormats.h"
#include "core/swatch/SwatchFile.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/Cp950.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace pigmora;

std::vector<std::string> SetOf(std::string_view bytes)
{
    std::vector<std::string> items;
    for (const std::string& item : ParseSwatchFile(bytes)) {
        switch (KindOf(item)) {
        case SwatchItemKind::Separator: items.push_back(item); break;
        case SwatchItemKind::Color:
            items.push_back(ColorItemText(ColorOfItem(item).value_or(0) & 0xFFFFFF));
            break;
        case SwatchItemKind::Text: {
            ImportedItems caption;
            const std::string text = item.ends_with(' ') ? item.substr(0, item.size() - 1) : item;
            caption.AddCaption(Cp950ToUtf8(text));
            items.push_back(caption.items.front());
            break;
        }
        }
    }
    return items;
}

std::vector<PaletteEntry> ColorsOf(const std::vector<PaletteEntry>& entries)
{
    std::vector<PaletteEntry> colors;
    for (const PaletteEntry& entry : entries)
        colors.push_back({entry.rgb, {}, false});
    return colors;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const PaletteFormat& format = PaletteFormats()[data[0] % PaletteFormats().size()];
    ExportSource source;
    source.items = SetOf(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    source.setName = "Set";
    source.fileName = "set.out";
    source.date = "2026/12/17";
    ExchangeNotes notes;
    const std::string written = ExportPalette(format, source, notes);
    FUZZ_CHECK(written.size() <= 300 * (size + 1) + 8192);
    if (format.read == nullptr)
        return 0;
    ImportedItems back;
    FUZZ_CHECK(format.read(written, back));
    if (format.keepsEverything) {
        FUZZ_CHECK(back.items == source.items);
        return 0;
    }
    std::vector<PaletteEntry> expected = CollectEntries(source.items);
    if (format.name == "ACO" && expected.size() > 65535)
        expected.resize(65535);
    const std::vector<PaletteEntry> got = CollectEntries(back.items);
    const bool namesColors = format.name == "ACO" || format.name == "USL" || format.name == "GPL" || format.name == "ASE";
    FUZZ_CHECK(namesColors ? got == expected : ColorsOf(got) == ColorsOf(expected));
    return 0;
}
