#pragma once
// What every palette reader must do with any bytes: refuse them with a reason, or
// give items whose captions are one line of printable text (so the set file reads
// back exactly what was imported), with work and output bounded by the input.
#include <cstdint>
#include <string_view>

#include "core/interchange/PaletteFormats.h"
#include "core/swatch/SwatchFile.h"
#include "core/swatch/SwatchItem.h"
#include "fuzz/FuzzCheck.h"

inline int CheckImport(pigmora::PaletteReader read, const std::uint8_t* data, std::size_t size)
{
    using namespace pigmora;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ImportedItems out;
    if (!read(bytes, out)) {
        FUZZ_CHECK(out.refusal.has_value());
        return 0;
    }
    std::size_t total = 0;
    for (const std::string& item : out.items) {
        total += item.size() + 2;
        if (KindOf(item) == SwatchItemKind::Color) {
            const auto color = ColorOfItem(item);
            FUZZ_CHECK(color && *color >= 0 && *color <= 0xFFFFFF);
            continue;
        }
        for (const char c : item)
            FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
    FUZZ_CHECK(ParseSwatchFile(SerializeSwatchFile(out.items)) == out.items);
    FUZZ_CHECK(out.items.size() <= size + 8);
    FUZZ_CHECK(total <= 4 * size + 64);
    return 0;
}
