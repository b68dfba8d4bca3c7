/*
 * Tests SplitLines, which cuts raw bytes into lines, and JoinLinesCrLf, which joins them back with
 * CRLF.
 */
#include "core/text/LineReader.h"

#include <gtest/gtest.h>

namespace pigmora {
namespace {

using Lines = std::vector<std::string>;

// CRLF, a lone CR and a lone LF each end one line. A final line end adds no empty line. A NUL ends
// the input, even at the start. Double-byte characters whose trail byte is a backslash pass
// through unchanged.
TEST(LineReaderTest, SplitsAtEveryKindOfLineEnd)
{
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"\r\n", {""}},
        {"\n", {""}},
        {"\r", {""}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\n", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},   // LF CR is two line ends
        {"a\r\rb", {"a", "", "b"}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},
        {std::string("a\nb\0c\nd", 7), {"a", "b"}}, // stops at NUL
        {std::string("\0a\n", 3), {}},
        {"\xBB\\\r\n\xA4\x40", {"\xBB\\", "\xA4\x40"}}, // bytes kept as they are
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

// Every line gets CRLF, the last one included. An empty list gives an empty string.
TEST(LineReaderTest, JoinEndsEveryLineWithCrLf)
{
    EXPECT_EQ(JoinLinesCrLf({}), "");
    EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

} // namespace
} // namespace pigmora
