/*
 * Keeps two function-local static handlers, one for moves and one for position queries. An
 * installed handler answers instead of the platform. Without one, moves go to X11 in device
 * pixels, falling back to QCursor, and the position is asked of X11.
 */
#include "app/platform/PointerNudge.h"

#include <QCursor>
#include <utility>

#include "app/platform/X11Display.h"

namespace pigmora::platform {

namespace {

PointerNudgeHandler& InstalledNudgeHandler()
{
    static PointerNudgeHandler handler;
    return handler;
}

DevicePointerHandler& InstalledPositionHandler()
{
    static DevicePointerHandler handler;
    return handler;
}

}  // namespace

void NudgePointer(int dx, int dy)
{
    if (const PointerNudgeHandler& handler = InstalledNudgeHandler()) {
        handler(dx, dy);
        return;
    }
    // When X11 cannot move the pointer, QCursor moves it by the same numbers, taken as logical
    // pixels.
    if (!x11::MovePointerBy(dx, dy))
        QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
}

PointerNudgeHandler SetPointerNudgeHandler(PointerNudgeHandler handler)
{
    // std::exchange hands back the previous handler so a test can put it back afterwards.
    return std::exchange(InstalledNudgeHandler(), std::move(handler));
}

std::optional<QPoint> DevicePointerPosition()
{
    if (const DevicePointerHandler& handler = InstalledPositionHandler())
        return handler();
    return x11::PointerPosition();
}

DevicePointerHandler SetDevicePointerHandler(DevicePointerHandler handler)
{
    return std::exchange(InstalledPositionHandler(), std::move(handler));
}

}  // namespace pigmora::platform
