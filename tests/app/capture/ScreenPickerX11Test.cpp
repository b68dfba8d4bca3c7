// The screen picker on a real X11 display at the common scale factors. The test starts
// its own Xvfb (1920 x 1080) and, for each factor, runs itself as a child on it with
// QT_SCALE_FACTOR set: the child paints the root window red up to column 959 and blue
// from 960, reads the screen for real, moves the real pointer onto each side of the
// edge and checks that the picker takes the device pixel under it.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>
#include <cstdio>

#include "app/capture/ScreenPicker.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/widgets/ColorPanel.h"
#include "support/FakeToolHost.h"
#include "support/VirtualDisplay.h"

using namespace pigmora;
using pigmora::testing::PaintRootWindow;
using pigmora::testing::WarpPointer;

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

// Processes events until the picker's read-out says the expected text.
bool WaitForReadOut(const QLabel* label, const QString& expected)
{
    QElapsedTimer clock;
    clock.start();
    while (label->text() != expected && clock.elapsed() < 5000)
        QTest::qWait(10);
    return label->text() == expected;
}

int RunChild(int argc, char* argv[])
{
    QApplication application(argc, argv);
    PaintRootWindow(kRed, kBlue, 960);
    pigmora::testing::FakeToolHost host;
    ScreenPicker picker{host};
    picker.PickMode = 1;
    picker.CaptureAndShow();
    CHILD_CHECK(QTest::qWaitForWindowExposed(&picker), "picker not shown");
    const QImage& image = picker.Picture().image;
    CHILD_CHECK(image.size() == QSize(1920, 1080), "picture %dx%d", image.width(), image.height());
    CHILD_CHECK(image.pixel(959, 700) == 0xFFFF0000 && image.pixel(960, 700) == 0xFF0000FF,
                "picture edge %08x %08x", image.pixel(959, 700), image.pixel(960, 700));

    const auto* readOut = picker.findChild<QLabel*>(QStringLiteral("LabelXY"));
    const auto* panel = picker.findChild<ColorPanel*>(QStringLiteral("Panel2"));
    for (const int column : {958, 959, 960, 961}) {
        WarpPointer(column, 700);
        const QString expected = QStringLiteral("X : %1 , Y : 700").arg(column);
        CHILD_CHECK(WaitForReadOut(readOut, expected), "pointer on %d: read-out \"%s\"", column,
                    qPrintable(readOut->text()));
        const ColorInt color = column <= 959 ? MakeColor(255, 0, 0) : MakeColor(0, 0, 255);
        CHILD_CHECK(panel->Color() == color, "pointer on %d: colour %d", column, panel->Color());
    }

    // The arrow keys move the real pointer by one device pixel.
    WarpPointer(959, 700);
    CHILD_CHECK(WaitForReadOut(readOut, QStringLiteral("X : 959 , Y : 700")), "back on 959");
    QTest::keyClick(picker.ColorList1()->ListBox(), Qt::Key_Right);
    CHILD_CHECK(WaitForReadOut(readOut, QStringLiteral("X : 960 , Y : 700")), "right arrow: \"%s\"",
                qPrintable(readOut->text()));
    QTest::keyClick(picker.ColorList1()->ListBox(), Qt::Key_Left);
    CHILD_CHECK(WaitForReadOut(readOut, QStringLiteral("X : 959 , Y : 700")), "left arrow: \"%s\"",
                qPrintable(readOut->text()));

    // A click where Qt puts the pointer takes the device pixel under it.
    QWidget* picture = picker.findChild<QWidget*>(QStringLiteral("Image1"));
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->mapFromGlobal(QCursor::pos()));
    const std::vector<std::string> expected{std::to_string(MakeColor(255, 0, 0))};
    CHILD_CHECK(picker.ColorList1()->Items().Items() == expected, "click took %s",
                picker.ColorList1()->Items().Items().empty() ? "nothing"
                                                             : picker.ColorList1()->Items().Items()[0].c_str());
    return 0;
}

}  // namespace

class ScreenPickerX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString failure = display_.Start(QStringLiteral("1920x1080"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void takesTheDevicePixelUnderTheRealPointer_data()
    {
        QTest::addColumn<QString>("factor");
        for (const char* factor : {"1", "1.25", "1.5", "2"})
            QTest::newRow(factor) << QString::fromLatin1(factor);
    }
    void takesTheDevicePixelUnderTheRealPointer()
    {
        QFETCH(QString, factor);
        QProcessEnvironment scale;
        scale.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
        const QString failure = display_.RunChild(scale);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    pigmora::testing::VirtualDisplay display_;
};

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv);
    QCoreApplication application(argc, argv);
    ScreenPickerX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenPickerX11Test.moc"
