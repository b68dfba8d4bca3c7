#pragma once
// The colour history: colours the current colour passed through, newest last.
// For now a plain bounded list; the history window and its capacity rules build on it.

#include <vector>

#include "core/colour/ColourConversions.h"

namespace pigmora {

class TColorHistory {
public:
    // How many entries are kept while the history window is closed.
    static constexpr int kBuffer = 21;

    void AddColor(ColorInt color);
    const std::vector<ColorInt>& Entries() const { return entries_; }

    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity) { capacity_ = capacity; }

private:
    std::vector<ColorInt> entries_;
    int capacity_ = 20;
};

}  // namespace pigmora
