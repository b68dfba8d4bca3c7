#include "core/swatch/TypingHistory.h"

#include <gtest/gtest.h>

#include "tests/core/swatch/TempFolder.h"

namespace pigmora {
namespace {

using testing_support::TempFolder;

TEST(TypingHistoryTest, KeepsNewestTwentyNewestFirst)
{
    const TempFolder folder;
    TypingHistory history;
    for (int i = 1; i <= 21; ++i)
        EXPECT_TRUE(history.Accept("text" + std::to_string(i)));

    std::vector<std::string> expected;
    for (int i = 21; i >= 2; --i)
        expected.push_back("text" + std::to_string(i));
    EXPECT_EQ(history.Entries(), expected);

    std::string error;
    ASSERT_TRUE(history.Save(folder / "type_history.ini", &error)) << error;
    TypingHistory reloaded;
    reloaded.Load(folder / "type_history.ini");
    EXPECT_EQ(reloaded.Entries(), expected);
}

TEST(TypingHistoryTest, RememberedAndEmptyTextsChangeNothing)
{
    TypingHistory history;
    history.Accept("a");
    history.Accept("b");
    EXPECT_FALSE(history.Accept("a"));
    EXPECT_FALSE(history.Accept(""));
    EXPECT_TRUE(history.Accept("A"));  // exact comparison
    EXPECT_EQ(history.Entries(), (std::vector<std::string>{"A", "b", "a"}));
}

TEST(TypingHistoryTest, ClearedHistorySavesEmptyFile)
{
    const TempFolder folder;
    TempFolder::Put(folder / "type_history.ini", "x\r\ny\r\n");
    TypingHistory history;
    history.Load(folder / "type_history.ini");
    EXPECT_EQ(history.Entries(), (std::vector<std::string>{"x", "y"}));

    history.Clear();
    ASSERT_TRUE(history.Save(folder / "type_history.ini"));
    EXPECT_EQ(std::filesystem::file_size(folder / "type_history.ini"), 0u);

    // A file that cannot be read keeps the entries in hand.
    history.Accept("z");
    history.Load(folder / "missing.ini");
    EXPECT_EQ(history.Entries(), std::vector<std::string>{"z"});
}

}  // namespace
}  // namespace pigmora
