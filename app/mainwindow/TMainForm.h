#pragma once
// The main window: owns the current colour and hosts the editors, the swatch area
// and the menus. Other windows reach it through the global MainForm.

#include <QMainWindow>
#include <filesystem>

namespace pigmora {

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // appPath is the folder that holds config.ini and colors/ (the program's own
    // folder in real use, a temporary folder in tests).
    explicit TMainForm(std::filesystem::path appPath, QWidget* parent = nullptr);
    ~TMainForm() override;

    const std::filesystem::path& AppPath() const { return appPath_; }

private:
    std::filesystem::path appPath_;
};

// The one main window, set while it exists.
extern TMainForm* MainForm;

}  // namespace pigmora
