#pragma once
// The help menu's commands that need no window of their own: finding the tips file
// and opening the help file or the user guide, each in the interface's language.

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/platform/Language.h"

class QWidget;

namespace pigmora {

class TipOfTheDay;

// Each takes the program's folder, where the data that ships with Pigmora is
// looked for first (then in the installed data folder).

// The files looked for, best first, relative to a data folder.
std::vector<std::string> TipsFileNames(InterfaceLanguage language);
std::vector<std::string> HelpFileNames(InterfaceLanguage language);

// The tips file of the language where it is found; beside the program when it is
// found nowhere, so that the missing-file message names the place it belongs.
std::filesystem::path TipsFilePath(const std::filesystem::path& programFolder, InterfaceLanguage language);

// The help file or user guide that "使用說明" opens; empty when there is none.
std::filesystem::path HelpFilePath(const std::filesystem::path& programFolder, InterfaceLanguage language);

// Shows a new tips window with the tips of the interface language; settingChanged
// receives the check box's state when it closes.
TipOfTheDay* OpenTodayTip(const std::filesystem::path& programFolder, bool showAtStart, QWidget* parent,
                          std::function<void(bool)> settingChanged);

// "使用說明": in Chinese help.chm with the system's default handler when it exists,
// else the user guide in the default browser; in English the English guide first.
// A message names the file when there is none.
void OpenHelp(const std::filesystem::path& programFolder);

}  // namespace pigmora
