// The main window's colour history across runs: read as the settings are, written
// at exit once the history window has handed its entries back.
#include "app/mainwindow/MainWindow.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/WriteFailureReport.h"

namespace pigmora {

void MainWindow::LoadColorHistory()
{
    std::string error;
    History.Restore(historyFile_.Load(History.Capacity(), &error));
    if (historyFile_.ReadFailed())
        AppMessageBox(tr("無法讀取歷史記錄檔，這次從空白的歷史記錄開始；為免蓋掉原有的記錄，"
                         "結束時不寫入歷史記錄檔：\n") +
                          QString::fromStdString(error),
                      QString(), MB_OK | MB_ICONWARNING);
}

void MainWindow::SaveColorHistory()
{
    // A file that could not be read stays as it is; the user was told at the start.
    if (historyFile_.ReadFailed())
        return;
    std::string error;
    const bool written = historyFile_.Save(History.Entries(), History.Capacity(), &error);
    // Where config.ini could not be written either, its message has told the user
    // that the settings folder takes nothing: one message at exit is enough.
    if (!written && WriteFailureReported(ConfigPath()))
        return;
    ReportWriteResult(historyFile_.Path(), written, error,
                      tr("無法寫入歷史記錄檔，歷史記錄沒有儲存："));
}

}  // namespace pigmora
