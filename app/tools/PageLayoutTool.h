#pragma once
// The page layout tool: a miniature web page whose parts take the current colour
// dragged from the main window, or a colour scheme computed from the current colour
// by scheme and tone; the colours in use can be stored in the open swatch set.

#include <QWidget>
#include <memory>

#include "core/color/ColorConversions.h"

class QLabel;

namespace Ui {
class PageLayoutTool;
}

namespace pigmora {

class ColorPanel;
class ToolHost;

class PageLayoutTool : public QWidget {
    Q_OBJECT

public:
    explicit PageLayoutTool(ToolHost& host);
    ~PageLayoutTool() override;

    // A panel colour dropped on a part: a shape takes it as fill, a label as text
    // colour; any of the three options recolours all three.
    void DropColor(QWidget* target, ColorInt color);
    void CheckBox1Click();
    // Recomputes the automatic scheme from the current colour (when "自動配色" is on).
    void ComputeScheme();
    void SpeedButton2Click();  // store the colours in use in the open set

    ColorInt FillOf(int shape) const;  // Shape1..Shape5
    ColorInt TextOf(int label) const;  // Label1..Label7

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ColorPanel* Shape(int number) const;
    QLabel* Label(int number) const;
    void SetText(int label, ColorInt color);
    void UpdateDragging();

    std::unique_ptr<Ui::PageLayoutTool> ui_;
    ToolHost& host_;
    int followKey_ = 0;
};

// The open page layout window, or none.
extern PageLayoutTool* PageMatchForm;

// The "版面配色工具" command: opens the window, or brings the open one forward.
void OpenPageLayoutTool(ToolHost& host);

}  // namespace pigmora
