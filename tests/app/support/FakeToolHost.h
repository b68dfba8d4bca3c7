#pragma once
// A stand-in for the main window as the windows it opens see it: a plain window,
// a current colour, two temporary colours, a history, an open set held in memory
// and config.ini in a temporary folder. It records what the window asked of it.

#include <QTemporaryDir>
#include <QWidget>
#include <QPointer>
#include <string>
#include <vector>

#include "app/toolhost/ToolHost.h"
#include "app/widgets/ColorPanel.h"
#include "core/capture/ColorHistory.h"

namespace pigmora::testing {

class FakeToolHost : public ToolHost {
public:
    FakeToolHost();

    QWidget* HostWindow() override { return &window_; }
    void ShowHostWindow() override { ++shows; }
    ColorInt CurrentColor() const override { return current; }
    void SetCurrentColor(ColorInt color, bool recordInHistory) override;
    ColorInt TemporaryColor(int which) const override { return which == 2 ? temporary2 : temporary1; }
    ColorHistory& CurrentColorHistory() override { return history; }
    bool IsSetOpen() const override { return setOpen; }
    const std::vector<std::string>& OpenSetItems() const override { return openSet; }
    bool StoreInOpenSet(const std::vector<std::string>& items, bool pauseBlocks = true) override;
    bool AddColorToOpenSet(ColorInt color) override;
    bool NewSet() override;
    std::filesystem::path OpenSetPath() const override;
    std::string OpenSetName() const override { return setName; }
    void HoldOpenSet(bool held) override;
    void AppendToOpenSet(const std::vector<std::string>& items) override;
    void SaveOpenSet() override { ++stores; }
    void EnterSelectMode(QWidget* tool, ColorPanel* target) override;
    void ToolClosed() override { ++toolsClosed; }
    std::filesystem::path ConfigPath() const override;
    void SetCurrentColorDraggable(bool on) override { draggable = on; }

    bool InSelectMode() const { return selectTool && selectTarget; }
    // The main window's "確定 (Enter)" with this current colour, or "取消 (Esc)":
    // the panel takes the colour when confirmed, the tool is shown again.
    void Confirm(ColorInt color);
    void Cancel();

    ColorInt current = 0;
    ColorInt temporary1 = 0;
    ColorInt temporary2 = 0xFFFFFF;
    ColorHistory history;
    bool setOpen = true;
    // When no set is open, what the new-set dialog answers: true opens an empty set.
    bool newSetAccepted = true;
    std::vector<std::string> openSet;
    std::string setName = "open";
    int newSetDialogs = 0;
    int stores = 0;  // writes of the set file by StoreInOpenSet and SaveOpenSet
    bool held = false;
    // Appends that came while the set was not held, which would each write the file.
    int unheldAppends = 0;
    int shows = 0;
    int toolsClosed = 0;
    int unrecordedColors = 0;
    bool draggable = false;  // the current colour panel can be dragged
    QPointer<QWidget> selectTool;
    QPointer<ColorPanel> selectTarget;

private:
    bool EnsureSetOpen();
    void Return();

    QWidget window_;
    QTemporaryDir folder_;
};

}  // namespace pigmora::testing
