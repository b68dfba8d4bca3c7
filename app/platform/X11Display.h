#pragma once
// The X11 display under Qt's xcb platform, spoken to directly where Qt hides what the
// screen picker needs: the pointer in device pixels (Qt rounds pointer positions to
// whole logical pixels, so on a scaled screen it cannot say which of the device
// pixels under a logical pixel the pointer is on), and a fast read of the whole
// screen through shared memory (MIT-SHM) with the plain read as the fallback.
//
// Off X11 (Wayland, offscreen) every call says so and does nothing.

#include <QImage>
#include <QPoint>
#include <optional>

namespace pigmora::platform::x11 {

// True when Qt runs on an X11 display.
bool IsAvailable();

// The pointer's position on the root window, in device pixels.
std::optional<QPoint> PointerPosition();

// Moves the pointer by device pixels from where it is; false off X11.
bool MovePointerBy(int dx, int dy);

enum class ScreenRead { SharedMemory, Plain };

// The whole root window (every screen) in device pixels, Format_RGB32; a null image
// when it cannot be read. Uses shared memory when the server offers it and
// `allowSharedMemory` is set, else the plain read; `used` says which one worked.
QImage ReadRootWindow(bool allowSharedMemory = true, ScreenRead* used = nullptr);

// Whether any part of a window is still on the screen: the window itself or, under a
// reparenting window manager, the frame that holds it. A round trip to the server,
// so what it says covers every request sent before. Off X11, nullopt.
std::optional<bool> IsWindowOnScreen(unsigned long window);

// Whether a compositing manager draws the screen (it owns _NET_WM_CM_S<n>): what it
// shows then trails the windows' state by a frame.
bool CompositorRunning();

}  // namespace pigmora::platform::x11
