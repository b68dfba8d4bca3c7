/*
 * Appends each colour at the end and drops the oldest once more than kBuffer are held.
 */
#include "core/capture/TColorHistory.h"

namespace pigmora {

void TColorHistory::AddColor(ColorInt color)
{
    entries_.push_back(color);
    if (entries_.size() > static_cast<std::size_t>(kBuffer))
        entries_.erase(entries_.begin());
}

}  // namespace pigmora
