// Starting the screen picker from the main window: the menu items and the button
// choose the mode, the window hides, and the screen is taken after the delay.
#include <QAction>
#include <QToolButton>
#include <QtTest>

#include "app/capture/ScreenPicker.h"
#include "app/platform/ScreenCapture.h"
#include "support/MainWindowFixture.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;

class ScreenPickLaunchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Each capture while this test runs returns the same 200 x 100 picture filled with colour
        // (18, 52, 86), so the colour at any point inside it, such as (5, 5) below, is known.
        platform::SetScreenCaptureHandler([] {
            QImage image(200, 100, QImage::Format_RGB32);
            image.fill(QColor(18, 52, 86));
            return platform::ScreenPicture{image, QRect(0, 0, 200, 100)};
        });
    }

    // Each row names a launcher and the mode it must set: the menu actions N49 and N50 give 0 and
    // 1, and the tool button gives 0, or 1 with Ctrl held.
    void launchersChooseTheModeAndCaptureAfterTheDelay_data()
    {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<int>("mode");
        QTest::newRow("menu single") << "N49" << 0;
        QTest::newRow("menu multi") << "N50" << 1;
        QTest::newRow("button") << "button" << 0;
        QTest::newRow("button with Ctrl") << "ctrl+button" << 1;
    }
    void launchersChooseTheModeAndCaptureAfterTheDelay()
    {
        QFETCH(QString, launcher);
        QFETCH(int, mode);
        MainWindowFixture f;
        // A picker left from a pick in the other mode: the launcher must set its own.
        f.Window().StartScreenPick(1 - mode);
        // Form2 is checked for null first because the picker is made by the first pick; QTRY polls
        // for up to 2000 ms because the picture is taken only after a delay.
        QTRY_VERIFY_WITH_TIMEOUT(Form2 != nullptr && Form2->isVisible(), 2000);
        QCOMPARE(Form2->PickMode, 1 - mode);
        Form2->Cancel();
        QVERIFY(f.Window().isVisible());
        // Launcher names starting with N are menu actions looked up by object name; any other name
        // clicks SpeedButton2, holding Ctrl when the name starts with "ctrl".
        if (launcher.startsWith("N")) {
            f.Find<QAction>(launcher.toLatin1())->trigger();
        } else {
            const Qt::KeyboardModifiers modifiers = launcher.startsWith("ctrl") ? Qt::ControlModifier : Qt::NoModifier;
            QTest::mouseClick(f.Find<QToolButton>("SpeedButton2"), Qt::LeftButton, modifiers);
        }
        // The mode is set as soon as the launcher fires and the main window hides, while the
        // picker stays hidden until the delay has passed.
        QCOMPARE(Form2->PickMode, mode);
        QVERIFY(!f.Window().isVisible());
        QVERIFY(!Form2->isVisible());  // not before the delay
        QTRY_VERIFY_WITH_TIMEOUT(Form2->isVisible(), 2000);
        QCOMPARE(Form2->ColorAt(QPointF(5, 5)), MakeColor(18, 52, 86));
        Form2->Cancel();
        QVERIFY(f.Window().isVisible());
    }

    // Form2 must be null before the first StartScreenPick and must be the same object after a
    // second pick in the other mode.
    void thePickerIsMadeOnTheFirstPickAndKept()
    {
        MainWindowFixture f;
        QCOMPARE(Form2, nullptr);
        f.Window().StartScreenPick(0);
        QVERIFY(Form2 != nullptr);
        ScreenPicker* first = Form2;
        QTRY_VERIFY_WITH_TIMEOUT(Form2->isVisible(), 2000);
        Form2->Cancel();
        f.Window().StartScreenPick(1);
        QCOMPARE(Form2, first);
        QTRY_VERIFY_WITH_TIMEOUT(Form2->isVisible(), 2000);
        Form2->Cancel();
    }

    // A right click on the launch button leaves the main window shown, so it started no pick.
    void otherButtonsOnTheButtonDoNothing()
    {
        MainWindowFixture f;
        QTest::mouseClick(f.Find<QToolButton>("SpeedButton2"), Qt::RightButton);
        QVERIFY(f.Window().isVisible());
    }
};

QTEST_MAIN(ScreenPickLaunchTest)
#include "ScreenPickLaunchTest.moc"
