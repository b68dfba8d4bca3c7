#pragma once
// Asks for a swatch set name, for a new set or for renaming the open one. The
// results are read after the dialog ends: NewName, Cancelled and Overwrite.

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

class QLineEdit;

namespace Ui {
class SetNameDialog;
}

namespace pigmora {

class SetNameDialog : public QDialog {
    Q_OBJECT

public:
    // colorsPath: the folder the set lives in; colorsName: the open set's name
    // (code page 950), which renaming to itself leaves alone.
    SetNameDialog(std::filesystem::path colorsPath, std::string colorsName, QWidget* parent = nullptr);
    ~SetNameDialog() override;

    // Turns the dialog into the rename dialog with the current name filled in.
    void SetRename(const QString& currentName);
    QLineEdit* Edit1() const;

    std::string NewName;  // code page 950
    bool Cancelled = true;
    bool Overwrite = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button1Click();
    bool IsRename() const { return renaming_; }

    std::unique_ptr<Ui::SetNameDialog> ui_;
    std::filesystem::path colorsPath_;
    std::string colorsName_;
    bool renaming_ = false;
};

// Runs the dialog (through the dialog seam) and returns it for its results;
// renameFrom: the shown name of the set to rename, or null for a new set.
std::unique_ptr<SetNameDialog> RunSetNameDialog(const std::filesystem::path& colorsPath,
                                                const std::string& colorsName, const QString* renameFrom,
                                                QWidget* parent);

}  // namespace pigmora
