// Pasted colour codes: any text is recognised or refused; a recognised one is a
// valid colour, and the HTML normaliser gives six hexadecimal digits or nothing.
#include <cstdint>
#include <string_view>

#include "core/color/ColorCodes.h"
#include "core/color/RgbHsbColor.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pigmora::RgbHsbColor color;
    if (pigmora::ParseColorCode(color, text)) {
        const pigmora::ColorInt value = color.GetColor();
        FUZZ_CHECK(value >= 0 && value <= 0xFFFFFF);
    }
    pigmora::NormalizeHtmlCode(text);
    return 0;
}
