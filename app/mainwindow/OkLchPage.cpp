/*
 * Builds the OKLCH tab: three rows of text field and track bar for lightness, chroma and hue, all
 * editing one OkLch value, current_. ShowColor sets current_ from an RGB colour and only
 * redisplays it. A bar move or a typed value changes one component and clamps it. The colour is
 * then mapped into sRGB, a note shows when chroma had to drop, and ColorChosen is emitted.
 * ShowValues raises updating_ while it sets the bars, and RepaintBars redraws a bar's gradient
 * only when one of the other two components has changed.
 */
#include "app/mainwindow/OkLchPage.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <QDoubleValidator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "app/mainwindow/ColorTrackBar.h"
#include "core/color/CssColorWriter.h"
#include "core/color/GamutMapping.h"

namespace pigmora {

namespace {

// Row i of kRows fills rows_[i], and Bar and Field index rows_ by the OkLchBar value. So the rows
// must stay in the enum's order: Lightness, Chroma, Hue.
struct RowLayout {
    OkLchBar kind;
    const char* caption;
    const char* fieldName;
    const char* barName;
    double top;  // the field's maximum
    int decimals;
};

// The captions are in OkLchPage::tr's context, with the page's other texts.
constexpr RowLayout kRows[] = {
    {OkLchBar::Lightness, QT_TRANSLATE_NOOP("pigmora::OkLchPage", "亮度 L (%)"), "EditOkL", "ColorBarOkL", 100,
     2},
    {OkLchBar::Chroma, QT_TRANSLATE_NOOP("pigmora::OkLchPage", "彩度 C"), "EditOkC", "ColorBarOkC",
     kOkLchMaxChroma, 4},
    {OkLchBar::Hue, QT_TRANSLATE_NOOP("pigmora::OkLchPage", "色相 H (度)"), "EditOkH", "ColorBarOkH", 360, 2},
};

double Component(OkLchBar kind, const OkLch& lch)
{
    switch (kind) {
    case OkLchBar::Lightness: return lch.l;
    case OkLchBar::Chroma: return lch.c;
    // Hue breaks out so that every path returns, with h returned after the switch.
    case OkLchBar::Hue: break;
    }
    return lch.h;
}

// Lightness is shown as a percentage, like oklch() writes it.
double ShownValue(OkLchBar kind, const OkLch& lch)
{
    // Example: l 0.5 is shown as 50.
    return kind == OkLchBar::Lightness ? lch.l * 100 : Component(kind, lch);
}

}  // namespace

OkLchPage::OkLchPage(QWidget* parent)
    : QWidget(parent)
    , note_(new QLabel(this))
{
    setObjectName(QStringLiteral("TabSheetOkLch"));
    for (int i = 0; i < 3; ++i) {
        const RowLayout& layout = kRows[i];
        // Rows are 44 pixels apart: y is 6, 50 and 94.
        const int y = 6 + 44 * i;
        auto* label = new QLabel(tr(layout.caption), this);
        label->setGeometry(4, y, 100, 14);
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(layout.fieldName));
        field->setGeometry(4, y + 15, 52, 21);
        auto* validator = new QDoubleValidator(0, layout.top, layout.decimals, field);
        validator->setNotation(QDoubleValidator::StandardNotation);
        // The C locale fixes '.' as the decimal point, matching the QLocale::c() parsing in
        // FieldEdited.
        validator->setLocale(QLocale::c());
        field->setValidator(validator);
        auto* bar = new ColorTrackBar(this);
        bar->setObjectName(QString::fromLatin1(layout.barName));
        bar->move(60, y + 15);
        rows_[i] = {layout.kind, field, bar, std::nullopt};
        const OkLchBar kind = layout.kind;
        // kind is captured by value, so each row's bar and field report their own component.
        connect(bar, &ColorTrackBar::PositionReported, this, [this, kind](int position) { BarMoved(kind, position); });
        connect(field, &QLineEdit::textEdited, this, [this, kind] { FieldEdited(kind); });
    }
    note_->setObjectName(QStringLiteral("LabelOkLchGamut"));
    note_->setGeometry(4, 138, 325, 18);
    note_->setStyleSheet(QStringLiteral("color: #B00000"));
    note_->hide();
    // Fills the fields and paints all three bars from the initial current_.
    ShowValues(nullptr);
}

// Indexes rows_ by the enum value, relying on kRows' order.
ColorTrackBar* OkLchPage::Bar(OkLchBar bar) const { return rows_[static_cast<int>(bar)].bar; }

QLineEdit* OkLchPage::Field(OkLchBar bar) const { return rows_[static_cast<int>(bar)].field; }

void OkLchPage::ShowColor(const Rgb& rgb)
{
    const OkLch lch = ToOkLch(OkLabFromRgb8(rgb.red, rgb.green, rgb.blue));
    // A grey has no hue of its own: keep the page's, so that adding chroma again
    // comes back where it was.
    const bool grey = lch.c < 1e-4;
    // Example: a pure grey gives c near 0, so c becomes 0 and h keeps its old value. No colour is
    // emitted here.
    current_ = {lch.l, grey ? 0 : lch.c, grey ? current_.h : lch.h};
    note_->hide();
    ShowValues(nullptr);
}

void OkLchPage::BarMoved(OkLchBar kind, int position)
{
    // Positions set by ShowValues are not taken as user moves.
    if (updating_)
        return;
    SetComponent(kind, OkLchBarValue(kind, position));
    Apply(nullptr);
}

