/*
 * Checks SwatchList, the editable item list behind a swatch set. It covers where inserts and adds
 * land relative to the selection, how deletes and moves shift the selection, drag reordering, the
 * numbering of colour items into blocks, and the file writes after each edit. The first fixture
 * has no file name and counts OnChanged calls. The second binds the list to a file in a temporary
 * folder and collects failed save reports from OnSaveResult.
 */
#include "core/swatch/SwatchList.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/swatch/SwatchFile.h"
#include "tests/common/TempFolder.h"

namespace pigmora {
namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;
using testing_support::TempFolder;

// A list with no file that counts its change notifications.
class SwatchListTest : public testing::Test {
protected:
    // Items and selection are set before OnChanged is hooked and the count is zeroed, so only the
    // edits under test are counted.
    void Fill(Items items, int selected = -1)
    {
        list_.SetItems(std::move(items));
        list_.Select(selected);
        list_.OnChanged = [this] { ++changes_; };
        changes_ = 0;
    }

    SwatchList list_;
    int changes_ = 0;
};

TEST_F(SwatchListTest, InsertKeepsSelectionOnItsItem)
{
    Fill({"a", "b", "c"}, 1);
    // An index of -1 inserts right after the selected item, and the selection stays on b at index
    // 1.
    list_.InsertItem("x", -1);
    EXPECT_EQ(list_.Items(), (Items{"a", "b", "x", "c"}));
    EXPECT_EQ(list_.Selected(), 1);

    // Inserting at or before the selected index pushes the selection along: y at 1 moves b to 2,
    // then z at 0 moves it to 3.
    list_.InsertItem("y", 1);
    list_.InsertItem("z", 0);
    EXPECT_EQ(list_.Items(), (Items{"z", "a", "y", "b", "x", "c"}));
    EXPECT_EQ(list_.Item(list_.Selected()), "b");

    // Inserting after the selection, at 4, leaves it at 3.
    list_.InsertItem("w", 4);
    EXPECT_EQ(list_.Selected(), 3);

    list_.Select(-1);
    // With nothing selected, -1 appends at the end.
    list_.InsertItem("end", -1);
    EXPECT_EQ(list_.Items().back(), "end");
}

TEST_F(SwatchListTest, AddsGoAfterSelectionButAppendGoesLast)
{
    Fill({"1", "2", "3"}, 0);
    // Each add goes right after the selected item, so later adds land above earlier ones: 20 ends
    // up before 10, and the caption before the separator.
    list_.AddColorItem(10);
    list_.AddColorItem(20);
    list_.AddSeparatorItem();
    list_.InsertTextItem("Note");
    // Append ignores the selection and adds at the end; each of the five edits fired OnChanged
    // once.
    list_.AppendTextItem("Header");
    EXPECT_EQ(list_.Items(), (Items{"1", "Note ", "-", "20", "10", "2", "3", "Header "}));
    EXPECT_EQ(list_.Selected(), 0);
    EXPECT_EQ(changes_, 5);
}

TEST_F(SwatchListTest, DeleteSelectsTheSuccessor)
{
    const struct {
        int index;
        Items left;
        int selected;
    } cases[] = {
        {0, {"b", "c"}, 0},
        {1, {"a", "c"}, 1},
        {2, {"a", "b"}, -1},
    };
    for (const auto& c : cases) {
        // Nothing is selected before the delete. Afterwards the item that moved into the freed
        // slot is selected, or nothing when the last item went.
        Fill({"a", "b", "c"});
        ASSERT_TRUE(list_.DeleteAt(c.index));
        EXPECT_EQ(list_.Items(), c.left);
        EXPECT_EQ(list_.Selected(), c.selected) << "deleting " << c.index;
    }
    // The last case left two items, so index 2 is past the end and is refused just like -1.
    EXPECT_FALSE(list_.DeleteAt(2));
    EXPECT_FALSE(list_.DeleteAt(-1));
}

TEST_F(SwatchListTest, MoveUpAndDown)
{
    Fill({"a", "b", "c"}, 1);
    ASSERT_TRUE(list_.MoveUp());
    EXPECT_EQ(list_.Items(), (Items{"b", "a", "c"}));
    EXPECT_EQ(list_.Selected(), 0);
    // The selected item is already first, so it cannot move up.
    EXPECT_FALSE(list_.MoveUp());

    list_.Select(1);
    ASSERT_TRUE(list_.MoveDown());
    EXPECT_EQ(list_.Items(), (Items{"b", "c", "a"}));
    EXPECT_EQ(list_.Selected(), 2);
    EXPECT_FALSE(list_.MoveDown());

    list_.Select(-1);
    EXPECT_FALSE(list_.MoveUp());
    EXPECT_FALSE(list_.MoveDown());
    // Only the two moves that succeeded fired OnChanged; Select calls do not count.
    EXPECT_EQ(changes_, 2);
}

TEST_F(SwatchListTest, DragMovesSelectedAboveDropItem)
{
    const struct {
        int selected, drop;
        Items order;
    } moves[] = {
        {1, -1, {"a", "c", "d", "b"}},
        {2, 0, {"c", "a", "b", "d"}},
        {0, 2, {"b", "a", "c", "d"}},
        {3, 1, {"a", "d", "b", "c"}},
    };
    for (const auto& m : moves) {
        Fill({"a", "b", "c", "d"}, m.selected);
        // The selected item goes before the item that was at the drop index, counted before
        // removal, and -1 drops it at the end; e.g. c at 2 dropped on 0 gives c,a,b,d, and a at 0
        // dropped on 2 gives b,a,c,d.
        ASSERT_TRUE(list_.MoveSelectedBefore(m.drop));
        EXPECT_EQ(list_.Items(), m.order) << m.selected << " before " << m.drop;
        EXPECT_EQ(list_.Selected(), -1);
    }
}

TEST_F(SwatchListTest, DragThatKeepsTheOrderChangesNothing)
{
    // Dropping onto the item itself or onto the one right after it keeps the order, and so does
    // dropping the last item at the end.
    const std::pair<int, int> unchanged[] = {{1, 2}, {1, 1}, {3, -1}, {0, 0}};
    for (const auto& [selected, drop] : unchanged) {
        Fill({"a", "b", "c", "d"}, selected);
        EXPECT_FALSE(list_.MoveSelectedBefore(drop)) << selected << " before " << drop;
        EXPECT_EQ(list_.Items(), (Items{"a", "b", "c", "d"}));
        EXPECT_EQ(list_.Selected(), -1);  // the drag still ends with nothing selected
    }
    // Moving the first a before b gives the same texts again, so it counts as no change even
    // though an item moved.
    Fill({"a", "a", "b"}, 0);  // equal neighbours
    EXPECT_FALSE(list_.MoveSelectedBefore(2));
    Fill({"a", "b"});
    // With nothing selected, a drag has nothing to move.
    EXPECT_FALSE(list_.MoveSelectedBefore(0));
}

TEST_F(SwatchListTest, BlocksNumberColorItems)
{
    Fill({"Top ", "1", "-", "2", "3", "Mid ", "4", "-", "5"});
    // Captions and separators are skipped, so only the five digit items count as colours.
    EXPECT_EQ(list_.ColorItemCount(), 5);
    // Colours are numbered from 1 in list order, so colour 2 is at index 3 and colour 5 at index
    // 8; 0, negatives and numbers past the count give -1.
    const std::pair<int, int> indexes[] = {{1, 1}, {2, 3}, {5, 8}, {0, -1}, {-1, -1}, {6, -1}};
    for (const auto& [n, index] : indexes)
        EXPECT_EQ(list_.BlockItemIndex(n), index) << "colour " << n;
}

TEST_F(SwatchListTest, BlockMovesSwapOnlyColorItems)
{
    Fill({"Top ", "1", "-", "2", "3", "Mid ", "4", "-", "5"});
    // Colour 5 swaps with colour 4 despite the separator between them, and the selection follows
    // it to index 6.
    ASSERT_TRUE(list_.MoveBlockUp(5));
    EXPECT_EQ(list_.Items(), (Items{"Top ", "1", "-", "2", "3", "Mid ", "5", "-", "4"}));
    EXPECT_EQ(list_.Selected(), 6);

    // Colour 1 swaps with colour 2 across the separator, and the selection moves to index 3 where
    // 1 now sits.
    ASSERT_TRUE(list_.MoveBlockDown(1));
    EXPECT_EQ(list_.Items(), (Items{"Top ", "2", "-", "1", "3", "Mid ", "5", "-", "4"}));
    EXPECT_EQ(list_.Selected(), 3);

    // The first colour cannot go up, the last cannot go down and colour 6 does not exist; none of
    // these fire OnChanged.
    EXPECT_FALSE(list_.MoveBlockUp(1));
    EXPECT_FALSE(list_.MoveBlockDown(5));
    EXPECT_FALSE(list_.MoveBlockUp(6));
    EXPECT_EQ(changes_, 2);

    // Deleting colour 5 removes only that item and leaves the separator before it.
    ASSERT_TRUE(list_.DeleteBlock(5));
    EXPECT_EQ(list_.Items(), (Items{"Top ", "2", "-", "1", "3", "Mid ", "5", "-"}));
    // Only four colours remain, so 5 and 0 are refused.
    EXPECT_FALSE(list_.DeleteBlock(5));
    EXPECT_FALSE(list_.DeleteBlock(0));

    // The hidden selection, where new colours go in, stays on its item.
    list_.Select(4);  // "3"
    ASSERT_TRUE(list_.DeleteBlock(1));  // "2", above it
    EXPECT_EQ(list_.Selected(), 3);
    EXPECT_EQ(list_.Item(3), "3");
    ASSERT_TRUE(list_.DeleteBlock(2));  // "3" itself
    EXPECT_EQ(list_.Selected(), -1);
}

// A list saving to a real file after every edit.
class SwatchListFileTest : public testing::Test {
protected:
    // AutoSave is not switched off here, so every edit writes the file, and only failed writes are
    // recorded.
    SwatchListFileTest()
    {
        list_.FileName = file_;
        list_.OnSaveResult = [this](const std::filesystem::path&, bool written, const std::string& error) {
            if (!written)
                errors_.push_back(error);
        };
    }

