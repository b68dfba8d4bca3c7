#pragma once
// The related-colours tool: colours of neighbouring hues, of contrasting hues and of
// the same hue, derived from one base colour, saved into the open swatch set as one
// labelled block. The main window takes no input while it is open, except when lent
// to choose the base colour.

#include <memory>

#include "app/tools/ToolWindow.h"

namespace Ui {
class RelatedColorsTool;
}

namespace pigmora {

class RelatedColorsTool : public ToolWindow {
    Q_OBJECT

public:
    // The base colour starts as the host's current colour.
    explicit RelatedColorsTool(ToolHost& host);
    ~RelatedColorsTool() override;

    SwatchListWidget* ColorList1() const;  // similar hues
    SwatchListWidget* ColorList2() const;  // contrasting hues
    SwatchListWidget* ColorList3() const;  // same hue
    // The tag of the first checked density button.
    int DensityStep() const;

    void SpeedButton2Click();  // "確定存入色票"

protected:
    void Recompute() override;

private:
    std::unique_ptr<Ui::RelatedColorsTool> ui_;
};

// The open related-colours tool, or none.
extern RelatedColorsTool* RelatedForm;

}  // namespace pigmora
