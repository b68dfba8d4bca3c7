// One RefreshColor of the real main window with the "HSB 調色" page shown: fields,
// labels, bar positions and the three gradients repainted. A marker drag runs one
// per mouse move, so it must stay well under the 16 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <QTabWidget>
#include <QTemporaryDir>

#include "app/mainwindow/MainWindow.h"
#include "bench/BenchApplication.h"

namespace {

using namespace pigmora;

void BM_RefreshColorHsbPage(benchmark::State& state)
{
    bench::OffscreenApplication();
    QTemporaryDir folder;
    MainWindow form(folder.path().toStdString());
    form.show();
    form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    int hue = 0;
    for (auto _ : state) {
        hue = (hue + 7) % 360;
        form.MainColor.SetHSB(hue, 60, 80);  // runs RefreshColor once
    }
}
BENCHMARK(BM_RefreshColorHsbPage)->Unit(benchmark::kMicrosecond);

}  // namespace
