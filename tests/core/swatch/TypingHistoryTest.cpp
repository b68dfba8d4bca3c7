/*
 * Checks TypingHistory, the list of typed texts kept newest first. Accept puts a new non-empty
 * text at the front, refuses repeats and texts holding a line end or NUL, and keeps at most
 * twenty. Save and Load write and read a file of CR LF lines. After a failed Load the history
 * reports ReadFailed and refuses to save over that path until a later Load succeeds, so a file it
 * could not read is never replaced.
 */
#include "core/swatch/TypingHistory.h"

#include <gtest/gtest.h>

#include "tests/common/NonRegularFiles.h"
#include "tests/common/TempFolder.h"
#include "tests/common/Unprivileged.h"

namespace pigmora {
namespace {

using testing_support::TempFolder;

TEST(TypingHistoryTest, KeepsNewestTwentyNewestFirst)
{
    const TempFolder folder;
    TypingHistory history;
    // The twenty-first accept pushes out text1, the oldest entry.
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
    // A text already held is refused and not moved to the front, so a stays last.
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
    // An empty history still writes, leaving a zero-byte file.
    ASSERT_TRUE(history.Save(folder / "type_history.ini"));
    EXPECT_EQ(std::filesystem::file_size(folder / "type_history.ini"), 0u);

    // A file that cannot be read keeps the entries in hand.
    history.Accept("z");
    // Loading a missing file fails and keeps the entries already held.
    history.Load(folder / "missing.ini");
    EXPECT_EQ(history.Entries(), std::vector<std::string>{"z"});
}

// A NUL or line end in a typed text split or cut the file: older entries were
// lost at the next load.
TEST(TypingHistoryTest, RefusesTextsThatWouldSplitTheFile)
{
    TypingHistory history;
    history.Accept("kept");
    for (const std::string_view text : {std::string_view("a\r\nb"), std::string_view("a\nb"),
                                        std::string_view("a\rb"), std::string_view("a\0b", 3)})
        EXPECT_FALSE(history.Accept(text)) << testing::PrintToString(std::string(text));
    EXPECT_EQ(history.Entries(), std::vector<std::string>{"kept"});
}

class TypingHistorySpecialTest : public testing::TestWithParam<testing_support::SpecialFile> {};

TEST_P(TypingHistorySpecialTest, FileThatCannotBeReadIsNeverWrittenOver)
{
    const TempFolder folder;
    const std::filesystem::path path = folder / "type_history.ini";
    // Each parameter turns the path into one kind of entry that cannot be read as a history file.
    ASSERT_TRUE(MakeSpecialFile(path, GetParam()));
    TypingHistory history;
    std::string error;
    EXPECT_FALSE(history.Load(path, &error));
    EXPECT_TRUE(history.ReadFailed());
    // The error text names the path.
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    history.Accept("new");
    EXPECT_FALSE(history.Save(path));
    // The failed save left the entry's type unchanged, so a link stays a link and a folder stays a
    // folder; the last branch covers kinds that remain regular files.
    EXPECT_EQ(std::filesystem::symlink_status(path).type(),
              GetParam() == testing_support::SpecialFile::Folder          ? std::filesystem::file_type::directory
              : GetParam() == testing_support::SpecialFile::NamedPipe     ? std::filesystem::file_type::fifo
              : GetParam() == testing_support::SpecialFile::LinkToDevZero ? std::filesystem::file_type::symlink
                                                                          : std::filesystem::file_type::regular);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TypingHistorySpecialTest, testing::ValuesIn(testing_support::kSpecialFiles),
                         [](const auto& info) { return std::string(SpecialFileName(info.param)); });

TEST(TypingHistoryTest, UnreadableFileIsNeverWrittenOver)
{
    const TempFolder folder;
    const std::filesystem::path path = folder / "type_history.ini";
    TempFolder::Put(path, "older\r\noldest\r\n");
    // Only the owner write bit is left, so an unprivileged user cannot read the file.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
    TypingHistory history;
    {
        // Privileges are dropped only for the Load. The test is skipped when that cannot be done,
        // because a privileged user would read the file anyway.
        const testing_support::ActAsUnprivilegedUser user;
        if (!user.Reason().empty())
            GTEST_SKIP() << user.Reason();
        EXPECT_FALSE(history.Load(path));
    }
    history.Accept("new");
    // The failed read blocks this save, so the old lines survive.
    EXPECT_FALSE(history.Save(path));
    // Read permission is given back only so the bytes can be checked.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
    EXPECT_EQ(TempFolder::Get(path), "older\r\noldest\r\n");

    // Once the file reads again, saving is allowed again.
    EXPECT_TRUE(history.Load(path));
    EXPECT_TRUE(history.Accept("new"));
    EXPECT_TRUE(history.Save(path));
}

}  // namespace
}  // namespace pigmora