    std::string FileBytes() const { return TempFolder::Get(file_); }

    TempFolder folder_;
    fs::path file_ = folder_ / "set.color";
    SwatchList list_;
    std::vector<std::string> errors_;
};

TEST_F(SwatchListFileTest, EveryEditWritesTheFile)
{
    list_.AddColorItem(255);
    EXPECT_EQ(FileBytes(), "255\r\n");
    list_.AppendTextItem("Header");
    EXPECT_EQ(FileBytes(), "255\r\nHeader \r\n");
    list_.Select(1);
    ASSERT_TRUE(list_.MoveUp());
    EXPECT_EQ(FileBytes(), "Header \r\n255\r\n");
    ASSERT_TRUE(list_.DeleteAt(0));
    EXPECT_EQ(FileBytes(), "255\r\n");
    // Clearing writes an empty file rather than removing it.
    list_.ClearItems();
    EXPECT_TRUE(fs::exists(file_));
    EXPECT_EQ(FileBytes(), "");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SwatchListFileTest, AutoSaveOffWritesOnlyOnRequest)
{
    // With AutoSave off, the add changes the items but leaves the disk alone until SaveTo.
    list_.AutoSave = false;
    list_.AddColorItem(255);
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(list_.SaveTo(file_));
    EXPECT_EQ(FileBytes(), "255\r\n");
}

TEST_F(SwatchListFileTest, WriteProtectedFileKeepsOldBytes)
{
    TempFolder::Put(file_, "255\r\n");
    // Read-only permission makes the next write fail; the edit stays in memory and the old bytes
    // on disk stay as they were.
    ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
    list_.SetItems({"255"});
    list_.AddColorItem(65280);
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(list_.Items(), (Items{"255", "65280"}));
    EXPECT_EQ(FileBytes(), "255\r\n");
}

TEST_F(SwatchListFileTest, NoFileNameNeverWrites)
{
    // With an empty file name, automatic saving does nothing: nothing is written and no failure is
    // reported.
    list_.FileName.clear();
    list_.AddColorItem(255);
    list_.ClearItems();
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(fs::is_empty(folder_.Path()));

    // An explicit SaveTo into a folder that does not exist fails and reports through OnSaveResult.
    EXPECT_FALSE(list_.SaveTo(folder_ / "missing" / "set.color"));
    EXPECT_EQ(errors_.size(), 1u);
}

}  // namespace
}  // namespace pigmora
