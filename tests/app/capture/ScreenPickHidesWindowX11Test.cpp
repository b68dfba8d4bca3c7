// The screen picker never shows the main window in its frozen picture: on a real X11
// display with a window manager, the main window stands over a red desktop, the pick
// starts from it, and every pixel of the picture where the window and its frame stood
// must be the desktop's red. The capture waits for the window system to take the
// window down, not for a fixed time; in every other round the window manager is
// stopped for a moment as the pick starts, so that its frame stays up and a capture
// that does not wait for it shows it.
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <signal.h>

#include <QtTest>
#include <cstdio>

#include "app/capture/ScreenPicker.h"
#include "app/platform/X11Display.h"
#include "support/MainWindowFixture.h"
#include "support/VirtualDisplay.h"

using namespace pigmora;

namespace {

constexpr uint32_t kDesktop = 0xFF0000;

// The first pixel of the area that is not the desktop's colour, if any.
std::optional<QPoint> NotDesktop(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != kDesktop) return QPoint(x, y);
    return std::nullopt;
}

int RunChild(int argc, char* argv[])
{
    QApplication application(argc, argv);
    testing::PaintRootWindow(kDesktop, kDesktop, 0);
    for (int round = 0; round < 6; ++round) {
        testing::MainWindowFixture f;
        MainWindow& window = f.Window();
        window.show();
        CHILD_CHECK(QTest::qWaitForWindowExposed(&window), "main window not shown");
        // The window must be seen on the screen before the pick, or the test shows nothing.
        const QDeadlineTimer shown(5000);
        QRect frame;
        while (!shown.hasExpired()) {
            QTest::qWait(10);
            frame = window.frameGeometry();
            const QImage screen = platform::x11::ReadRootWindow();
            if (!screen.isNull() && (screen.pixel(window.geometry().center()) & 0xFFFFFF) != kDesktop) break;
        }
        CHILD_CHECK(!shown.hasExpired(), "the main window never showed on the screen");
        CHILD_CHECK(frame.height() > window.height(), "no window frame: %d", frame.height());

        const pid_t windowManager = qEnvironmentVariableIntValue("PIGMORA_TEST_WM_PID");
        const bool stall = round % 2 == 1;
        if (stall) {
            CHILD_CHECK(windowManager > 0 && ::kill(windowManager, SIGSTOP) == 0, "cannot stop the window manager");
            QTimer::singleShot(50, [windowManager] { ::kill(windowManager, SIGCONT); });
        }
        f.Find<QAction>("N49")->trigger();
        const QDeadlineTimer picked(5000);
        while (!Form2->isVisible() && !picked.hasExpired()) QTest::qWait(1);
        CHILD_CHECK(Form2->isVisible(), "picker not shown");
        const std::optional<QPoint> seen = NotDesktop(Form2->Picture().image, frame);
        CHILD_CHECK(!seen, "round %d%s: the picture shows the window at %d, %d (%08x)", round,
                    stall ? " (window manager stalled)" : "", seen->x(), seen->y(),
                    Form2->Picture().image.pixel(*seen));
        Form2->Cancel();
    }
    return 0;
}

}  // namespace

class ScreenPickHidesWindowX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString failure = display_.Start(QStringLiteral("1280x1024"), true);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void pictureNeverShowsTheMainWindow()
    {
        QProcessEnvironment windowManager;
        windowManager.insert(QStringLiteral("PIGMORA_TEST_WM_PID"), QString::number(display_.WindowManagerProcess()));
        const QString failure = display_.RunChild(windowManager);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    pigmora::testing::VirtualDisplay display_;
};

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    QCoreApplication application(argc, argv);
    ScreenPickHidesWindowX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenPickHidesWindowX11Test.moc"
