/*
 * Runs the contrast window: Panel1 holds the foreground and Panel2 the background, and Recompute
 * turns that pair into a verdict, a WCAG 2.2 ratio with its grades, an APCA reading, eight
 * deficiency previews and two match lists. A click in a match list puts that colour on the
 * opposite panel and recomputes. ContrastForm points at the live window from the end of the
 * constructor until its destructor.
 */
#include "app/tools/ContrastTool.h"

#include <QLabel>

#include "app/platform/Language.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/toolhost/ToolHost.h"
#include "core/swatch/SwatchItem.h"
#include "core/tools/Blending.h"
#include "core/tools/BlindSimulation.h"
#include "core/tools/ApcaContrast.h"
#include "core/tools/Contrast.h"
#include "ui_ContrastTool.h"

namespace pigmora {

// Set as the constructor's last step. The destructor clears it only while it still points at the
// window being destroyed.
ContrastTool* ContrastForm = nullptr;

namespace {

// The deficiency previews' captions, by type 1..8; %1 is the percentage.
const char* const kBlindCaptions[] = {
    QT_TRANSLATE_NOOP("pigmora::ContrastTool", "紅色盲對比度：%1 %"),
    QT_TRANSLATE_NOOP("pigmora::ContrastTool", "綠色盲對比度：%1 %"),
    QT_TRANSLATE_NOOP("pigmora::ContrastTool", "藍色盲對比度：%1 %"),
    QT_TRANSLATE_NOOP("pigmora::ContrastTool", "紅色弱對比度：%1 %"),
    QT_TRANSLATE_NOOP("pigmora::ContrastTool", "綠色弱對比度：%1 %"),
    QT_TRANSLATE_NOOP("pigmora::ContrastTool", "藍色弱對比度：%1 %"),
    QT_TRANSLATE_NOOP("pigmora::ContrastTool", "典型全色盲對比度：%1 %"),
    QT_TRANSLATE_NOOP("pigmora::ContrastTool", "非典型全色盲對比度：%1 %"),
};

QString CssColor(ColorInt color)
{
    // QColor::name gives the #rrggbb form that Qt style sheets accept.
    return ToQColor(color).name();
}

// A bar filled with one colour, outlined in another, with text in a third.
void PaintBar(QFrame* bar, QLabel* text, ColorInt fill, ColorInt outline, ColorInt textColor)
{
    // The ID selector keeps the fill and border on the bar itself, so widgets inside it do not
    // pick them up.
    bar->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; }")
                           .arg(bar->objectName(), CssColor(fill), CssColor(outline)));
    // The transparent background lets the bar's fill show behind the text.
    text->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(CssColor(textColor)));
}

void SetTextColor(QLabel* label, ColorInt color)
{
    // Replaces the label's whole style sheet, so any earlier styling on it is dropped.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(CssColor(color)));
}

// The form was drawn for the Chinese captions; the English ones need more room.
void FitEnglishCaptions(Ui::ContrastTool& ui)
{
    ui.Label2->setGeometry(122, 12, 64, 14);
    ui.Panel2->move(188, 6);
    // The headings of the match lists take two lines.
    for (QLabel* heading : {ui.Label3, ui.Label4})
        heading->setGeometry(heading->x(), 15, heading->width(), 32);
    // The lists start at 48, just below the two-line headings, which end at 15 + 32 = 47.
    for (SwatchListWidget* list : {ui.ColorList1, ui.ColorList2})
        list->setGeometry(list->x(), 48, list->width(), 132);
    ui.SpeedButton2->resize(124, ui.SpeedButton2->height());
}

QString Passed(bool passed)
{
    return passed ? ContrastTool::tr("通過") : ContrastTool::tr("未達");
}

}  // namespace

ContrastTool::ContrastTool(ToolHost& host) : ToolWindow(host, true), ui_(std::make_unique<Ui::ContrastTool>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("ContrastForm"));
    if (platform::ActiveInterfaceLanguage() == InterfaceLanguage::English)
        FitEnglishCaptions(*ui_);
    for (ColorPanel* panel : {ui_->Panel1, ui_->Panel2})
        MakeColorPanel(panel);
    ui_->Panel1->SetColor(host.CurrentColor());
    ui_->Panel2->SetColor(host.TemporaryColor(1));
    SetButtonGlyphs(ui_->SpeedButton2, ui_->SpeedButton4);
    PrepareResultList(ui_->ColorList1, tr("按一下項目做為背景色"));
    PrepareResultList(ui_->ColorList2, tr("按一下項目做為前景色"));
    for (SwatchListWidget* list : {ui_->ColorList1, ui_->ColorList2})
        ReplaceListMenu(list, nullptr);
    PlaceWindow(true);

    // ColorList1 holds colours judged against the foreground, so its pick becomes the background.
    // ColorList2 does the reverse.
    connect(ui_->ColorList1, &SwatchListWidget::ListBoxClick, this,
            [this] { MatchClicked(ui_->ColorList1, ui_->Panel2); });
    connect(ui_->ColorList2, &SwatchListWidget::ListBoxClick, this,
            [this] { MatchClicked(ui_->ColorList2, ui_->Panel1); });
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &ContrastTool::SpeedButton2Click);
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &QWidget::close);
    ContrastForm = this;
}

