#pragma once

#include <QCursor>
#include <QPoint>

namespace pigmora {

// The tip of the pipette in the 32 x 32 cursor picture; the picked pixel is the one under it.
inline constexpr QPoint kEyedropperHotSpot{6, 25};

// The eyedropper cursor shown while picking a colour from the screen. Needs a
// running QGuiApplication.
QCursor EyedropperCursor();

}  // namespace pigmora
