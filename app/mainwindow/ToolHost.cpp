/*
 * Forwards tool windows' requests to shared services. A follower is registered with the colour
 * history under the returned key, which StopFollowing needs to remove it. Window positions are
 * loaded from and saved to the file at ConfigPath.
 */
#include "app/mainwindow/ToolHost.h"

#include "app/mainwindow/WindowPosition.h"
#include "core/capture/TColorHistory.h"

namespace pigmora {

int ToolHost::FollowCurrentColor(std::function<void()> follower)
{
    return ColorHistory().AddFollower(std::move(follower));
}

void ToolHost::StopFollowing(int key)
{
    ColorHistory().RemoveFollower(key);
}

QPoint ToolHost::LoadWindowPosition(const char* xKey, const char* yKey, QSize windowSize) const
{
    return pigmora::LoadWindowPosition(ConfigPath(), xKey, yKey, windowSize);
}

void ToolHost::SaveWindowPosition(const char* xKey, const char* yKey, QPoint position) const
{
    pigmora::SaveWindowPosition(ConfigPath(), xKey, yKey, position);
}

}  // namespace pigmora
