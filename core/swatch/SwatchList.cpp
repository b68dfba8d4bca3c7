/*
 * Holds the items and selection of one swatch list and routes every edit through Edit, which
 * snapshots the items for the undo history, saves when asked and then fires OnChanged. While a
 * BeginEditGroup/EndEditGroup pair is open, edits are not recorded one by one; the outermost
 * EndEditGroup records a single step from the snapshot taken when the group began. Undo and Redo
 * let SwatchUndoHistory rewrite the items, then Stepped restores the selection, saves and
 * notifies. Save writes only when FileName is set and AutoSave is on, and reports through
 * OnSaveResult.
 */
#include "core/swatch/SwatchList.h"

#include <utility>

#include "core/swatch/SwatchFile.h"
#include "core/swatch/SwatchItem.h"

namespace pigmora {
namespace {

// Inserts without saving or notifying, keeping `selected` on the item it was on.
// A negative index means "after the selection, or at the end without one".
void InsertInto(std::vector<std::string>& items, int& selected, std::string text, int index)
{
    // Example: with items a b c, b selected (1) and index -1, at becomes 2, the text goes between
    // b and c, and selected stays 1. With index 0 instead, 0 <= 1 raises selected to 2, so it
    // stays on b.
    const int count = static_cast<int>(items.size());
    int at = index;
    if (at < 0)
        at = selected >= 0 ? selected + 1 : count;
    // Any index past the end becomes an append.
    if (at > count)
        at = count;
    items.insert(items.begin() + at, std::move(text));
    if (selected >= 0 && at <= selected)
        ++selected;
}

}  // namespace

void SwatchList::Select(int index) { selected_ = index >= 0 && index < Count() ? index : -1; }

void SwatchList::SetItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    selected_ = -1;
    undo_.Clear();
    // A group open while another set is read (an import into a new set) is one
    // step of the new set's history.
    if (groupDepth_ > 0 && recordUndo_) {
        groupBefore_ = items_;
        groupSelectedBefore_ = -1;
    }
    Changed();
}

void SwatchList::Edit(bool save, const std::function<void()>& change)
{
    // Inside an open group the change is left for EndEditGroup, to become part of the group's
    // single step.
    if (!recordUndo_ || groupDepth_ > 0) {
        change();
    } else {
        const std::vector<std::string> before = items_;
        const int selectedBefore = selected_;
        change();
        // Record ignores a change that left the items equal, so an edit with no effect adds no
        // step but is still saved and announced.
        undo_.Record(before, selectedBefore, items_, selected_);
    }
    if (save)
        Save();
    Changed();
}

void SwatchList::InsertItem(std::string text, int index)
{
    Edit(false, [&] { InsertInto(items_, selected_, std::move(text), index); });
}

void SwatchList::AddColorItem(ColorInt color)
{
    Edit(true, [&] { InsertInto(items_, selected_, ColorItemText(color), -1); });
}

void SwatchList::AddSeparatorItem()
{
    Edit(true, [&] { InsertInto(items_, selected_, "-", -1); });
}

void SwatchList::AppendTextItem(std::string_view caption)
{
    // Count() is read before the insert, so the caption is always appended last, whatever is
    // selected.
    Edit(true, [&] { InsertInto(items_, selected_, TextItemText(caption), Count()); });
}

void SwatchList::InsertTextItem(std::string_view caption)
{
    Edit(true, [&] { InsertInto(items_, selected_, TextItemText(caption), -1); });
}

bool SwatchList::DeleteAt(int index)
{
    if (index < 0 || index >= Count())
        return false;
    // Example: deleting index 1 of a b c leaves a c with index 1 (c) selected; deleting c, the
    // last item, selects none.
    Edit(true, [&] {
        items_.erase(items_.begin() + index);
        selected_ = index < Count() ? index : -1;
    });
    return true;
}

void SwatchList::ClearItems()
{
    Edit(true, [&] {
        items_.clear();
        selected_ = -1;
    });
}

void SwatchList::AppendItems(const std::vector<std::string>& items)
{
    // The selection is not touched, since items are only added after every existing item.
    Edit(true, [&] { items_.insert(items_.end(), items.begin(), items.end()); });
}

// s and t are not range-checked here; every caller checks them first.
bool SwatchList::ExchangeAndSelect(int s, int t)
{
    Edit(true, [&] {
        std::swap(items_[static_cast<std::size_t>(s)], items_[static_cast<std::size_t>(t)]);
        selected_ = t;
    });
    return true;
}

bool SwatchList::MoveUp()
{
    const int s = selected_;
    // Because of short-circuit evaluation, ExchangeAndSelect, and with it the save, runs only when
    // the move is possible.
    return s > 0 && ExchangeAndSelect(s, s - 1);
}

bool SwatchList::MoveDown()
{
    const int s = selected_;
    return s >= 0 && s + 1 < Count() && ExchangeAndSelect(s, s + 1);
}

