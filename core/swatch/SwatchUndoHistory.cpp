/*
 * Keeps undo steps as diffs. Record trims the common head and tail of the before and after lists
 * and stores only the differing middle, along with both list lengths and both selections. Undo and
 * Redo replay a step only when the list has the expected length and holds the expected items at
 * the step's place; otherwise they clear the whole history. done_ splits the deque into undoable
 * and redoable steps, and bytes_ holds their SizeOf total so DropOldSteps can trim the oldest.
 */
#include "core/swatch/SwatchUndoHistory.h"

#include <algorithm>
#include <utility>

namespace pigmora {

void SwatchUndoHistory::Record(const std::vector<std::string>& before, int selectedBefore,
                               const std::vector<std::string>& after, int selectedAfter)
{
    // The edit touched the items between the longest common beginning and end.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    // The tail is capped at shorter - head, so head and tail never overlap. Example: before a b c
    // and after a c give head 1 and tail 1 (c), so removed is b and inserted is empty.
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    // Both lists matched completely: nothing is recorded, and the redoable steps are kept.
    if (head == before.size() && head == after.size())
        return;

    // A new edit after undoing discards every redoable step.
    while (steps_.size() > done_) {
        bytes_ -= SizeOf(steps_.back());
        steps_.pop_back();
    }
    Step step;
    step.at = head;
    step.removed.assign(before.begin() + static_cast<std::ptrdiff_t>(head),
                        before.end() - static_cast<std::ptrdiff_t>(tail));
    step.inserted.assign(after.begin() + static_cast<std::ptrdiff_t>(head),
                         after.end() - static_cast<std::ptrdiff_t>(tail));
    step.selectedBefore = selectedBefore;
    step.selectedAfter = selectedAfter;
    step.countBefore = before.size();
    step.countAfter = after.size();
    bytes_ += SizeOf(step);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    DropOldSteps();
}

std::optional<int> SwatchUndoHistory::Undo(std::vector<std::string>& items)
{
    if (!CanUndo())
        return std::nullopt;
    const Step& step = steps_[done_ - 1];
    // The inserted stretch is swapped back for the removed one, on a list that must hold exactly
    // countAfter items.
    if (!Replace(items, step.countAfter, step.at, step.inserted, step.removed)) {
        Clear();
        return std::nullopt;
    }
    --done_;
    return step.selectedBefore;
}

std::optional<int> SwatchUndoHistory::Redo(std::vector<std::string>& items)
{
    if (!CanRedo())
        return std::nullopt;
    const Step& step = steps_[done_];
    if (!Replace(items, step.countBefore, step.at, step.removed, step.inserted)) {
        Clear();
        return std::nullopt;
    }
    ++done_;
    return step.selectedAfter;
}

void SwatchUndoHistory::Clear()
{
    steps_.clear();
    done_ = 0;
    bytes_ = 0;
}

bool SwatchUndoHistory::Replace(std::vector<std::string>& items, std::size_t count, std::size_t at,
                                const std::vector<std::string>& from, const std::vector<std::string>& to)
{
    // from.size() is compared with items.size() - at only after at <= items.size() has held, so
    // the subtraction cannot wrap.
    if (items.size() != count || at > items.size() || from.size() > items.size() - at ||
        !std::equal(from.begin(), from.end(), items.begin() + static_cast<std::ptrdiff_t>(at)))
        return false;
    const auto first = items.begin() + static_cast<std::ptrdiff_t>(at);
    items.erase(first, first + static_cast<std::ptrdiff_t>(from.size()));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), to.begin(), to.end());
    return true;
}

std::size_t SwatchUndoHistory::SizeOf(const Step& step)
{
    // An estimate: the Step itself plus, for each stored item, one string object and its
    // characters; allocator overhead and spare capacity are not counted.
    std::size_t bytes = sizeof(Step);
    for (const auto* part : {&step.removed, &step.inserted})
        for (const std::string& item : *part)
            bytes += sizeof(std::string) + item.size();
    return bytes;
}

void SwatchUndoHistory::DropOldSteps()
{
    // A step goes only when both limits are exceeded, so the newest kKeptSteps steps always stay;
    // done_ > 0 ensures only an undoable step is dropped, which keeps done_ in range.
    while (steps_.size() > kKeptSteps && bytes_ > keptBytes_ && done_ > 0) {
        bytes_ -= SizeOf(steps_.front());
        steps_.pop_front();
        --done_;
    }
}

}  // namespace pigmora
