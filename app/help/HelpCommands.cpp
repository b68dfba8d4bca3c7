#include "app/help/HelpCommands.h"

#include <QUrl>

#include "app/help/TTodayTip.h"
#include "app/platform/AppMessageBox.h"
#include "app/platform/Desktop.h"
#include "core/help/ReadOnlyData.h"

namespace pigmora {

namespace fs = std::filesystem;

namespace {
constexpr const char* kTipsFile = "todaytip.ini";
constexpr const char* kHelpFile = "help.chm";
constexpr const char* kUserGuide = "guide/index.html";
}  // namespace

fs::path TipsFilePath(const fs::path& appPath)
{
    return FindReadOnlyData(appPath, kTipsFile).value_or(appPath / kTipsFile);
}

TTodayTip* OpenTodayTip(const fs::path& appPath, bool showAtStart, QWidget* parent,
                        std::function<void(bool)> settingChanged)
{
    auto* window = new TTodayTip(TipsFilePath(appPath), showAtStart, parent);
    window->SettingChanged = std::move(settingChanged);
    window->show();
    return window;
}

void OpenHelp(const fs::path& appPath)
{
    for (const char* file : {kHelpFile, kUserGuide}) {
        if (const auto found = FindReadOnlyData(appPath, file)) {
            platform::OpenUrl(QUrl::fromLocalFile(QString::fromStdString(found->string())));
            return;
        }
    }
    platform::AppMessageBox(QStringLiteral("找不到說明檔!!\n") + QString::fromStdString((appPath / kHelpFile).string()),
                            QString(), platform::MB_OK | platform::MB_ICONERROR);
}

}  // namespace pigmora
