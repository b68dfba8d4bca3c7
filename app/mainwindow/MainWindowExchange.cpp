// The main window's side of the import/export wizard: the menu commands and the
// callbacks through which the wizard reaches the open set.
#include <QComboBox>

#include "app/interchange/PaletteWizard.h"
#include "app/mainwindow/MainWindow.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/widgets/AppMessageBox.h"
#include "ui_MainWindow.h"

namespace pigmora {

void MainWindow::ConnectExchange()
{
    connect(ui_->N14, &QAction::triggered, this, &MainWindow::N14Click);
    connect(ui_->N15, &QAction::triggered, this, &MainWindow::N15Click);
}

PaletteWizardHost MainWindow::PaletteWizardHostOfMain()
{
    SwatchListWidget* list = ui_->ColorList1;
    PaletteWizardHost host;
    host.exchange.IsSetOpen = [this] { return IsSetOpen(); };
    host.exchange.NewSet = [this] { return NewSet(); };
    host.exchange.Items = [list] { return list->Items().Items(); };
    host.exchange.OpenSetFile = [this] { return OpenSetPath(); };
    host.exchange.SetName = [this] { return ColorsName; };
    host.exchange.AppendItems = [list](const std::vector<std::string>& items) {
        std::vector<std::string> all = list->Items().Items();
        all.insert(all.end(), items.begin(), items.end());
        list->Items().SetItems(std::move(all));
    };
    host.PauseList = [list](bool paused) {
        list->Items().AutoSave = !paused;
        list->Items().BlocksEnabled = !paused;
        if (!paused && list->GetStyle() == 4)
            list->PaintBlocks();
    };
    host.SaveOpenSet = [this, list] { list->SaveItems(OpenSetPath()); };
    return host;
}

void MainWindow::N14Click()
{
    if (!IsSetOpen()) {
        AppMessageBox(QStringLiteral("尚未選擇色票"), QString(), MB_OK | MB_ICONERROR);
        return;
    }
    RunPaletteWizard(PaletteWizardHostOfMain(), PaletteExchange::ExportMode, this);
}

void MainWindow::N15Click()
{
    RunPaletteWizard(PaletteWizardHostOfMain(), PaletteExchange::ImportMode, this);
}

}  // namespace pigmora