void OkLchPage::FieldEdited(OkLchBar kind)
{
    QLineEdit* field = Field(kind);
    bool ok = false;
    // Parsed as the validator reads it. Partial text fails and leaves current_ as it was.
    const double value = QLocale::c().toDouble(field->text(), &ok);
    if (!ok)
        return;  // half typed ("", "0."): wait for more
    // Lightness is typed as a percentage: 50 becomes 0.5.
    SetComponent(kind, kind == OkLchBar::Lightness ? value / 100 : value);
    Apply(field);
}

void OkLchPage::SetComponent(OkLchBar kind, double value)
{
    switch (kind) {
    // Out-of-range values are clamped rather than refused: lightness to 0..1, chroma to
    // 0..kOkLchMaxChroma. Hue goes through NormalizeHue.
    case OkLchBar::Lightness: current_.l = std::clamp(value, 0.0, 1.0); break;
    case OkLchBar::Chroma: current_.c = std::clamp(value, 0.0, kOkLchMaxChroma); break;
    case OkLchBar::Hue: current_.h = NormalizeHue(value); break;
    }
}

void OkLchPage::Apply(const QLineEdit* typedIn)
{
    // current_ keeps the unmapped value, so the fields and bars still show what was asked. Only
    // the emitted colour is mapped.
    const GamutMapped mapped = GamutMapToSrgb(current_);
    note_->setText(tr("此顏色超出 sRGB 色域，已降低彩度對應到色域內"));
    note_->setVisible(mapped.adjusted);
    ShowValues(typedIn);
    const Rgb rgb = ToRgb8(mapped.color);
    emit ColorChosen(rgb.red, rgb.green, rgb.blue);
}

QString OkLchPage::FieldText(OkLchBar kind) const
{
    return QString::fromStdString(ShortDecimal(ShownValue(kind, current_), kRows[static_cast<int>(kind)].decimals));
}

void OkLchPage::ShowValues(const QLineEdit* typedIn)
{
    // While set, any position the bars report as they are moved here is dropped by BarMoved.
    updating_ = true;
    for (const Row& row : rows_) {
        // The field being typed in keeps what the user wrote.
        if (row.field != typedIn)
            row.field->setText(FieldText(row.kind));
        row.bar->SetPosition(OkLchBarPosition(row.kind, Component(row.kind, current_)));
    }
    updating_ = false;
    RepaintBars();
}

QImage OkLchPage::PaintBar(OkLchBar kind, const OkLch& current)
{
    constexpr int kHeight = 15;
    constexpr std::size_t kWidth = kOkLchBarWidth;
    QImage image(kOkLchBarWidth, kHeight, QImage::Format_RGB32);
    const std::array<OkLchColumn, kWidth> columns = OkLchBarColumns(kind, current);
    std::array<QRgb, kWidth> colors{};
    // Each mask is all ones or zero, so it can select bits without a branch.
    std::array<QRgb, kWidth> outside{};  // all ones where the column leaves sRGB
    for (std::size_t x = 0; x < kWidth; ++x) {
        colors[x] = qRgb(columns[x].rgb.red, columns[x].rgb.green, columns[x].rgb.blue);
        outside[x] = columns[x].outside ? ~QRgb{0} : 0;
    }
    // Outside sRGB: diagonal hatching over the clipped colour, two pixels in every
    // six, one column further left on each row. Six rows are worked out (without a
    // branch per pixel) and copied down.
    constexpr int kHatchPeriod = 6;
    // Computed once. The extra kHatchPeriod entries keep hatch.data() + y in bounds for every x of
    // rows 0 to 5.
    static const std::array<QRgb, kWidth + kHatchPeriod> hatch = [] {
        std::array<QRgb, kWidth + kHatchPeriod> stripes{};
        for (std::size_t x = 0; x < stripes.size(); ++x)
            stripes[x] = x % kHatchPeriod < 2 ? ~QRgb{0} : 0;
        return stripes;
    }();
    const bool anyOutside = std::any_of(outside.begin(), outside.end(), [](QRgb mask) { return mask != 0; });
    // With no column outside sRGB, one row is worked out and copied to every other row.
    const int worked = anyOutside ? kHatchPeriod : 1;
    for (int y = 0; y < worked; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* stripes = hatch.data() + y;
        for (std::size_t x = 0; x < kWidth; ++x) {
            const QRgb mask = stripes[x] & outside[x];
            // The hatch colour goes where the mask is set, the column's colour elsewhere. Row y
            // reads hatch[x + y], so row 0 hatches x 0, 1, 6, 7… and row 1 hatches x 0, 5, 6, 11….
            row[x] = (colors[x] & ~mask) | (kOutsideHatch & mask);
        }
    }
    for (int y = worked; y < kHeight; ++y)
        std::memcpy(image.scanLine(y), image.constScanLine(y - worked), sizeof(QRgb) * kWidth);
    return image;
}

void OkLchPage::RepaintBars()
{
    for (Row& row : rows_) {
        // A bar's gradient depends only on the other two components, so a change in its own
        // component, the one it is moved along, needs no repaint. A row never painted has painted
        // empty and is always drawn.
        if (row.painted) {
            const OkLch& was = *row.painted;
            const bool same = (row.kind == OkLchBar::Lightness || was.l == current_.l) &&
                              (row.kind == OkLchBar::Chroma || was.c == current_.c) &&
                              (row.kind == OkLchBar::Hue || was.h == current_.h);
            if (same)
                continue;
        }
        row.bar->SetGradient(PaintBar(row.kind, current_));
        row.painted = current_;
    }
}

}  // namespace pigmora
