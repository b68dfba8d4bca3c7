// The main window's help menu: the help file or user guide, the tips of the day and
// the about box.
#include <QApplication>
#include <QTimer>

#include "app/help/AboutDialog.h"
#include "app/help/HelpCommands.h"
#include "app/mainwindow/MainWindow.h"

namespace pigmora {

void MainWindow::N10Click()
{
    OpenHelp(ProgramFolder);
}

void MainWindow::N38Click()
{
    OpenTodayTip(ProgramFolder, ShowTodayTip, this, [this](bool showAtStart) { ShowTodayTip = showAtStart; });
}

void MainWindow::ShowTipsAtStart()
{
    // A warning of the start (an unreadable file, say) is read first: the tips
    // window would stand over it.
    if (QApplication::activeModalWidget() != nullptr) {
        constexpr int kRetryMs = 100;
        QTimer::singleShot(kRetryMs, this, &MainWindow::ShowTipsAtStart);
        return;
    }
    N38Click();
}

void MainWindow::N11Click()
{
    ShowAboutBox(this);
}

}  // namespace pigmora