bool SwatchList::MoveSelectedBefore(int dropIndex)
{
    const int s = selected_;
    if (s < 0)
        return false;
    // Any drop index outside 0 to Count() means "append".
    const int at = dropIndex < 0 || dropIndex > Count() ? Count() : dropIndex;

    std::vector<std::string> moved = items_;
    // A copy goes in first and the original is erased afterwards; when the copy lands at or before
    // s, the original has shifted to s + 1. Example: with a b c, dropping c (2) at 0 gives c a b
    // c, and erasing index 3 leaves c a b. Dropping a (0) at 1 gives a a b c, and erasing index 0
    // leaves a b c, unchanged.
    moved.insert(moved.begin() + at, items_[static_cast<std::size_t>(s)]);
    moved.erase(moved.begin() + (at <= s ? s + 1 : s));
    // Comparing the texts also catches a move between equal neighbours. Either way the
    // drag ends with nothing selected and the list written.
    const bool reordered = moved != items_;
    // Edit runs even when the order is unchanged, so the file is still written and the selection
    // cleared; the history adds no step for equal items.
    Edit(true, [&] {
        items_ = std::move(moved);
        selected_ = -1;
    });
    return reordered;
}

int SwatchList::ColorItemCount() const
{
    int count = 0;
    for (const std::string& item : items_)
        if (KindOf(item) == SwatchItemKind::Color)
            ++count;
    return count;
}

// Counts colour items while walking the list. Example: for items "255", "-", "Hi ", "65280", block
// 1 is index 0, block 2 is index 3 and block 3 gives -1.
int SwatchList::BlockItemIndex(int n) const
{
    if (n < 1)
        return -1;
    int seen = 0;
    for (int i = 0; i < Count(); ++i)
        if (KindOf(Item(i)) == SwatchItemKind::Color && ++seen == n)
            return i;
    return -1;
}

bool SwatchList::MoveBlockUp(int n)
{
    const int s = BlockItemIndex(n);
    // For n = 1, BlockItemIndex(0) is -1, so the first block cannot move up.
    const int t = BlockItemIndex(n - 1);
    return s >= 0 && t >= 0 && t < s && ExchangeAndSelect(s, t);
}

bool SwatchList::MoveBlockDown(int n)
{
    const int s = BlockItemIndex(n);
    const int t = BlockItemIndex(n + 1);
    return s >= 0 && t >= 0 && s < t && ExchangeAndSelect(s, t);
}

bool SwatchList::DeleteBlock(int n)
{
    const int index = BlockItemIndex(n);
    if (index < 0)
        return false;
    Edit(true, [&] {
        items_.erase(items_.begin() + index);
        // The selection stays on its item: it moves up with it, and goes with it.
        if (index == selected_)
            selected_ = -1;
        else if (index < selected_)
            --selected_;
    });
    return true;
}

void SwatchList::RecordUndo(bool on)
{
    recordUndo_ = on;
    // Switching either way drops the history, so steps recorded under one setting never mix with
    // later ones.
    undo_.Clear();
}

bool SwatchList::Undo()
{
    // Refused while a group is open, because the group's pending snapshot would no longer match
    // the items after a step.
    if (groupDepth_ > 0)
        return false;
    const std::optional<int> selected = undo_.Undo(items_);
    Stepped(selected);
    return selected.has_value();
}

bool SwatchList::Redo()
{
    if (groupDepth_ > 0)
        return false;
    const std::optional<int> selected = undo_.Redo(items_);
    Stepped(selected);
    return selected.has_value();
}

void SwatchList::Stepped(std::optional<int> selected)
{
    // A failed step (no step, or a history that no longer fits) leaves the items, the file and the
    // view as they were.
    if (!selected)
        return;
    Select(*selected);
    Save();
    Changed();
}

void SwatchList::BeginEditGroup()
{
    // Only the outermost Begin takes the snapshot; nested pairs only change the depth.
    if (groupDepth_++ == 0 && recordUndo_) {
        groupBefore_ = items_;
        groupSelectedBefore_ = selected_;
    }
}

void SwatchList::EndEditGroup()
{
    // An End without a matching Begin is ignored, and inner Ends only lower the depth.
    if (groupDepth_ == 0 || --groupDepth_ > 0)
        return;
    if (recordUndo_)
        undo_.Record(groupBefore_, groupSelectedBefore_, items_, selected_);
    // Releases the snapshot's copy of the items.
    groupBefore_.clear();
}

void SwatchList::Save()
{
    if (FileName.empty() || !AutoSave)
        return;
    SaveTo(FileName);
}

bool SwatchList::SaveTo(const std::filesystem::path& path)
{
    std::string error;
    const bool written = SaveSwatchFile(path, items_, &error);
    if (OnSaveResult)
        OnSaveResult(path, written, error);
    return written;
}

void SwatchList::Changed()
{
    if (OnChanged)
        OnChanged();
}

}  // namespace pigmora
