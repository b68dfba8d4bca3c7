/*
 * Checks undo and redo for swatch lists. Each kind of edit is undone and redone with the file
 * rewritten every time, and grouped edits count as one step. A new edit discards redo, and reading
 * another set drops the history. SwatchUndoHistory refuses steps that no longer match the items
 * and trims old steps by a memory budget while keeping the newest kKeptSteps. OpenSet saves its
 * starting items before recording begins, so the start is the first undo target and not a step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/swatch/SwatchList.h"
#include "core/swatch/SwatchUndoHistory.h"
#include "tests/common/TempFolder.h"

namespace pigmora {
namespace {

using Items = std::vector<std::string>;
using testing_support::TempFolder;

// red, a separator, the caption "Head", green and blue, as the set's file holds them.
const Items kStart = {"255", "-", "Head ", "65280", "16711680"};
// The five starting items as serialized, each ending in CR LF; undo checks compare the file
// against these bytes.
constexpr char kStartBytes[] = "255\r\n-\r\nHead \r\n65280\r\n16711680\r\n";

// An open set: a list bound to its file, recording undo steps.
class OpenSet {
public:
    // SetItems and the first save run before RecordUndo, so loading the set is no undoable step;
    // OnChanged is hooked last, so the counter starts at zero.
    OpenSet()
    {
        list.FileName = folder / "set.color";
        list.SetItems(kStart);
        list.SaveTo(list.FileName);
        list.RecordUndo(true);
        list.OnChanged = [this] { ++changes; };
    }
    std::string FileBytes() const { return TempFolder::Get(list.FileName); }

    TempFolder folder;
    SwatchList list;
    int changes = 0;
};

struct EditCase {
    const char* name;
    int selected;  // before the edit
    std::function<void(SwatchList&)> edit;
    // The file contents expected straight after the edit.
    const char* bytesAfter;
};

class SwatchUndoEdits : public testing::TestWithParam<EditCase> {};

// Every kind of edit: the file after it, after undoing it and after redoing it.
TEST_P(SwatchUndoEdits, UndoAndRedoWriteTheFileBack)
{
    const EditCase& c = GetParam();
    OpenSet set;
    set.list.Select(c.selected);
    c.edit(set.list);
    ASSERT_EQ(set.FileBytes(), c.bytesAfter);
    const Items after = set.list.Items();
    const int selectedAfter = set.list.Selected();

    // Each case makes exactly one step, so one undo returns to the start and there is nothing to
    // redo until then.
    ASSERT_TRUE(set.list.CanUndo());
    EXPECT_FALSE(set.list.CanRedo());
    const int changesBefore = set.changes;
    ASSERT_TRUE(set.list.Undo());
    EXPECT_EQ(set.FileBytes(), kStartBytes);
    EXPECT_EQ(set.list.Items(), kStart);
    // Undo restores the selection held before the edit as well as the items.
    EXPECT_EQ(set.list.Selected(), c.selected);
    EXPECT_EQ(set.changes, changesBefore + 1);  // the view repaints
    EXPECT_FALSE(set.list.CanUndo());
    EXPECT_FALSE(set.list.Undo());

    ASSERT_TRUE(set.list.Redo());
    EXPECT_EQ(set.FileBytes(), c.bytesAfter);
    EXPECT_EQ(set.list.Items(), after);
    EXPECT_EQ(set.list.Selected(), selectedAfter);
    EXPECT_FALSE(set.list.Redo());

    // And back once more: a step can be walked any number of times.
    ASSERT_TRUE(set.list.Undo());
    EXPECT_EQ(set.FileBytes(), kStartBytes);
}

// The selection in each case matters. AddColorItem with 0 selected puts the colour after red, and
// with -1 selected at the end. DeleteBlock(2) removes green, the second colour. MoveBlockUp(2)
// swaps green with red across the separator and the caption.
INSTANTIATE_TEST_SUITE_P(
    EveryEdit, SwatchUndoEdits,
    testing::Values(
        EditCase{"AddColorAfterSelection", 0, [](SwatchList& l) { l.AddColorItem(0x00FFFF); },
                 "255\r\n65535\r\n-\r\nHead \r\n65280\r\n16711680\r\n"},
        EditCase{"AddColorAtEnd", -1, [](SwatchList& l) { l.AddColorItem(0); },
                 "255\r\n-\r\nHead \r\n65280\r\n16711680\r\n0\r\n"},
        EditCase{"InsertAtIndex", 1, [](SwatchList& l) { l.InsertItem("7", 0), l.Save(); },
                 "7\r\n255\r\n-\r\nHead \r\n65280\r\n16711680\r\n"},
        EditCase{"AddSeparator", 3, [](SwatchList& l) { l.AddSeparatorItem(); },
                 "255\r\n-\r\nHead \r\n65280\r\n-\r\n16711680\r\n"},
        EditCase{"InsertCaption", 0, [](SwatchList& l) { l.InsertTextItem("\xA6\xE2"); },
                 "255\r\n\xA6\xE2 \r\n-\r\nHead \r\n65280\r\n16711680\r\n"},
        EditCase{"AppendCaption", 0, [](SwatchList& l) { l.AppendTextItem("Tail"); },
                 "255\r\n-\r\nHead \r\n65280\r\n16711680\r\nTail \r\n"},
        EditCase{"DeleteSelected", 3, [](SwatchList& l) { l.DeleteAt(3); },
                 "255\r\n-\r\nHead \r\n16711680\r\n"},
        EditCase{"DeleteLast", 4, [](SwatchList& l) { l.DeleteAt(4); }, "255\r\n-\r\nHead \r\n65280\r\n"},
        EditCase{"DeleteBlock", 2, [](SwatchList& l) { l.DeleteBlock(2); },
                 "255\r\n-\r\nHead \r\n16711680\r\n"},
        EditCase{"Clear", 2, [](SwatchList& l) { l.ClearItems(); }, ""},
        EditCase{"MoveUp", 4, [](SwatchList& l) { l.MoveUp(); },
                 "255\r\n-\r\nHead \r\n16711680\r\n65280\r\n"},
        EditCase{"MoveDown", 0, [](SwatchList& l) { l.MoveDown(); },
                 "-\r\n255\r\nHead \r\n65280\r\n16711680\r\n"},
        EditCase{"MoveBlockUp", -1, [](SwatchList& l) { l.MoveBlockUp(2); },
                 "65280\r\n-\r\nHead \r\n255\r\n16711680\r\n"},
        EditCase{"DragToTheEnd", 0, [](SwatchList& l) { l.MoveSelectedBefore(-1); },
                 "-\r\nHead \r\n65280\r\n16711680\r\n255\r\n"},
        EditCase{"AppendItemsAsGiven", 1, [](SwatchList& l) { l.AppendItems({"000255", "-", "x"}); },
                 "255\r\n-\r\nHead \r\n65280\r\n16711680\r\n000255\r\n-\r\nx\r\n"},
        EditCase{"GroupOfAddsIsOneStep", 0,
                 [](SwatchList& l) {
                     // A tool's store: adds without writing, then one write.
                     l.AutoSave = false;
                     // With AutoSave off, the three adds write nothing, and the group turns them
                     // into a single undo step once EndEditGroup closes it.
                     l.BeginEditGroup();
                     l.AddColorItem(1);
                     l.AddSeparatorItem();
                     l.AppendTextItem("T");
                     l.EndEditGroup();
                     l.AutoSave = true;
                     // With AutoSave back on, one save writes the grouped result.
                     l.Save();
                 },
                 "255\r\n-\r\n1\r\n-\r\nHead \r\n65280\r\n16711680\r\nT \r\n"}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(SwatchUndo, ClearOfALargeSetIsUndoneAfterManyLaterEdits)
{
    OpenSet set;
    Items large;
    // 5000 items make one large step for the append and another for the clear.
    for (int i = 0; i < 5000; ++i)
        large.push_back(std::to_string(i * 3));
    set.list.AppendItems(large);
    const std::string full = set.FileBytes();
    set.list.ClearItems();
    EXPECT_EQ(set.FileBytes(), "");
    // Far more than the steps always kept, each small (not written, to save time).
    set.list.AutoSave = false;
    // The clear lies deeper than kKeptSteps steps, so it survives only because the default memory
    // budget still holds it.
    const int later = 3 * static_cast<int>(SwatchUndoHistory::kKeptSteps);
    for (int i = 0; i < later; ++i)
        set.list.AddColorItem(i);
    for (int i = 0; i < later; ++i)
        ASSERT_TRUE(set.list.Undo());
    set.list.AutoSave = true;
    ASSERT_TRUE(set.list.Undo());  // the clear
    EXPECT_EQ(set.FileBytes(), full);
    ASSERT_TRUE(set.list.Undo());  // the append
    EXPECT_EQ(set.FileBytes(), kStartBytes);
}

TEST(SwatchUndo, ANewEditForgetsWhatWasUndone)
{
    OpenSet set;
    set.list.AddColorItem(1);
    set.list.AddColorItem(2);
    ASSERT_TRUE(set.list.Undo());
    // This add discards the redo of the undone 2, so two undos reach the start.
    set.list.AddSeparatorItem();
    EXPECT_FALSE(set.list.CanRedo());
    ASSERT_TRUE(set.list.Undo());
    ASSERT_TRUE(set.list.Undo());
    EXPECT_EQ(set.FileBytes(), kStartBytes);
    EXPECT_FALSE(set.list.CanUndo());
}

TEST(SwatchUndo, ReadingAnotherSetDropsTheHistory)
{
    OpenSet set;
    set.list.DeleteAt(0);
    set.list.ClearItems();
    ASSERT_TRUE(set.list.CanUndo());
    // SetItems loads a different set and clears the undo history even with steps pending.
    set.list.SetItems({"1", "2"});
    EXPECT_FALSE(set.list.CanUndo());
    EXPECT_FALSE(set.list.Undo());
    EXPECT_EQ(set.list.Items(), (Items{"1", "2"}));
}

TEST(SwatchUndo, ImportIntoANewSetIsOneStepOfThatSet)
{
    // The group begins on one set; a new empty set is read before the items arrive.
    OpenSet set;
    set.list.AddColorItem(9);
    set.list.AutoSave = false;
    set.list.BeginEditGroup();
    // SetItems inside the group drops the earlier add's step, and the group becomes the new set's
    // first step, so one undo returns to its empty state.
    set.list.SetItems({});
    set.list.AppendItems({"1", "2"});
    set.list.EndEditGroup();
    set.list.AutoSave = true;
    ASSERT_TRUE(set.list.Undo());
    EXPECT_TRUE(set.list.Items().empty());
    EXPECT_FALSE(set.list.CanUndo());  // nothing of the first set's history
}

TEST(SwatchUndo, ListsThatDoNotRecordKeepNoHistory)
{
    // A list never told to RecordUndo keeps no steps.
    SwatchList tool;
    tool.AddColorItem(1);
    tool.ClearItems();
    EXPECT_FALSE(tool.CanUndo());
    EXPECT_FALSE(tool.Undo());
}

TEST(SwatchUndo, AnUnchangedDragIsNoStep)
{
    OpenSet set;
    set.list.Select(0);
    // A drag that keeps the order records no step.
    EXPECT_FALSE(set.list.MoveSelectedBefore(1));
    EXPECT_FALSE(set.list.CanUndo());
}

TEST(SwatchUndo, WriteFailureKeepsTheStepAndTheNextUndoWrites)
{
    OpenSet set;
    int failures = 0;
    set.list.OnSaveResult = [&](const std::filesystem::path&, bool written, const std::string&) {
        failures += written ? 0 : 1;
    };
    const std::filesystem::path real = set.list.FileName;
    // The file name now points into a missing folder, so the delete's write fails once, but the
    // step is still recorded.
    set.list.FileName = set.folder / "missing-folder" / "set.color";
    set.list.DeleteAt(0);
    EXPECT_EQ(failures, 1);
    set.list.FileName = real;
    // The file on disk never saw the delete, and the undo writes the start bytes to the restored
    // path.
    ASSERT_TRUE(set.list.Undo());
    EXPECT_EQ(set.FileBytes(), kStartBytes);
}

TEST(SwatchUndoHistory, ItemsThatNoLongerFitDropTheHistory)
{
    SwatchUndoHistory history;
    // The step says undo turns {a} back into {a, b} with selection 0, and the history first checks
    // that the items it is given match that after-state.
    history.Record({"a", "b"}, 0, {"a"}, -1);
    Items changedElsewhere = {"x", "y", "z"};
    // Three items cannot be the recorded after-state, so undo refuses, leaves the vector alone and
    // drops the whole history.
    EXPECT_FALSE(history.Undo(changedElsewhere));
    EXPECT_EQ(changedElsewhere, (Items{"x", "y", "z"}));
    EXPECT_FALSE(history.CanUndo());

    history.Record({"a", "b"}, 0, {"a", "c"}, 0);
    Items sameCountOtherText = {"a", "d"};
    // The same count with different text is refused too, so the match compares contents and not
    // just size.
    EXPECT_FALSE(history.Undo(sameCountOtherText));
    EXPECT_EQ(sameCountOtherText, (Items{"a", "d"}));
}

TEST(SwatchUndoHistory, StepsBeyondTheMemoryBudgetGoOldestFirst)
{
    // A budget of about ten steps; the newest kKeptSteps stay all the same.
    const std::string big(1000, '1');
    // The budget is given in bytes: ten times the 1000-byte item.
    SwatchUndoHistory history(10 * big.size());
    Items items;
    // Twenty steps beyond the kept minimum, each adding one 1000-byte item, so the stored lists
    // soon exceed the budget.
    const std::size_t steps = SwatchUndoHistory::kKeptSteps + 20;
    for (std::size_t i = 0; i < steps; ++i) {
        Items next = items;
        next.push_back(big);
        history.Record(items, -1, next, -1);
        items = std::move(next);
    }
    // Only the newest kKeptSteps remain, because the twenty oldest were dropped first.
    EXPECT_EQ(history.UndoSteps(), SwatchUndoHistory::kKeptSteps);
    for (std::size_t i = 0; i < SwatchUndoHistory::kKeptSteps; ++i)
        ASSERT_TRUE(history.Undo(items).has_value());
    // Undoing every kept step leaves the twenty items that the dropped steps had added.
    EXPECT_EQ(items.size(), steps - SwatchUndoHistory::kKeptSteps);
    EXPECT_FALSE(history.Undo(items).has_value());
}

}  // namespace
}  // namespace pigmora
