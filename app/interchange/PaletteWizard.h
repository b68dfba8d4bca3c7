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

    std::unique_ptr<Ui::PaletteWizard> ui_;
    ToolHost& host_;
    QSize designedSize_;
    int designedListHeight_ = 0;
};

// Runs the wizard modally over the host's window; it starts on its first page with
// an empty path.
void RunPaletteWizard(ToolHost& host, std::int16_t mode);

}  // namespace pigmora
