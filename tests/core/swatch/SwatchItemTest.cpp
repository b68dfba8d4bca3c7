/*
 * Checks how an item's text decides its kind and colour. A lone dash is a separator, text made
 * only of decimal digits is a colour, and everything else, empty text included, is a caption.
 * Caption texts gain a trailing space, so they never read as a colour or a separator.
 */
#include "core/swatch/SwatchItem.h"

#include <gtest/gtest.h>

namespace pigmora {
namespace {

TEST(SwatchItemTest, KindOfItem)
{
    const struct {
        std::string_view item;
        SwatchItemKind kind;
    } cases[] = {
        {"-", SwatchItemKind::Separator}, {"--", SwatchItemKind::Text},      {"- ", SwatchItemKind::Text},
        {"0", SwatchItemKind::Color},     {"000255", SwatchItemKind::Color}, {"", SwatchItemKind::Text},
        {"12a", SwatchItemKind::Text},    {"123 ", SwatchItemKind::Text},    {" 5", SwatchItemKind::Text},
        {"+5", SwatchItemKind::Text},     {"-5", SwatchItemKind::Text},      {"Hi ", SwatchItemKind::Text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindOf(c.item), c.kind) << '"' << c.item << '"';
}

TEST(SwatchItemTest, ColorOfItem)
{
    // Parsed values are limited by the largest 32-bit signed int, not by white. Leading zeros do
    // not count toward overflow, while a value one past the limit gives no colour.
    const struct {
        std::string_view item;
        std::optional<ColorInt> color;
    } cases[] = {
        {"000255", 255},
        {"16777215", 16777215},
        {"16777216", 16777216},  // above white: returned as it is
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"000000000002147483647", 2147483647},
        {"99999999999999999999999", std::nullopt},
        {"Header ", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorOfItem(c.item), c.color) << '"' << c.item << '"';
}

TEST(SwatchItemTest, ItemTexts)
{
    EXPECT_EQ(ColorItemText(MakeColor(255, 0, 0)), "255");
    EXPECT_EQ(ColorItemText(MakeColor(255, 255, 255)), "16777215");
    // The added space makes 123 a caption, because a digit string with a trailing space fails the
    // all-digits test.
    EXPECT_EQ(TextItemText("123"), "123 ");
    EXPECT_EQ(KindOf(TextItemText("123")), SwatchItemKind::Text);
    EXPECT_EQ(KindOf(TextItemText("-")), SwatchItemKind::Text);
}

}  // namespace
}  // namespace pigmora
