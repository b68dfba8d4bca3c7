#pragma once
// A still picture of the whole desktop for the screen colour picker. Tests install a
// handler that hands in a made-up picture instead of grabbing the screens.

#include <QImage>
#include <QRect>
#include <functional>

namespace pigmora::platform {

struct ScreenPicture {
    // Every screen, in device pixels; image.devicePixelRatio() says how many device
    // pixels make one logical pixel.
    QImage image;
    // The virtual desktop in logical (screen) coordinates; it may start at negative
    // coordinates when a screen lies left of or above the primary one.
    QRect geometry;
};

// Grabs every screen now, or returns the installed handler's picture.
ScreenPicture CaptureScreens();

using ScreenCaptureHandler = std::function<ScreenPicture()>;
// Installs the handler CaptureScreens answers with (an empty one grabs the screens
// again); returns the handler installed before.
ScreenCaptureHandler SetScreenCaptureHandler(ScreenCaptureHandler handler);

}  // namespace pigmora::platform
