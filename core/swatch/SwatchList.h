#pragma once
// The items of a swatch list with their selection, the editing rules that decide
// where items go, and the file they are written to after every edit.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/color/ColorConversions.h"
#include "core/swatch/SwatchUndoHistory.h"

namespace pigmora {

class SwatchList {
public:
    // --- items and selection ---
    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    int Selected() const { return selected_; }  // -1 for none
    void Select(int index);                     // out of range selects none

    // Replaces every item (reading a set); selects none; no save. The items are
    // another set's now: the undo history starts afresh.
    void SetItems(std::vector<std::string> items);

    // Inserts at index; with -1 directly after the selected item, or at the end when
    // nothing is selected. The selection stays on the item it was on. No save.
    void InsertItem(std::string text, int index);

    // The add operations: insert after the selection (or at the end), then save.
    void AddColorItem(ColorInt color);
    void AddSeparatorItem();
    // Appends caption + " " at the end whatever is selected, then saves.
    void AppendTextItem(std::string_view caption);
    // Inserts caption + " " after the selection (the prompted form), then saves.
    void InsertTextItem(std::string_view caption);

    // Deletes the item; the item that moves into its place becomes selected (none
    // when the last item went). Saves. Returns false when index is out of range.
    bool DeleteAt(int index);
    void ClearItems();  // saves
    // Appends the item texts exactly as given at the end; saves.
    void AppendItems(const std::vector<std::string>& items);

    // Exchanges the selected item with its neighbour and selects the neighbour's
    // place; false (and nothing saved) at the ends or without a selection.
    bool MoveUp();
    bool MoveDown();

    // Ends a reordering drag: the selected item goes directly above the item at
    // dropIndex, or last for -1; afterwards nothing is selected. False when nothing
    // is selected or the order is unchanged (a drop on the next item).
    bool MoveSelectedBefore(int dropIndex);

    // --- the block view: colour items numbered 1, 2, 3 ... in list order ---
    int ColorItemCount() const;
    // List index of colour item n; -1 for n < 1 or beyond the last colour item.
    int BlockItemIndex(int n) const;
    // Exchanges colour items n and n - 1 (n and n + 1); other items stay where they
    // are; the moved item is selected in the list. False when there is no such pair.
    bool MoveBlockUp(int n);
    bool MoveBlockDown(int n);
    bool DeleteBlock(int n);  // deletes colour item n and saves; no selection change rule

    // --- undo ---
    // While recording, every edit of the items is one step of the undo history, and
    // the edits between BeginEditGroup and EndEditGroup are one step together (a
    // tool storing its results, an import). Off by default: the lists of the tool
    // windows keep no history.
    void RecordUndo(bool on);
    bool RecordsUndo() const { return recordUndo_; }
    bool CanUndo() const { return undo_.CanUndo(); }
    bool CanRedo() const { return undo_.CanRedo(); }
    // One step back or forward: the items and the selection become what they were
    // and the file is written as after any edit. False when there is no such step.
    bool Undo();
    bool Redo();
    void BeginEditGroup();
    void EndEditGroup();
    const SwatchUndoHistory& UndoHistory() const { return undo_; }
    // Puts back a history kept across reading the same items again (a renamed set).
    void RestoreUndoHistory(SwatchUndoHistory history) { undo_ = std::move(history); }

    // --- the file ---
    std::filesystem::path FileName;  // empty: never written
    bool AutoSave = true;
    bool BlocksEnabled = true;
    // Writes all items to FileName when it is set and AutoSave is on; reports a
    // failure through OnSaveResult. The items are kept either way.
    void Save();
    // Writes all items to the path now, whatever AutoSave says.
    bool SaveTo(const std::filesystem::path& path);

    // Called after every write with the file's path, whether it worked and, when it
    // did not, a readable reason.
    std::function<void(const std::filesystem::path& path, bool written, const std::string& error)> OnSaveResult;
    // Called after every change of the items (the view repaints).
    std::function<void()> OnChanged;

private:
    // Every edit of the items goes through here: the change is recorded as an undo
    // step, the file written when `save` and the view told.
    void Edit(bool save, const std::function<void()>& change);
    void Changed();
    // Exchanges items s and t, selects t, saves; always true.
    bool ExchangeAndSelect(int s, int t);
    // After an undo or redo step: the selection it gives back, the file and the view.
    void Stepped(std::optional<int> selected);

    std::vector<std::string> items_;
    int selected_ = -1;

    bool recordUndo_ = false;
    SwatchUndoHistory undo_;
    int groupDepth_ = 0;
    std::vector<std::string> groupBefore_;  // the items when the open group began
    int groupSelectedBefore_ = -1;
};

}  // namespace pigmora
