/*
 * Tests TodayTips, a list of tip lines with a current position that starts at -1, meaning no tip
 * is shown. FromBytes and Load split text into lines, Show picks a position, and Next and Previous
 * step through the list with wrap-around. Two tests read the shipped tip files from
 * PIGMORA_SHIPPED_DATA_DIR. They check that every tip is code page 950 that converts to UTF-8 and
 * back unchanged, and that the English file has as many tips as the Chinese one, all in printable
 * ASCII.
 */
#include <gtest/gtest.h>

#include "core/help/TodayTips.h"
#include "core/text/Cp950.h"
#include "tests/common/TempFolder.h"

namespace pigmora {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

TEST(TodayTipsTest, EveryLineIsATip)
{
    // CRLF and LF both end a line and the blank line counts as a tip, giving four; until Show is
    // called there is no position and Tip is empty.
    const TodayTips tips = TodayTips::FromBytes("one\r\n\r\nthree\nfour");
    EXPECT_EQ(tips.Count(), 4);
    EXPECT_EQ(tips.Index(), -1);
    EXPECT_EQ(tips.Tip(), "");
    EXPECT_EQ(TodayTips::FromBytes("").Count(), 0);
}

TEST(TodayTipsTest, StepsRoundAndRound)
{
    TodayTips tips({"a", "b", "c"});
    // From the last tip, Next wraps to the first, and Previous from the first wraps to the last.
    tips.Show(2);
    tips.Next();
    EXPECT_EQ(tips.Tip(), "a");
    tips.Previous();
    EXPECT_EQ(tips.Tip(), "c");
    tips.Previous();
    EXPECT_EQ(tips.Index(), 1);
    tips.Show(3);  // out of range: stays
    // -1 is refused as well, so Show cannot clear the position.
    tips.Show(-1);
    EXPECT_EQ(tips.Index(), 1);
}

TEST(TodayTipsTest, OneTipAndNoTips)
{
    TodayTips one({"only"});
    // With one tip both steps wrap onto that same tip; with none they leave the position at -1.
    one.Show(0);
    one.Next();
    EXPECT_EQ(one.Index(), 0);
    one.Previous();
    EXPECT_EQ(one.Index(), 0);

    TodayTips none;
    none.Next();
    none.Previous();
    EXPECT_EQ(none.Index(), -1);
}

TEST(TodayTipsTest, LoadKeepsTheBytes)
{
    const TempFolder folder;
    const std::string tip =
        "\xA4\x70\xAF\xB5\xBB\x5C";  // code page 950 bytes, one with a backslash trail byte
    // The file ends in CRLF, which Load strips while keeping every byte of the tip itself.
    TempFolder::Put(folder / "todaytip.ini", tip + "\r\n");
    const auto tips = TodayTips::Load(folder / "todaytip.ini");
    ASSERT_TRUE(tips);
    ASSERT_EQ(tips->Count(), 1);
    TodayTips shown = *tips;
    shown.Show(0);
    EXPECT_EQ(shown.Tip(), tip);
    // Load returns nothing for a missing file rather than an empty list.
    EXPECT_FALSE(TodayTips::Load(folder / "missing.ini"));
}

TEST(TodayTipsTest, ShippedTipsAreCodePage950)
{
    for (const char* file : {"todaytip.ini", "todaytip_en.ini"}) {
        const auto tips = TodayTips::Load(fs::path(PIGMORA_SHIPPED_DATA_DIR) / file);
        ASSERT_TRUE(tips) << file;
        EXPECT_GE(tips->Count(), 25) << file;
        TodayTips each = *tips;
        for (int i = 0; i < each.Count(); ++i) {
            each.Show(i);
            // Each tip must convert to UTF-8 without the searched byte sequence and convert back
            // to exactly its original bytes.
            const std::string text = Cp950ToUtf8(each.Tip());
            EXPECT_FALSE(each.Tip().empty()) << file << " tip " << i + 1;
            EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos)
                << file << " tip " << i + 1 << " is not code page 950";
            EXPECT_EQ(Utf8ToCp950(text).bytes, each.Tip()) << file << " tip " << i + 1;
        }
    }
}

// The English file is the Chinese one translated tip by tip: as many tips, and no
// Chinese left in any of them.
TEST(TodayTipsTest, ShippedEnglishTipsTranslateEveryTip)
{
    const auto chinese = TodayTips::Load(fs::path(PIGMORA_SHIPPED_DATA_DIR) / "todaytip.ini");
    const auto english = TodayTips::Load(fs::path(PIGMORA_SHIPPED_DATA_DIR) / "todaytip_en.ini");
    ASSERT_TRUE(chinese && english);
    // Equal counts pair each English tip with the Chinese one at the same position.
    ASSERT_EQ(english->Count(), chinese->Count());
    TodayTips each = *english;
    for (int i = 0; i < each.Count(); ++i) {
        each.Show(i);
        // Bytes outside 0x20..0x7E fail whether char is signed or not: a high byte is negative
        // when signed and above 0x7E when unsigned.
        for (const char c : each.Tip())
            ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "tip " << i + 1 << " holds more than plain ASCII";
    }
}

}  // namespace
}  // namespace pigmora
