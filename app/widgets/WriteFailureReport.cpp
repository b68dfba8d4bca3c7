#include "app/widgets/WriteFailureReport.h"

#include <QCoreApplication>

#include <set>

#include "app/widgets/AppMessageBox.h"
#include "core/text/IniFile.h"

namespace pigmora {

namespace {

std::set<std::filesystem::path>& ReportedFiles()
{
    static std::set<std::filesystem::path> files;
    return files;
}

}  // namespace

void ReportWriteResult(const std::filesystem::path& file, bool written, const std::string& error,
                       const QString& what)
{
    const std::filesystem::path key = file.lexically_normal();
    if (written) {
        ReportedFiles().erase(key);
        return;
    }
    if (!ReportedFiles().insert(key).second)
        return;
    AppMessageBox(what + QStringLiteral("\n") + QString::fromStdString(file.string()) + QStringLiteral("\n") +
                      QString::fromStdString(error),
                  QString(), MB_OK | MB_ICONERROR);
}

bool WriteFailureReported(const std::filesystem::path& file)
{
    return ReportedFiles().count(file.lexically_normal()) > 0;
}

bool SaveSettingsFile(const IniFile& ini)
{
    // A file that could not be read is not written over; the user was told when it
    // was read, and is not told again at every save.
    if (ini.ReadFailed())
        return false;
    std::string error;
    const bool written = ini.Save(&error);
    ReportWriteResult(ini.Path(), written, error,
                      QCoreApplication::translate("WriteFailureReport", "無法寫入設定檔，設定沒有儲存："));
    return written;
}

}  // namespace pigmora
