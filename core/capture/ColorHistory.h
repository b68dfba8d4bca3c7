#pragma once
// The colour history: the most recent current colours, newest first, as colour
// items. While the history window is closed they are held in Buffer (at most 21);
// while it is open its list is the history itself and holds up to Capacity new
// colours. Recording a colour also tells the windows that follow the current colour.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/color/ColorConversions.h"

namespace pigmora {

class SwatchList;

class ColorHistory {
public:
    // Entries kept while the window is closed: 21, whatever the capacity says.
    static constexpr int kBufferLimit = 21;

    const std::vector<std::string>& Buffer() const { return buffer_; }
    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity) { capacity_ = capacity; }

    // The history as kept from the last run (the window is closed at start).
    void Restore(std::vector<std::string> entries) { buffer_ = std::move(entries); }
    // Every entry, newest first, wherever they are held now.
    const std::vector<std::string>& Entries() const;

    // Records a colour unless it equals the newest entry; true when recorded.
    bool AddColor(ColorInt color);

    // The window opens: its list takes every entry of Buffer, which is emptied.
    void MoveToWindow(SwatchList& windowList);
    // The window closes: Buffer takes its list's entries, whatever was edited there.
    void TakeBackFromWindow();
    bool WindowOpen() const { return window_ != nullptr; }

    // Windows that follow the current colour register here; they are called after
    // every recorded colour. Returns a key for RemoveFollower.
    int AddFollower(std::function<void()> follower);
    void RemoveFollower(int key);

private:
    std::vector<std::string> buffer_;
    int capacity_ = 20;
    SwatchList* window_ = nullptr;
    std::map<int, std::function<void()>> followers_;
    int nextFollower_ = 1;
};

}  // namespace pigmora
