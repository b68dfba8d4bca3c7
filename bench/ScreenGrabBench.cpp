// The real screen grab: from the capture tick (CaptureAndShow) until the frozen picker
// is shown and exposed, on a 1920 x 1080 X display (an Xvfb this benchmark starts), once
// reading the screen through shared memory (MIT-SHM, the picker's own path) and once
// with the plain read it falls back to.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/capture/ScreenPicker.h"
#include "app/platform/Desktop.h"
#include "app/platform/ScreenCapture.h"
#include "app/platform/X11Display.h"
#include "support/FakeToolHost.h"

namespace {

using namespace pigmora;

// An Xvfb on a free display (it says which), ended with the benchmark.
class Xvfb {
public:
    Xvfb()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pipeEnds[1], 1);
            close(pipeEnds[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        // The number and its line end come in separate writes; Xvfb gives up when the
        // second finds the pipe closed.
        std::string number;
        char c = 0;
        while (pid_ > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeEnds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }
    ~Xvfb()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

QApplication* X11Application()
{
    static Xvfb xvfb;
    static int argc = 1;
    static char name[] = "pigmora-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] () -> QApplication* {
        if (xvfb.Display().empty())
            return nullptr;
        qputenv("DISPLAY", QByteArray::fromStdString(xvfb.Display()));
        qputenv("QT_QPA_PLATFORM", "xcb");
        return new QApplication(argc, argv);
    }();
    return application;
}

void WaitUntilExposed(ScreenPicker& picker)
{
    QElapsedTimer clock;
    clock.start();
    while (!(picker.windowHandle() && picker.windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();  // the first paint
}

void GrabToPickerShown(benchmark::State& state, bool sharedMemory)
{
    if (!X11Application()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    platform::x11::ScreenRead used = platform::x11::ScreenRead::Plain;
    platform::x11::ReadRootWindow(sharedMemory, &used);
    if (sharedMemory && used != platform::x11::ScreenRead::SharedMemory) {
        state.SkipWithError("the X server offers no shared memory");
        return;
    }
    const platform::ScreenCaptureHandler previous = platform::SetScreenCaptureHandler(
        [sharedMemory] { return platform::ReadScreensDirectly(sharedMemory); });
    {
        testing::FakeToolHost host;
        ScreenPicker picker(host);
        for (auto _ : state) {
            picker.CaptureAndShow();
            WaitUntilExposed(picker);
            state.PauseTiming();
            picker.hide();
            platform::SetTopmost(&picker, false);  // as closing the picker leaves it
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    platform::SetScreenCaptureHandler(previous);
}

void BM_RealGrabToPickerShown_SharedMemory(benchmark::State& state)
{
    GrabToPickerShown(state, true);
}
BENCHMARK(BM_RealGrabToPickerShown_SharedMemory)->Unit(benchmark::kMillisecond);

void BM_RealGrabToPickerShown_PlainRead(benchmark::State& state)
{
    GrabToPickerShown(state, false);
}
BENCHMARK(BM_RealGrabToPickerShown_PlainRead)->Unit(benchmark::kMillisecond);

void BM_ScreenRead(benchmark::State& state)
{
    if (!X11Application()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    const bool sharedMemory = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::x11::ReadRootWindow(sharedMemory));
    state.SetLabel(sharedMemory ? "shared memory" : "plain read");
}
BENCHMARK(BM_ScreenRead)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
