#pragma once
// A picture of the whole desktop from the desktop portal
// (org.freedesktop.portal.Screenshot on the session bus): the way to read the screen
// on Wayland, where applications may not read it themselves. The request is made
// non-interactive first; when the portal refuses that, once more interactive, so the
// desktop can ask the user.

#include <QImage>
#include <functional>

class QObject;

namespace pigmora::platform {

// Asks the portal; `finished` runs once, later, with the picture or a null image
// (no portal, refused, cancelled or unreadable). It does not run after `context` is
// gone.
void RequestPortalScreenshot(QObject* context, std::function<void(QImage)> finished);

}  // namespace pigmora::platform
