#pragma once
// A private Xvfb for tests that need a real X11 display, optionally with a window
// manager, and a few direct X11 requests on the display the test's Qt runs on.

#include <QProcess>
#include <QString>
#include <cstdint>
#include <cstdio>

// In the child RunChild starts: unless the condition holds, prints the message
// (printf style) for the parent to report and ends the child with status 1.
#define CHILD_CHECK(condition, ...)        \
    if (!(condition)) {                    \
        std::fprintf(stderr, __VA_ARGS__); \
        std::fprintf(stderr, "\n");        \
        return 1;                          \
    }

namespace pigmora::testing {

class VirtualDisplay {
public:
    ~VirtualDisplay();

    // Starts Xvfb on a free display of the size given; with `windowManager`, openbox
    // too, and waits until it manages the display. An empty string when all went
    // well, else what failed.
    QString Start(const QString& size, bool windowManager = false);
    // ":n", for DISPLAY.
    const QString& Name() const { return name_; }
    // The window manager's process, 0 without one.
    qint64 WindowManagerProcess() const { return windowManager_.processId(); }

    // Runs this test program again with `--child` on the display: what the child
    // printed when it did not end well, else an empty string.
    QString RunChild(const QProcessEnvironment& extra = {}) const;

private:
    QProcess server_;
    QProcess windowManager_;
    QString name_;
};

// On the display Qt runs on: the root window's background, `left` up to column
// `split` - 1 and `right` from it (0xRRGGBB each).
void PaintRootWindow(std::uint32_t left, std::uint32_t right, int split);
// Puts the pointer on a root window pixel.
void WarpPointer(int x, int y);

}  // namespace pigmora::testing
