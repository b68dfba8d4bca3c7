#pragma once
// The import/export wizard: the format with a short explanation, the file path,
// and (import only) whether the colours go into a new set or the open one. The
// exchange object does the writing and reading; the wizard reaches the main
// window's set only through the callbacks it is given.

#include <QDialog>
#include <functional>
#include <memory>

#include "core/interchange/TPaletteExchange.h"

namespace Ui {
class TExImPortForm;
}

namespace pigmora {

struct ExImPortHost {
    ExchangeHost exchange;
    // Switches the open list's AutoSave and BlocksEnabled off (true) or back on
    // with a repaint of the block view (false).
    std::function<void(bool paused)> PauseList;
    // Writes the open list to its set file.
    std::function<void()> SaveOpenSet;
};

class TExImPortForm : public QDialog {
    Q_OBJECT

public:
    // mode: TPaletteExchange::ExportMode or ImportMode.
    TExImPortForm(ExImPortHost host, std::int16_t mode, QWidget* parent = nullptr);
    ~TExImPortForm() override;

    TPaletteExchange PaletteExchange;

    void FormShow();
    void ListBox1Click();
    void SpeedButton1Click();  // browse
    void Button1Click();       // back
    void Button2Click();       // next / finish
    void Button3Click();       // cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool Exporting() const { return PaletteExchange.Mode == TPaletteExchange::ExportMode; }
    QString SelectedFormat() const;
    QString PathWithFormatExtension(const QString& path) const;
    void FinishExport();
    void FinishImport();
    void TellNotes();

    std::unique_ptr<Ui::TExImPortForm> ui_;
    ExImPortHost host_;
};

// Runs the wizard modally; it starts on its first page with an empty path.
void RunExImPortWizard(ExImPortHost host, std::int16_t mode, QWidget* parent);

}  // namespace pigmora
