#pragma once
// Moves the mouse pointer by a few pixels, as the screen colour picker does for the
// arrow keys. Tests install a handler that records the moves instead.

#include <functional>

namespace pigmora::platform {

// Moves the pointer by (dx, dy) logical pixels from where it is.
void NudgePointer(int dx, int dy);

using PointerNudgeHandler = std::function<void(int dx, int dy)>;
// Installs the handler NudgePointer calls (an empty one moves the real pointer
// again); returns the handler installed before.
PointerNudgeHandler SetPointerNudgeHandler(PointerNudgeHandler handler);

}  // namespace pigmora::platform
