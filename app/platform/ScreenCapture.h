#pragma once
// A still picture of the whole desktop for the screen colour picker. On X11 the
// screens are read directly (through shared memory when the server offers it); on
// Wayland, where an application may not read the screen, or where the direct read
// gives nothing, the picture comes from the desktop portal. Tests install a handler
// that hands in a made-up picture instead of reading the screens.

#include <QImage>
#include <QRect>
#include <functional>

class QObject;

namespace pigmora::platform {

struct ScreenPicture {
    // Every screen, in device pixels; image.devicePixelRatio() says how many device
    // pixels make one logical pixel.
    QImage image;
    // The virtual desktop in logical (screen) coordinates; it may start at negative
    // coordinates when a screen lies left of or above the primary one.
    QRect geometry;

    // The desktop position of the picture's top-left pixel, in device pixels.
    QPoint DeviceOrigin() const;
};

// Reads every screen now, or returns the installed handler's picture. The image is
// null when the screens cannot be read directly (Wayland).
ScreenPicture CaptureScreens();

// Reads the screens without asking the installed handler; the plain X11 read when
// allowSharedMemory is false. For the grab benchmark.
ScreenPicture ReadScreensDirectly(bool allowSharedMemory = true);

// CaptureScreens, falling back to the desktop portal when it gives nothing or Qt
// runs on Wayland. `done` runs once: at once for a direct read, when the portal
// answers otherwise; the picture is empty when the desktop offers no way to read
// the screen. It does not run after `context` is gone.
void CaptureScreensThen(QObject* context, std::function<void(ScreenPicture)> done);

using ScreenCaptureHandler = std::function<ScreenPicture()>;
// Installs the handler CaptureScreens answers with (an empty one grabs the screens
// again); returns the handler installed before. A handler that returns an empty
// picture stands for a desktop whose screen cannot be read directly.
ScreenCaptureHandler SetScreenCaptureHandler(ScreenCaptureHandler handler);

}  // namespace pigmora::platform
