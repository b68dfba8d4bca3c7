#pragma once
// The related-colours tool: colours of neighbouring hues, of contrasting hues and of
// the same hue, derived from one base colour, saved into the open swatch set as one
// labelled block. The main window takes no input while it is open, except when lent
// to choose the base colour.

#include <memory>

#include "app/tools/ToolForm.h"

namespace Ui {
class TRelatedForm;
}

namespace pigmora {

class TRelatedForm : public ToolForm {
    Q_OBJECT

public:
    // The base colour starts as the host's current colour.
    explicit TRelatedForm(ToolHost& host);
    ~TRelatedForm() override;

    TColorList* ColorList1() const;  // similar hues
    TColorList* ColorList2() const;  // contrasting hues
    TColorList* ColorList3() const;  // same hue
    // The tag of the first checked density button.
    int DensityStep() const;

    void SpeedButton2Click();  // "確定存入色票"

protected:
    void Recompute() override;

private:
    std::unique_ptr<Ui::TRelatedForm> ui_;
};

// The open related-colours tool, or none.
extern TRelatedForm* RelatedForm;

}  // namespace pigmora
