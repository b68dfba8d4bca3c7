/*
 * Helpers of ToolHost built from its pure virtual members: current-colour followers are registered
 * with CurrentColorHistory, and window positions are read from and written to the file that
 * ConfigPath names.
 */
#include "app/toolhost/ToolHost.h"

#include "app/toolhost/WindowPosition.h"
#include "core/capture/ColorHistory.h"

namespace pigmora {

int ToolHost::FollowCurrentColor(std::function<void()> follower)
{
    return CurrentColorHistory().AddFollower(std::move(follower));
}

void ToolHost::StopFollowing(int key)
{
    CurrentColorHistory().RemoveFollower(key);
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
