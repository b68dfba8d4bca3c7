#pragma once
// The blending tool: lists the colours stepping from a base colour towards one or two
// blend colours and saves them into the open swatch set. The main window takes no
// input while it is open, except when lent to choose one of the three colours.

#include <memory>

#include "app/tools/ToolWindow.h"

namespace Ui {
class BlendingTool;
}

namespace pigmora {

class BlendingTool : public ToolWindow {
    Q_OBJECT

public:
    // The base colour starts as the host's current colour, the blend colours as its
    // temporary colours.
    explicit BlendingTool(ToolHost& host);
    ~BlendingTool() override;

    SwatchListWidget* ColorList1() const;
    SwatchListWidget* ColorList2() const;
    // The step count the box's text stands for.
    int Steps() const;

    void ComboBox1Change();    // rebuilds while a count is typed; an empty box waits
    void NormalizeSteps();     // writes the count back as the box should show it, then rebuilds
    void SpeedButton1Click();  // swap base and blend colour 1
    void SpeedButton3Click();  // swap base and blend colour 2
    void SpeedButton2Click();  // "確定存入色票"

protected:
    void Recompute() override;

private:
    std::unique_ptr<Ui::BlendingTool> ui_;
};

// The open blending tool, or none.
extern BlendingTool* GraduallyForm;

}  // namespace pigmora
