/*
 * Picks the tips and help files for the interface language and opens them. Each list of candidate
 * names is ordered best first, and FirstFound asks the platform's data-file lookup for each name
 * in turn, stopping at the first one found. The tips path falls back to a place beside the
 * program, so that the tips window's missing-file message names a location. A missing help file is
 * reported here, and a help file that exists but cannot be opened gets its own message through
 * OpenUrl's callback.
 */
#include "app/help/HelpCommands.h"

#include <QCoreApplication>
#include <QUrl>

#include "app/help/TipOfTheDay.h"
#include "app/platform/Desktop.h"
#include "app/platform/FileLocations.h"
#include "app/widgets/AppMessageBox.h"

namespace pigmora {

namespace fs = std::filesystem;

namespace {

// The first of `names` found in the data folders; empty when none is.
fs::path FirstFound(const fs::path& programFolder, const std::vector<std::string>& names)
{
    // Order decides which file wins. For English, todaytip_en.ini is returned whenever it exists,
    // and todaytip.ini is used only when it is absent.
    for (const std::string& name : names) {
        const fs::path found = platform::FindDataFile(programFolder, name);
        if (!found.empty())
            return found;
    }
    return {};
}

}  // namespace

std::vector<std::string> TipsFileNames(InterfaceLanguage language)
{
    // An English Pigmora without its English tips still has tips to show.
    if (language == InterfaceLanguage::English)
        return {"todaytip_en.ini", "todaytip.ini"};
    return {"todaytip.ini"};
}

std::vector<std::string> HelpFileNames(InterfaceLanguage language)
{
    // help.chm, when someone put one beside the program, is the Chinese help: it
    // comes after the English guide.
    if (language == InterfaceLanguage::English)
        return {"guide/en/index.html", "help.chm", "guide/index.html"};
    return {"help.chm", "guide/index.html"};
}

fs::path TipsFilePath(const fs::path& programFolder, InterfaceLanguage language)
{
    const std::vector<std::string> names = TipsFileNames(language);
    const fs::path found = FirstFound(programFolder, names);
    // Both name lists have at least one entry, so front() always has an element. For English with
    // nothing found, the result is programFolder/todaytip_en.ini.
    return found.empty() ? programFolder / names.front() : found;
}

fs::path HelpFilePath(const fs::path& programFolder, InterfaceLanguage language)
{
    return FirstFound(programFolder, HelpFileNames(language));
}

TipOfTheDay* OpenTodayTip(const fs::path& programFolder, bool showAtStart, QWidget* parent,
                          std::function<void(bool)> settingChanged)
{
    // The window is created with new and returned as a raw pointer. Its constructor sets
    // delete-on-close, so the window frees itself when closed.
    auto* window = new TipOfTheDay(TipsFilePath(programFolder, platform::ActiveInterfaceLanguage()),
                                   showAtStart, parent);
    window->SettingChanged = std::move(settingChanged);
    window->show();
    return window;
}

void OpenHelp(const fs::path& programFolder)
{
    const InterfaceLanguage language = platform::ActiveInterfaceLanguage();
    const fs::path found = HelpFilePath(programFolder, language);
    if (found.empty()) {
        AppMessageBox(QCoreApplication::translate("HelpCommands", "找不到說明檔!!\n") +
                          QString::fromStdString((programFolder / HelpFileNames(language).front()).string()),
                      QString(), MB_OK | MB_ICONERROR);
        return;
    }
    const QString path = QString::fromStdString(found.string());
    // path is captured by value, so the failure callback holds its own copy of the name it
    // reports.
    platform::OpenUrl(QUrl::fromLocalFile(path), [path] {
        AppMessageBox(
            QCoreApplication::translate("HelpCommands", "無法開啟使用說明，請以瀏覽器開啟：\n") + path,
            QString(), MB_OK | MB_ICONINFORMATION);
    });
}

}  // namespace pigmora
