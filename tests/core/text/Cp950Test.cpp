#include "core/text/Cp950.h"

#include <gtest/gtest.h>

namespace pigmora {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

struct Mapping {
    const char* name;
    std::string cp950;
    std::string utf8;
    std::string encodesAs; // empty: encodes back to cp950
};

class Cp950MappingTest : public testing::TestWithParam<Mapping> {};

TEST_P(Cp950MappingTest, DecodesAndEncodes)
{
    const Mapping& m = GetParam();
    EXPECT_EQ(Cp950ToUtf8(m.cp950), m.utf8);
    const Cp950Encoding encoded = Utf8ToCp950(m.utf8);
    EXPECT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.bytes, m.encodesAs.empty() ? m.cp950 : m.encodesAs);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp950MappingTest,
    testing::Values(
        Mapping{"Ascii", std::string("A b\\c\n\0~", 9), std::string("A b\\c\n\0~", 9), ""},
        Mapping{"ByteA80", "\x80", "\xC2\x80", ""},
        // The trail byte of this character is a backslash.
        Mapping{"TrailIsBackslash", "\xBB\x5C", "\xE8\x93\x8B", ""},
        Mapping{"Euro", "\xA3\xE1", "\xE2\x82\xAC", ""},
        // F9F9 and A2A4 both read as U+2550; iconv writes it back as A2A4.
        Mapping{"BoxDrawingDuplicate", "\xF9\xF9", "\xE2\x95\x90", "\xA2\xA4"},
        Mapping{"BoxDrawingPreferred", "\xA2\xA4", "\xE2\x95\x90", ""},
        Mapping{"UserAreaFA40", "\xFA\x40", "\xEE\x80\x80", ""},          // U+E000
        Mapping{"UserAreaFEFE", "\xFE\xFE", "\xEE\x8C\x90", ""},          // U+E310
        Mapping{"UserArea8E40", "\x8E\x40", "\xEE\x8C\x91", ""},          // U+E311
        Mapping{"UserAreaA0FE", "\xA0\xFE", "\xEE\xBA\xB7", ""},          // U+EEB7
        Mapping{"UserArea8140", "\x81\x40", "\xEE\xBA\xB8", ""},          // U+EEB8
        Mapping{"UserArea8DFE", "\x8D\xFE", "\xEF\x9A\xB0", ""},          // U+F6B0
        Mapping{"Mixed", "a\xA4\x40\\b", "a\xE4\xB8\x80\\b", ""}),       // a一\b
    [](const testing::TestParamInfo<Mapping>& info) { return std::string(info.param.name); });

TEST(Cp950Test, UndecodableBytesBecomeReplacementAndKeepFollowingAscii)
{
    const struct {
        std::string cp950;
        std::string utf8;
    } cases[] = {
        {"\xFF", kReplacement},
        {"a\xA4", "a" + kReplacement},               // lead byte at the end
        {"\xA4\n", kReplacement + "\n"},             // lead byte, then no trail byte
        {"\xA4\x80x", kReplacement + "\xC2\x80x"},   // 0x80 is not a trail byte
        {"\xA3\xC0x", kReplacement + "x"},           // a pair without a character
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp950ToUtf8(c.cp950), c.utf8) << testing::PrintToString(c.cp950);
}

TEST(Cp950Test, UnmappableCodePointsAreListedOnceAndLeftOut)
{
    const struct {
        std::string utf8;
        std::string bytes;
        std::u32string unmappable;
    } cases[] = {
        {"Ab\xF0\x9F\x98\x80" "c\xEA\xB0\x80\xF0\x9F\x98\x80", "Abc", U"\U0001F600\uAC00"}, // 😀 가
        {"\xC3\xA9", "", U"\u00E9"},                                                  // é
        {"a\xC3(\xED\xA0\x80" "b\xFF", "a(b", U"\uFFFD"},  // cut short, a surrogate, a stray byte
    };
    for (const auto& c : cases) {
        const Cp950Encoding encoded = Utf8ToCp950(c.utf8);
        EXPECT_FALSE(encoded.ok());
        EXPECT_EQ(encoded.bytes, c.bytes);
        EXPECT_EQ(encoded.unmappable, c.unmappable);
    }
}

TEST(Cp950Test, EveryDecodablePairEncodesBackToTheSameCharacter)
{
    int mapped = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail > 0x7E && trail < 0xA1)
                continue;
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string utf8 = Cp950ToUtf8(pair);
            if (utf8 == kReplacement)
                continue;
            ++mapped;
            const Cp950Encoding encoded = Utf8ToCp950(utf8);
            ASSERT_TRUE(encoded.ok()) << std::hex << lead << trail;
            ASSERT_EQ(encoded.bytes.size(), 2u) << std::hex << lead << trail;
            ASSERT_EQ(Cp950ToUtf8(encoded.bytes), utf8) << std::hex << lead << trail;
        }
    }
    // Big5 with Microsoft's additions and the user-defined areas: nearly 20,000.
    EXPECT_GT(mapped, 19000);
}

TEST(Cp950Test, PrefixNeverCutsACharacter)
{
    const std::string text = "a\xA6\xE2\xB2\xBC" "b";  // a色票b
    EXPECT_EQ(Cp950Prefix(text, 100), text);
    EXPECT_EQ(Cp950Prefix(text, 3), "a\xA6\xE2");
    EXPECT_EQ(Cp950Prefix(text, 2), "a");
    EXPECT_EQ(Cp950Prefix(text, 0), "");
    EXPECT_EQ(Cp950Prefix("ab\xA6", 2), "ab");
}

TEST(Cp950Test, TellsWellFormedUtf8)
{
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("\xA6\xE2\xB2\xBC"));  // Big5 bytes
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));            // overlong NUL
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));       // a surrogate
}

// This machine's iconv has code page 950; start-up says so when one does not.
TEST(Cp950Test, SystemCodePageIsAvailable)
{
    EXPECT_TRUE(Cp950Available());
}

} // namespace
} // namespace pigmora
