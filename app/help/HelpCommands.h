#pragma once
// The help menu's commands that need no window of their own: finding the tips file
// and opening the help file or the user guide.

#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

namespace pigmora {

class TipOfTheDay;

// Each takes the program's folder, where the data that ships with Pigmora is
// looked for first (then in the installed data folder).

// The tips file where it is found; beside the program when it is found nowhere,
// so that the missing-file message names the place it belongs.
std::filesystem::path TipsFilePath(const std::filesystem::path& programFolder);

// Shows a new tips window; settingChanged receives the check box's state when it closes.
TipOfTheDay* OpenTodayTip(const std::filesystem::path& programFolder, bool showAtStart, QWidget* parent,
                        std::function<void(bool)> settingChanged);

// "使用說明": help.chm with the system's default handler when it exists, else the
// user guide in the default browser, else a message naming help.chm.
void OpenHelp(const std::filesystem::path& programFolder);

}  // namespace pigmora
