/*
 * Builds the related-colours window from ToolWindow's shared helpers: one base-colour panel, three
 * result lists, density buttons and a combo box. A change of density or combo box, a dropped
 * colour or a base chosen from the menu each call Recompute, which refills all three lists from
 * the base colour. The save button stores the base and the three lists, then closes the window.
 */
#include "app/tools/RelatedColorsTool.h"

#include <QRadioButton>

#include "app/platform/Language.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/toolhost/ToolHost.h"
#include "core/tools/Blending.h"
#include "core/tools/RelatedColors.h"
#include "ui_RelatedColorsTool.h"

namespace pigmora {

// Set as the constructor's last step and cleared by the destructor; since the window deletes
// itself on close, it is null again once the tool closes.
RelatedColorsTool* RelatedForm = nullptr;

namespace {

// The density buttons were spaced for the Chinese captions; "Medium" needs more room.
void FitEnglishCaptions(Ui::RelatedColorsTool& ui)
{
    ui.RadioButton1->setGeometry(8, 18, 48, 20);
    ui.RadioButton2->setGeometry(58, 18, 68, 20);
    ui.RadioButton3->setGeometry(128, 18, 50, 20);
}

}  // namespace

RelatedColorsTool::RelatedColorsTool(ToolHost& host)
    : ToolWindow(host, false), ui_(std::make_unique<Ui::RelatedColorsTool>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("RelatedForm"));
    if (platform::ActiveInterfaceLanguage() == InterfaceLanguage::English)
        FitEnglishCaptions(*ui_);
    MakeColorPanel(ui_->Panel1);
    ui_->Panel1->SetColor(host.CurrentColor());
    SetButtonGlyphs(ui_->SpeedButton2, ui_->SpeedButton1);
    const std::vector<SwatchListWidget*> lists{ui_->ColorList1, ui_->ColorList2, ui_->ColorList3};
    PrepareResultList(ui_->ColorList1, tr("類似色相"));
    PrepareResultList(ui_->ColorList2, tr("對比色相"));
    PrepareResultList(ui_->ColorList3, tr("相同色相"));
    BuildResultMenu(lists, {{"N6", tr("選取項目做為基準色"), ui_->Panel1}});
    PlaceWindow(false);

    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &RelatedColorsTool::SpeedButton2Click);
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &QWidget::close);
    for (QRadioButton* button : {ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3})
        connect(button, &QRadioButton::clicked, this, &RelatedColorsTool::Recompute);
    connect(ui_->ComboBox1, &QComboBox::currentIndexChanged, this, &RelatedColorsTool::Recompute);
    RelatedForm = this;
}

RelatedColorsTool::~RelatedColorsTool()
{
    // Cleared only while it still points here, so destroying an older window never clears a newer
    // one's pointer.
    if (RelatedForm == this)
        RelatedForm = nullptr;
}

SwatchListWidget* RelatedColorsTool::ColorList1() const
{
    return ui_->ColorList1;
}

SwatchListWidget* RelatedColorsTool::ColorList2() const
{
    return ui_->ColorList2;
}

SwatchListWidget* RelatedColorsTool::ColorList3() const
{
    return ui_->ColorList3;
}

int RelatedColorsTool::DensityStep() const
{
    // Looks up RadioButton1 to RadioButton3 by object name and returns the Tag of the first
    // checked one; with none checked or none found, it falls back to kCoarseDensity.
    for (int n = 1; n <= 3; ++n) {
        const auto* button = findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n));
        if (button && button->isChecked())
            return button->property("Tag").toInt();
    }
    return kCoarseDensity;
}

void RelatedColorsTool::Recompute()
{
    // currentIndex() is -1 when the combo box has no current item; the clamp passes 0 instead.
    const RelatedFamilies families =
        BuildRelatedColors(ui_->Panel1->Color(), DensityStep(), std::max(ui_->ComboBox1->currentIndex(), 0));
    ui_->ColorList1->Items().SetItems(ColorItems(families.similar));
    ui_->ColorList2->Items().SetItems(ColorItems(families.contrasting));
    ui_->ColorList3->Items().SetItems(ColorItems(families.sameHue));
}

void RelatedColorsTool::SpeedButton2Click()
{
    // Passes the base colour and the current items of all three lists; SaveAndClose keeps the
    // window open when storing fails.
    SaveAndClose(RelatedSaveItems(ui_->Panel1->Color(), ui_->ColorList1->Items().Items(),
                                  ui_->ColorList2->Items().Items(), ui_->ColorList3->Items().Items()));
}

}  // namespace pigmora
