// From the release of the "螢幕取色" button to the frozen picture of the desktop shown,
// on a real X11 display (run with DISPLAY set, best with a window manager): the main
// window must be off the screen before the desktop is read, and the wait for that is
// most of the time. Goal: under 50 ms. Without a display the benchmark says so.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <QtTest>

#include "app/capture/ScreenPicker.h"
#include "support/MainWindowFixture.h"

namespace {

using namespace pigmora;

QApplication& X11Application()
{
    static int argc = 1;
    static char name[] = "pigmora-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return new QApplication(argc, argv);
    }();
    return *application;
}

void BM_ButtonReleaseToFrozenPicture(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X11 display: set DISPLAY");
        return;
    }
    X11Application();
    testing::MainWindowFixture f;
    f.Window().show();
    if (!QTest::qWaitForWindowExposed(&f.Window())) {
        state.SkipWithError("the main window did not show");
        return;
    }
    auto* button = f.Find<QToolButton>("SpeedButton2");
    for (auto _ : state) {
        QTest::mousePress(button, Qt::LeftButton);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseRelease(button, Qt::LeftButton);
        while (!(Form2 != nullptr && Form2->isVisible()) && clock.elapsed() < 5000) QTest::qWait(0);
        const bool exposed = Form2 != nullptr && QTest::qWaitForWindowExposed(Form2);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (!exposed) {
            state.SkipWithError("the picker did not show");
            return;
        }
        Form2->Cancel();
        if (!QTest::qWaitForWindowExposed(&f.Window())) {
            state.SkipWithError("the main window did not come back");
            return;
        }
        QTest::qWait(100);  // the window manager settles before the next round
    }
}
BENCHMARK(BM_ButtonReleaseToFrozenPicture)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
