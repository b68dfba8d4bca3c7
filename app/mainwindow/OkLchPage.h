#pragma once
// The main window's OKLCH page: lightness, chroma and hue fields with track bars
// painted in OKLCH. The page keeps its own OKLCH values, so moving lightness keeps
// the hue and moving the hue keeps the lightness, even where the 8-bit colour that
// results could not tell them apart. A colour outside sRGB is gamut mapped before
// it is set, and a note says so; the bars mark the columns outside sRGB.

#include <optional>

#include <QImage>
#include <QWidget>

#include "core/color/ColorModels.h"
#include "core/mainwindow/OkLchBars.h"

class QLabel;
class QLineEdit;

namespace pigmora {

class ColorTrackBar;

class OkLchPage : public QWidget {
    Q_OBJECT

public:
    explicit OkLchPage(QWidget* parent = nullptr);

    // Takes a colour set elsewhere: the page's values follow it (a grey keeps the
    // hue the page had) and the note goes away.
    void ShowColor(const Rgb& rgb);
    // Repaints the bars' gradients for the page's values.
    void RepaintBars();

    const OkLch& Current() const { return current_; }
    ColorTrackBar* Bar(OkLchBar bar) const;
    QLineEdit* Field(OkLchBar bar) const;
    QLabel* GamutNote() const { return note_; }

    // The gradient of one bar for the values (columns outside sRGB hatched).
    static QImage PaintBar(OkLchBar kind, const OkLch& current);

    // The hatched columns' second colour.
    static constexpr QRgb kOutsideHatch = 0xFFA0A0A0;

signals:
    // The user changed a component; the colour is already inside sRGB.
    void ColorChosen(int red, int green, int blue);

private:
    struct Row {
        OkLchBar kind;
        QLineEdit* field;
        ColorTrackBar* bar;
        // The values the bar's gradient was painted for; a bar depends only on the
        // other two components, so it is repainted only when one of them changed.
        std::optional<OkLch> painted;
    };
    void BarMoved(OkLchBar kind, int position);
    void FieldEdited(OkLchBar kind);
    void SetComponent(OkLchBar kind, double value);
    void Apply(const QLineEdit* typedIn);
    void ShowValues(const QLineEdit* typedIn);
    QString FieldText(OkLchBar kind) const;

    OkLch current_;
    Row rows_[3];
    QLabel* note_;
    bool updating_ = false;
};

}  // namespace pigmora
