/*
 * Runs the blending tool's window: three colour panels (a base colour and two blend colours), a
 * step-count box, and two result lists that Recompute rebuilds from BuildBlendLists whenever a
 * colour, a check box or a typed count changes. The save button normalises the count first, then
 * hands both lists to SaveAndClose. From the end of construction until its destructor, the global
 * GraduallyForm points at this tool.
 */
#include "app/tools/BlendingTool.h"

#include <QLineEdit>

#include "app/resources/ImageList.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/toolhost/ToolHost.h"
#include "core/swatch/SwatchItem.h"
#include "core/tools/Blending.h"
#include "ui_BlendingTool.h"

namespace pigmora {

// It is set last in the constructor and cleared only by the same tool's destructor, so tearing
// down an older tool never unsets a newer one.
BlendingTool* GraduallyForm = nullptr;

namespace {

void SwapColors(ColorPanel* a, ColorPanel* b)
{
    const ColorInt color = a->Color();
    a->SetColor(b->Color());
    b->SetColor(color);
}

}  // namespace

BlendingTool::BlendingTool(ToolHost& host)
    : ToolWindow(host, false), ui_(std::make_unique<Ui::BlendingTool>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("GraduallyForm"));
    // Setting the text before the connect calls below keeps this first value from triggering
    // ComboBox1Change.
    ui_->ComboBox1->setCurrentText(QStringLiteral("10"));
    for (ColorPanel* panel : {ui_->Panel1, ui_->Panel2, ui_->Panel3})
        MakeColorPanel(panel);
    ui_->Panel1->SetColor(host.CurrentColor());
    ui_->Panel2->SetColor(host.TemporaryColor(1));
    ui_->Panel3->SetColor(host.TemporaryColor(2));
    for (QToolButton* swap : {ui_->SpeedButton1, ui_->SpeedButton3})
        swap->setIcon(ButtonGlyph(QStringLiteral("swap")));
    SetButtonGlyphs(ui_->SpeedButton2, ui_->SpeedButton4);
    PrepareResultList(ui_->ColorList1, tr("混色結果一"));
    PrepareResultList(ui_->ColorList2, tr("混色結果二"));
    BuildResultMenu({ui_->ColorList1, ui_->ColorList2}, {{"N6", tr("選取項目做為基準色"), ui_->Panel1},
                                                         {"N7", tr("選取項目做為混色一"), ui_->Panel2},
                                                         {"N8", tr("選取項目做為混色二"), ui_->Panel3}});
    PlaceWindow(true);

    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &BlendingTool::SpeedButton1Click);
    connect(ui_->SpeedButton3, &QToolButton::clicked, this, &BlendingTool::SpeedButton3Click);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &BlendingTool::SpeedButton2Click);
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &QWidget::close);
    connect(ui_->ComboBox1, &QComboBox::currentTextChanged, this, &BlendingTool::ComboBox1Change);
    connect(ui_->ComboBox1->lineEdit(), &QLineEdit::editingFinished, this, &BlendingTool::NormalizeSteps);
    for (QCheckBox* box : {ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBoxOkLab})
        connect(box, &QCheckBox::toggled, this, &BlendingTool::Recompute);
    GraduallyForm = this;
}

BlendingTool::~BlendingTool()
{
    if (GraduallyForm == this)
        GraduallyForm = nullptr;
}

SwatchListWidget* BlendingTool::ColorList1() const
{
    return ui_->ColorList1;
}

SwatchListWidget* BlendingTool::ColorList2() const
{
    return ui_->ColorList2;
}

int BlendingTool::Steps() const
{
    return NormalizeStepCount(ui_->ComboBox1->currentText().toStdString());
}

void BlendingTool::ComboBox1Change()
{
    // Rewriting the text while it is typed would turn "10", two Backspaces and 5
    // into "15": the lists follow a typed number, and the text is made normal only
    // when the box is left or the count is used.
    const std::string typed = ui_->ComboBox1->currentText().trimmed().toStdString();
    // Text that is not all digits after trimming leaves the lists as they are until the box is
    // left.
    if (IsDigits(typed))
        Recompute();
}

void BlendingTool::NormalizeSteps()
{
    // setCurrentText emits currentTextChanged, so ComboBox1Change may rebuild once before the
    // Recompute below; the comparison skips that when the text is already normal.
    const QString normal = QString::number(Steps());
    if (ui_->ComboBox1->currentText() != normal)
        ui_->ComboBox1->setCurrentText(normal);
    Recompute();
}

void BlendingTool::SpeedButton1Click()
{
    SwapColors(ui_->Panel1, ui_->Panel2);
    Recompute();
}

void BlendingTool::SpeedButton3Click()
{
    SwapColors(ui_->Panel1, ui_->Panel3);
    Recompute();
}

void BlendingTool::Recompute()
{
    // Both lists are rebuilt in full from the panels' current colours, blended in OkLab or RGB
    // according to the check box.
    const BlendLists lists = BuildBlendLists(ui_->Panel1->Color(), ui_->Panel2->Color(), ui_->Panel3->Color(),
                                             Steps(), ui_->CheckBox2->isChecked(), ui_->CheckBox1->isChecked(),
                                             ui_->CheckBoxOkLab->isChecked() ? BlendSpace::OkLab : BlendSpace::Rgb);
    ui_->ColorList1->Items().SetItems(ColorItems(lists.first));
    ui_->ColorList2->Items().SetItems(ColorItems(lists.second));
}

void BlendingTool::SpeedButton2Click()
{
    // Normalising first makes the saved lists match the count that the box shows.
    NormalizeSteps();
    SaveAndClose(BlendSaveItems(ui_->ColorList1->Items().Items(), ui_->ColorList2->Items().Items(),
                                ui_->CheckBox1->isChecked()));
}

}  // namespace pigmora
