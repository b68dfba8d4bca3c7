/*
 * Checks the swatch file format. Serializing ends every item text with CR LF. Parsing splits on CR
 * LF, LF or a lone CR and stops at a NUL. Saving and then loading through a temporary folder gives
 * back the same items, including bytes outside ASCII. Items pass through unchanged, so leading
 * zeros and duplicates survive a round trip.
 */
#include "core/swatch/SwatchFile.h"

#include <gtest/gtest.h>

#include "core/swatch/SwatchItem.h"
#include "tests/common/TempFolder.h"

namespace pigmora {
namespace {

using Items = std::vector<std::string>;

TEST(SwatchFileTest, WritesEveryItemWithCrLf)
{
    const Items items = {ColorItemText(MakeColor(255, 0, 0)), "-", TextItemText("Header"),
                         ColorItemText(MakeColor(255, 255, 255))};
    const std::string bytes = SerializeSwatchFile(items);
    // Each item gains two bytes, so 3+2, 1+2, 7+2 and 8+2 give the 27 checked next; the caption
    // keeps its trailing space.
    EXPECT_EQ(bytes, "255\r\n-\r\nHeader \r\n16777215\r\n");
    EXPECT_EQ(bytes.size(), 27u);
    EXPECT_EQ(SerializeSwatchFile({}), "");
}

TEST(SwatchFileTest, ReadsAnyLineEnd)
{
    const Items expected = {"255", "-", "Header "};
    const std::string_view inputs[] = {
        "255\r\n-\r\nHeader \r\n",
        "255\n-\nHeader \n",
        "255\r-\rHeader \r",
        "255\r\n-\nHeader ",  // last line without line end
        std::string_view("255\r\n-\r\nHeader \r\n\0" "16777215\r\n", 30),
    };
    for (const std::string_view input : inputs)
        EXPECT_EQ(ParseSwatchFile(input), expected) << testing::PrintToString(std::string(input));
    EXPECT_EQ(ParseSwatchFile(""), Items{});
}

TEST(SwatchFileTest, RoundTripKeepsItemsAsTheyAre)
{
    // The empty last item is written as a bare CR LF and read back as an empty item, while a final
    // line end on its own adds no item.
    const Items items = {"000255", TextItemText("123"), "65280", "65280", ""};
    const Items read = ParseSwatchFile(SerializeSwatchFile(items));
    EXPECT_EQ(read, items);
    EXPECT_EQ(KindOf(read[1]), SwatchItemKind::Text);
}

TEST(SwatchFileTest, SavesAndLoads)
{
    const testing_support::TempFolder folder;
    const Items items = {"255", "-", "\xBB\x5C "};
    std::string error;
    ASSERT_TRUE(SaveSwatchFile(folder / "a.color", items, &error)) << error;
    EXPECT_EQ(testing_support::TempFolder::Get(folder / "a.color"), "255\r\n-\r\n\xBB\x5C \r\n");

    // Loading replaces whatever the vector held, so the stale entry must be gone afterwards.
    Items read = {"stale"};
    ASSERT_TRUE(LoadSwatchFile(folder / "a.color", read, &error)) << error;
    EXPECT_EQ(read, items);

    // A missing file fails and fills in the error text.
    EXPECT_FALSE(LoadSwatchFile(folder / "missing.color", read, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace pigmora
