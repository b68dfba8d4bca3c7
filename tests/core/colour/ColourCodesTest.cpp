#include <gtest/gtest.h>

#include "core/colour/ColourCodes.h"

namespace pigmora {
namespace {

TEST(NormalizeHtmlCode, KeepsHexDigitsPadsAndCuts)
{
    const std::pair<const char*, const char*> table[] = {
        {"", "#000000"},
        {"12ab", "#12AB00"},
        {"#fff", "#FFF000"},          // padded, not expanded
        {"#12 34 56 78", "#123456"},
        {"#", "#000000"},
        {"##1", "#100000"},           // a second "#" is dropped like any other character
        {"1", "#100000"},
        {"xyz123", "#123000"},
        {"#\xE8\x97\x8D" "0A", "#0A0000"},  // a Chinese character's bytes are dropped
    };
    for (const auto& [in, out] : table)
        EXPECT_EQ(NormalizeHtmlCode(in), out) << in;
}

}  // namespace
}  // namespace pigmora
