// The main window's side of the import/export wizard: the menu commands and the
// callbacks through which the wizard reaches the open set.
#include <QComboBox>

#include "app/interchange/TExImPortForm.h"
#include "app/mainwindow/TMainForm.h"
#include "app/platform/AppMessageBox.h"
#include "app/swatch/TColorList.h"
#include "ui_TMainForm.h"

namespace pigmora {

void TMainForm::ConnectExchange()
{
    connect(ui_->N14, &QAction::triggered, this, &TMainForm::N14Click);
    connect(ui_->N15, &QAction::triggered, this, &TMainForm::N15Click);
}

// Each callback captures this or the ColorList1 pointer, so the returned host must not be used
// after the window or its list is destroyed.
ExImPortHost TMainForm::ExImPortHostOfMain()
{
    TColorList* list = ui_->ColorList1;
    ExImPortHost host;
    host.exchange.IsSetOpen = [this] { return IsSetOpen(); };
    host.exchange.NewSet = [this] { return NewSet(); };
    host.exchange.Items = [list] { return list->Items().Items(); };
    host.exchange.OpenSetFile = [this] { return OpenSetPath(); };
    host.exchange.SetName = [this] { return ColorsName; };
    // The whole item list is copied, the new items are added at its end, and the result is set
    // back in one SetItems call; duplicates are kept as given.
    host.exchange.AppendItems = [list](const std::vector<std::string>& items) {
        std::vector<std::string> all = list->Items().Items();
        all.insert(all.end(), items.begin(), items.end());
        list->Items().SetItems(std::move(all));
    };
    // Pausing turns off both autosave and block painting. Resuming turns both back on and repaints
    // the blocks only when the list's style is 4.
    host.PauseList = [list](bool paused) {
        list->Items().AutoSave = !paused;
        list->Items().BlocksEnabled = !paused;
        if (!paused && list->GetStyle() == 4)
            list->PaintBlocks();
    };
    host.SaveOpenSet = [this, list] { list->SaveItems(OpenSetPath()); };
    return host;
}

void TMainForm::N14Click()
{
    // Export refuses to start without an open set and shows an error box; import in N15Click
    // starts the wizard whether or not a set is open.
    if (!IsSetOpen()) {
        platform::AppMessageBox(QStringLiteral("尚未選擇色票"), QString(), platform::MB_OK | platform::MB_ICONERROR);
        return;
    }
    RunExImPortWizard(ExImPortHostOfMain(), TPaletteExchange::ExportMode, this);
}

void TMainForm::N15Click()
{
    RunExImPortWizard(ExImPortHostOfMain(), TPaletteExchange::ImportMode, this);
}

}  // namespace pigmora
