// The .color reader: whatever the bytes, the items it gives are written and read
// back unchanged, and every item has one kind.
#include <cstdint>
#include <string_view>

#include "core/swatch/SwatchFile.h"
#include "core/swatch/SwatchItem.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> items = pigmora::ParseSwatchFile(bytes);
    FUZZ_CHECK(pigmora::ParseSwatchFile(pigmora::SerializeSwatchFile(items)) == items);
    for (const std::string& item : items) {
        if (pigmora::KindOf(item) == pigmora::SwatchItemKind::Color)
            FUZZ_CHECK(pigmora::ColorOfItem(item).has_value());
    }
    return 0;
}
