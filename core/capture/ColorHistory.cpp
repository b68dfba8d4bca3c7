/*
 * Keeps the colour history in one of two places: in its own buffer while the window is closed, or
 * in the window's list once MoveToWindow hands the buffer over, until TakeBackFromWindow copies
 * the list back. AddColor records into whichever one holds the history, dropping the oldest entry
 * when it is full, and then calls every registered follower.
 */
#include "core/capture/ColorHistory.h"

#include "core/swatch/SwatchItem.h"
#include "core/swatch/SwatchList.h"

namespace pigmora {

bool ColorHistory::AddColor(ColorInt color)
{
    const std::string entry = ColorItemText(color);
    // With the window open the limit is capacity_, otherwise kBufferLimit; at capacity 20 with 20
    // entries the oldest is deleted first, so the count stays at 20.
    if (window_) {
        if (window_->Count() > 0 && window_->Item(0) == entry)
            return false;
        // Only the newest entry is compared: a colour may come back later.
        if (window_->Count() >= capacity_ && window_->Count() > 0)
            window_->DeleteAt(window_->Count() - 1);
        window_->InsertItem(entry, 0);
        window_->Select(-1);
    } else {
        if (!buffer_.empty() && buffer_.front() == entry)
            return false;
        if (static_cast<int>(buffer_.size()) >= kBufferLimit)
            buffer_.pop_back();
        buffer_.insert(buffer_.begin(), entry);
    }
    // Copied first: a follower may register or leave while being told.
    const auto followers = followers_;
    for (const auto& [key, follower] : followers)
        follower();
    return true;
}

const std::vector<std::string>& ColorHistory::Entries() const
{
    return window_ ? window_->Items() : buffer_;
}

void ColorHistory::MoveToWindow(SwatchList& windowList)
{
    windowList.SetItems(std::move(buffer_));
    // A moved-from vector is valid but not sure to be empty, so it is cleared.
    buffer_.clear();
    window_ = &windowList;
}

void ColorHistory::TakeBackFromWindow()
{
    if (!window_)
        return;
    buffer_ = window_->Items();
    window_ = nullptr;
}

int ColorHistory::AddFollower(std::function<void()> follower)
{
    const int key = nextFollower_++;
    followers_.emplace(key, std::move(follower));
    return key;
}

void ColorHistory::RemoveFollower(int key)
{
    followers_.erase(key);
}

}  // namespace pigmora
