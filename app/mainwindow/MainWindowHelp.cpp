// The main window's help menu: the help file or user guide, the tips of the day and
// the about box.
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

void MainWindow::N11Click()
{
    ShowAboutBox(this);
}

}  // namespace pigmora
