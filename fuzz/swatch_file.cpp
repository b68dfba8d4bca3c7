// The .color reader: whatever the bytes, the items it gives are written and read
// back unchanged; an item with a colour is a colour item (a digit run too large
// for a colour integer is a colour item without one).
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
        if (pigmora::ColorOfItem(item))
            FUZZ_CHECK(pigmora::KindOf(item) == pigmora::SwatchItemKind::Color);
    }
    return 0;
}
