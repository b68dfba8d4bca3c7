#pragma once
// The contrast tool: judges text in a foreground colour on a background colour, for
// normal vision and under the eight colour-vision deficiencies, shows the WCAG 2.2
// contrast ratio, and lists the colours of the open swatch set that contrast well
// enough with either. The main window takes no input while it is open, except when
// lent to choose one of the two colours.

#include <memory>

#include "app/tools/ToolWindow.h"

namespace Ui {
class ContrastTool;
}

namespace pigmora {

class ContrastTool : public ToolWindow {
    Q_OBJECT

public:
    // The foreground starts as the host's current colour, the background as its
    // temporary colour 1.
    explicit ContrastTool(ToolHost& host);
    ~ContrastTool() override;

    SwatchListWidget* ColorList1() const;  // reach the standard against the foreground
    SwatchListWidget* ColorList2() const;  // reach the standard against the background

    void SpeedButton2Click();  // "存入色票"

protected:
    void Recompute() override;

private:
    // A match list's clicked colour goes to the other side's panel.
    void MatchClicked(SwatchListWidget* list, ColorPanel* target);

    std::unique_ptr<Ui::ContrastTool> ui_;
};

// The open contrast tool, or none.
extern ContrastTool* ContrastForm;

}  // namespace pigmora
