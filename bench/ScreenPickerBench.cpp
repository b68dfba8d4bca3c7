// The screen colour picker over a 1920 x 1080 desktop: (a) one pointer move over the
// picture, which fills the colour panel, redraws the magnifier and writes the three
// read-outs; it runs for every mouse move, so it must stay far below a 60 Hz frame.
// (b) The capture tick: CaptureAndShow with the desktop picture handed in through the
// capture seam, until the picker is shown and painted once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "app/capture/ScreenPicker.h"
#include "app/platform/Desktop.h"
#include "app/platform/ScreenCapture.h"
#include "bench/BenchApplication.h"
#include "support/FakeToolHost.h"

namespace {

using namespace pigmora;

platform::ScreenPicture Desktop()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    return {image, QRect(0, 0, 1920, 1080)};
}

// Installs the desktop picture as the screen capture for its lifetime.
class FakeCapture {
public:
    FakeCapture() : previous_(platform::SetScreenCaptureHandler([picture = Desktop()] { return picture; })) {}
    ~FakeCapture() { platform::SetScreenCaptureHandler(std::move(previous_)); }

private:
    platform::ScreenCaptureHandler previous_;
};

void BM_PointerMoveOverPicture(benchmark::State& state)
{
    bench::OffscreenApplication();
    FakeCapture capture;
    testing::FakeToolHost host;
    ScreenPicker picker(host);
    picker.CaptureAndShow();
    QWidget* picture = picker.findChild<QWidget*>(QStringLiteral("Image1"));
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 1000;
        const QPointF at(400 + step, 300 + step / 2);
        QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
    }
}
BENCHMARK(BM_PointerMoveOverPicture)->Unit(benchmark::kMicrosecond);

void BM_CaptureTickToPickerShown(benchmark::State& state)
{
    bench::OffscreenApplication();
    FakeCapture capture;
    testing::FakeToolHost host;
    ScreenPicker picker(host);
    for (auto _ : state) {
        picker.CaptureAndShow();
        QApplication::processEvents();  // the expose and the first paint
        state.PauseTiming();
        picker.hide();
        platform::SetTopmost(&picker, false);  // as closing the picker leaves it
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CaptureTickToPickerShown)->Unit(benchmark::kMillisecond);

}  // namespace