ContrastTool::~ContrastTool()
{
    if (ContrastForm == this)
        ContrastForm = nullptr;
}

SwatchListWidget* ContrastTool::ColorList1() const
{
    return ui_->ColorList1;
}

SwatchListWidget* ContrastTool::ColorList2() const
{
    return ui_->ColorList2;
}

void ContrastTool::MatchClicked(SwatchListWidget* list, ColorPanel* target)
{
    const SwatchList& items = list->Items();
    // Nothing changes when there is no selection or when the selected item carries no colour.
    if (items.Selected() < 0)
        return;
    const std::optional<ColorInt> color = ColorOfItem(items.Item(items.Selected()));
    if (!color)
        return;
    target->SetColor(*color);
    Recompute();
}

void ContrastTool::Recompute()
{
    const ColorInt foreground = ui_->Panel1->Color();
    const ColorInt background = ui_->Panel2->Color();

    const ColorContrastResult contrast = ColorContrast(foreground, background);
    ui_->StaticText1->setText(QString::fromStdString(ContrastResultText(contrast)));
    SetTextColor(ui_->StaticText1, VerdictColor(GradeContrast(contrast)));
    // The bar is the background outlined in its inverse, so its edge stays visible against its own
    // fill, with sample text in the foreground.
    PaintBar(ui_->ShapeBack, ui_->LabelFront, background, InverseColor(background), foreground);

    const double ratio = WcagContrastRatio(foreground, background);
    const WcagGrades grades = GradeWcag(ratio);
    ui_->LabelWcag->setText(tr("WCAG 2.2 對比值：%1").arg(QString::fromStdString(FormatWcagRatio(ratio))));
    ui_->LabelWcagNormal->setText(tr("一般文字：AA %1　AAA %2").arg(Passed(grades.normalAA), Passed(grades.normalAAA)));
    ui_->LabelWcagLarge->setText(tr("大型文字：AA %1　AAA %2").arg(Passed(grades.largeAA), Passed(grades.largeAAA)));
    // APCA beside WCAG 2.2: the foreground is the text.
    ui_->LabelApca->setText(QString::fromStdString(ApcaResultText(ApcaContrast(foreground, background))));

    // Both colours pass through the same deficiency before they are judged, so each preview
    // measures the pair as that viewer would see it. Widgets are found by name, so the form needs
    // LabBlind, LabRatio, Shape and LabFront numbered 1 to 8; type 3 uses caption index 2 and
    // LabBlind3.
    for (int type = 1; type <= 8; ++type) {
        const ColorInt f = SimulateBlindColor(foreground, type);
        const ColorInt g = SimulateBlindColor(background, type);
        const ColorContrastResult seen = ColorContrast(f, g);
        auto* caption = findChild<QLabel*>(QStringLiteral("LabBlind%1").arg(type));
        caption->setText(
            tr(kBlindCaptions[type - 1]).arg(QString::fromStdString(FormatContrastPercent(seen.percent))));
        SetTextColor(caption, VerdictColor(GradeContrast(seen)));
        findChild<QLabel*>(QStringLiteral("LabRatio%1").arg(type))
            ->setText(QString::fromStdString(FormatWcagRatio(WcagContrastRatio(f, g))));
        PaintBar(findChild<QFrame*>(QStringLiteral("Shape%1").arg(type)),
                 findChild<QLabel*>(QStringLiteral("LabFront%1").arg(type)), g, 0, f);
    }

    // The matches: only while a set is open; otherwise both lists are emptied.
    ContrastMatches matches;
    // Default-constructed matches are empty, so with no set open the two SetItems calls clear both
    // lists instead of leaving old results.
    if (Host().IsSetOpen())
        matches = MatchContrast(foreground, background, Host().OpenSetItems());
    ui_->ColorList1->Items().SetItems(ColorItems(matches.withForeground));
    ui_->ColorList2->Items().SetItems(ColorItems(matches.withBackground));
}

void ContrastTool::SpeedButton2Click()
{
    SaveAndClose(ContrastSaveItems(ui_->Panel1->Color(), ui_->Panel2->Color()));
}

}  // namespace pigmora
