// The main window's help menu: the help file or user guide, the tips of the day and
// the about box.
#include "app/help/HelpCommands.h"
#include "app/help/TAboutBox.h"
#include "app/mainwindow/TMainForm.h"

namespace pigmora {

void TMainForm::N10Click()
{
    OpenHelp(ProgramFolder);
}

void TMainForm::N38Click()
{
    OpenTodayTip(ProgramFolder, ShowTodayTip, this, [this](bool showAtStart) { ShowTodayTip = showAtStart; });
}

void TMainForm::N11Click()
{
    ShowAboutBox(this);
}

}  // namespace pigmora
