#include "app/platform/PointerNudge.h"

#include <QCursor>
#include <QPoint>
#include <utility>

namespace pigmora::platform {

namespace {

PointerNudgeHandler& InstalledHandler()
{
    static PointerNudgeHandler handler;
    return handler;
}

}  // namespace

void NudgePointer(int dx, int dy)
{
    if (const PointerNudgeHandler& handler = InstalledHandler()) {
        handler(dx, dy);
        return;
    }
    QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
}

PointerNudgeHandler SetPointerNudgeHandler(PointerNudgeHandler handler)
{
    return std::exchange(InstalledHandler(), std::move(handler));
}

}  // namespace pigmora::platform
