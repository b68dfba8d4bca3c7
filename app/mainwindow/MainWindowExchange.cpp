// The main window's side of the import/export wizard: the menu commands and the
// step-by-step access to the open set through which the wizard fills it.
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

std::string MainWindow::OpenSetName() const
{
    return ColorsName;
}

void MainWindow::HoldOpenSet(bool held)
{
    SwatchListWidget* list = ui_->ColorList1;
    // What arrives while the set is held is one step of its undo history.
    if (held) {
        list->Items().BeginEditGroup();
    } else {
        list->Items().EndEditGroup();
        UpdateUndoCommands();
    }
    list->Items().AutoSave = !held;
    list->Items().BlocksEnabled = !held;
    if (!held && list->GetStyle() == 4)
        list->PaintBlocks();
}

void MainWindow::AppendToOpenSet(const std::vector<std::string>& items)
{
    ui_->ColorList1->Items().AppendItems(items);
}

void MainWindow::SaveOpenSet()
{
    // The file of the set shown, never a name that failed to open.
    ui_->ColorList1->SaveItems(OpenSetPath());
}

void MainWindow::N14Click()
{
    if (!IsSetOpen()) {
        AppMessageBox(tr("尚未選擇色票"), QString(), MB_OK | MB_ICONERROR);
        return;
    }
    RunPaletteWizard(*this, PaletteExchange::ExportMode);
}

void MainWindow::N15Click()
{
    RunPaletteWizard(*this, PaletteExchange::ImportMode);
}

}  // namespace pigmora
