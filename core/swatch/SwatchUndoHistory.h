#pragma once
// The undo history of one swatch set. Each step keeps only the stretch of items an
// edit replaced and what replaced it, so a long day of small edits costs little and
// a cleared set of thousands of colours is one step holding those colours.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace pigmora {

class SwatchUndoHistory {
public:
    // The newest steps are always kept, whatever they hold. Older steps go only
    // while the history holds more than kKeptBytes of items, so in practice every
    // edit of a session, deletions and clearing above all, can be taken back.
    // (Tests hand in a smaller budget.)
    static constexpr std::size_t kKeptSteps = 100;
    static constexpr std::size_t kKeptBytes = std::size_t{32} << 20;

    explicit SwatchUndoHistory(std::size_t keptBytes = kKeptBytes) : keptBytes_(keptBytes) {}

    // Records the change from `before` to `after` as one step and forgets the steps
    // that were undone. Nothing is recorded when the items did not change.
    void Record(const std::vector<std::string>& before, int selectedBefore,
                const std::vector<std::string>& after, int selectedAfter);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    std::size_t UndoSteps() const { return done_; }
    std::size_t RedoSteps() const { return steps_.size() - done_; }

    // Take `items` one step back or forward and return the selection the items had
    // then. Nothing when there is no step, or when the items are not the ones the
    // step left (then the history no longer fits them and is dropped).
    std::optional<int> Undo(std::vector<std::string>& items);
    std::optional<int> Redo(std::vector<std::string>& items);

    void Clear();

private:
    struct Step {
        std::size_t at = 0;                 // first item that changed
        std::vector<std::string> removed;   // the items there before the edit
        std::vector<std::string> inserted;  // the items there after it
        int selectedBefore = -1;
        int selectedAfter = -1;
        std::size_t countBefore = 0;  // items in the list before and after the edit
        std::size_t countAfter = 0;
    };

    // Replaces `from` by `to` at `at` when the list has `count` items and `from` is
    // what they hold there.
    static bool Replace(std::vector<std::string>& items, std::size_t count, std::size_t at,
                        const std::vector<std::string>& from, const std::vector<std::string>& to);
    static std::size_t SizeOf(const Step& step);
    void DropOldSteps();

    std::deque<Step> steps_;
    std::size_t done_ = 0;   // steps_[0, done_) can be undone, the rest redone
    std::size_t bytes_ = 0;  // what the steps hold, by SizeOf
    std::size_t keptBytes_;
};

}  // namespace pigmora
