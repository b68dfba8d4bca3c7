#include "app/help/HelpCommands.h"

#include <QUrl>

#include "app/help/TipOfTheDay.h"
#include "app/platform/Desktop.h"
#include "app/platform/FileLocations.h"
#include "app/widgets/AppMessageBox.h"

namespace pigmora {

namespace fs = std::filesystem;

namespace {
constexpr const char* kTipsFile = "todaytip.ini";
constexpr const char* kHelpFile = "help.chm";
constexpr const char* kUserGuide = "guide/index.html";
}  // namespace

fs::path TipsFilePath(const fs::path& programFolder)
{
    const fs::path found = platform::FindDataFile(programFolder, kTipsFile);
    return found.empty() ? programFolder / kTipsFile : found;
}

TipOfTheDay* OpenTodayTip(const fs::path& programFolder, bool showAtStart, QWidget* parent,
                        std::function<void(bool)> settingChanged)
{
    auto* window = new TipOfTheDay(TipsFilePath(programFolder), showAtStart, parent);
    window->SettingChanged = std::move(settingChanged);
    window->show();
    return window;
}

void OpenHelp(const fs::path& programFolder)
{
    for (const char* file : {kHelpFile, kUserGuide}) {
        const fs::path found = platform::FindDataFile(programFolder, file);
        if (!found.empty()) {
            const QString path = QString::fromStdString(found.string());
            platform::OpenUrl(QUrl::fromLocalFile(path), [path] {
                AppMessageBox(QStringLiteral("無法開啟使用說明，請以瀏覽器開啟：\n") + path, QString(),
                              MB_OK | MB_ICONINFORMATION);
            });
            return;
        }
    }
    AppMessageBox(
        QStringLiteral("找不到說明檔!!\n") + QString::fromStdString((programFolder / kHelpFile).string()),
        QString(), MB_OK | MB_ICONERROR);
}

}  // namespace pigmora
