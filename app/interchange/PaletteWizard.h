#pragma once
// The import/export wizard: the format with a short explanation, the file path,
// and (import only) whether the colours go into a new set or the open one. The
// exchange object does the writing and reading; the wizard reaches the open set
// only through the tool host it is given.

#include <QDialog>
#include <memory>

#include "core/interchange/PaletteExchange.h"

namespace Ui {
class PaletteWizard;
}

namespace pigmora {

class ToolHost;

class PaletteWizard : public QDialog {
    Q_OBJECT

public:
    // mode: PaletteExchange::ExportMode or ImportMode.
    PaletteWizard(ToolHost& host, std::int16_t mode, QWidget* parent = nullptr);
    ~PaletteWizard() override;

    PaletteExchange Exchange;
    // Import of a file already chosen (dropped on the main window): the wizard opens
    // on its import options with the file's format and path filled in.
    void PresetImportFile(const QString& path) { presetFile_ = path; }

    void FormShow();
    void ListBox1Click();
    void SpeedButton1Click();  // browse
    void Button1Click();       // back
    void Button2Click();       // next / finish
    void Button3Click();       // cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool Exporting() const { return Exchange.Mode == PaletteExchange::ExportMode; }
    QString SelectedFormat() const;
    QString PathWithFormatExtension(const QString& path) const;
    void FinishExport();
    void FinishImport();
    void TellNotes();
    void FitFormatList();
    void ApplyPresetFile();

    std::unique_ptr<Ui::PaletteWizard> ui_;
    ToolHost& host_;
    QSize designedSize_;
    int designedListHeight_ = 0;
    QString presetFile_;
};

// Runs the wizard modally over the host's window; it starts on its first page with
// an empty path.
void RunPaletteWizard(ToolHost& host, std::int16_t mode);
// Runs the import wizard for the file, on its import options page: the user still
// chooses a new or the open set and confirms, as after browsing for the file.
void RunPaletteImport(ToolHost& host, const QString& path);

}  // namespace pigmora
