#pragma once
// The mouse pointer as the screen colour picker needs it: moved by a few device
// pixels for the arrow keys, and asked where it is in device pixels (on a scaled
// screen Qt reports it in whole logical pixels, which several device pixels share).
// Tests install handlers that record the moves and answer the position instead.

#include <QPoint>
#include <functional>
#include <optional>

namespace pigmora::platform {

// Moves the pointer by (dx, dy) device pixels from where it is (logical pixels where
// the platform cannot move it by device pixels).
void NudgePointer(int dx, int dy);

using PointerNudgeHandler = std::function<void(int dx, int dy)>;
// Installs the handler NudgePointer calls (an empty one moves the real pointer
// again); returns the handler installed before.
PointerNudgeHandler SetPointerNudgeHandler(PointerNudgeHandler handler);

// The pointer in device pixels of the desktop (X11 root window coordinates), or
// nothing where the platform cannot say.
std::optional<QPoint> DevicePointerPosition();

using DevicePointerHandler = std::function<std::optional<QPoint>()>;
// Installs the handler DevicePointerPosition answers with (an empty one asks the
// platform again); returns the handler installed before.
DevicePointerHandler SetDevicePointerHandler(DevicePointerHandler handler);

}  // namespace pigmora::platform
