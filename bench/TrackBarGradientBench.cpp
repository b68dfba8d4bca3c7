// Microseconds to paint the three HSB-page bars (hue, saturation, brightness) for one
// colour change, as the main window does on every change.
#include <benchmark/benchmark.h>

#include "app/mainwindow/ColorTrackBar.h"
#include "app/mainwindow/OkLchPage.h"
#include "core/mainwindow/TrackBarGradients.h"

namespace {

using namespace pigmora;

void BM_PaintHsbBars(benchmark::State& state)
{
    RgbHsbColor color;
    color.SetHSB(200, 70, 80);
    const GradientBar bars[] = {GradientBar::Hue, GradientBar::Saturation, GradientBar::Brightness};
    for (auto _ : state) {
        for (GradientBar bar : bars) {
            QImage image = ColorTrackBar::PaintGradient(GradientBarWidth(bar), [&](int x) {
                return GradientColumnColor(bar, x, color, false);
            });
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(BM_PaintHsbBars)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

using namespace pigmora;

// The OKLCH page's three bars for one colour change; compare with BM_PaintHsbBars
// of the same run.
void BM_PaintOkLchBars(benchmark::State& state)
{
    const OkLch color = ToOkLch(OkLabFromRgb8(40, 110, 180));
    for (auto _ : state) {
        for (OkLchBar bar : {OkLchBar::Lightness, OkLchBar::Chroma, OkLchBar::Hue}) {
            QImage image = OkLchPage::PaintBar(bar, color);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(BM_PaintOkLchBars)->Unit(benchmark::kMicrosecond);

}  // namespace
