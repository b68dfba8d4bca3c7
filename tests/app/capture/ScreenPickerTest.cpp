// The screen colour picker driven as a user would, over a made-up desktop picture
// handed in through the capture seam, with the real main window behind it.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QtTest>

#include "app/capture/ScreenPicker.h"
#include "app/platform/Desktop.h"
#include "app/platform/PointerNudge.h"
#include "app/platform/ScreenCapture.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/widgets/ColorPanel.h"
#include "app/widgets/ImageView.h"
#include "core/swatch/SwatchFile.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using namespace pigmora::platform;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ReadWholeFile;
using pigmora::testing::ScriptedMessageBoxes;

namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;
using Nudges = QList<QPoint>;

// Every pixel of the made-up desktop differs from every other one.
QRgb PatternPixel(int x, int y)
{
    // Red and green take the low eight bits of x and y; blue packs the higher bits of x into its
    // high nibble and those of y into its low nibble, so (300, 200) gives qRgb(44, 200, 0x10).
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
}

// The same pixel as a ColorInt, to compare with what the picker stores, writes to MainColor and
// shows in its panel.
ColorInt PatternColor(int x, int y)
{
    const QRgb pixel = PatternPixel(x, y);
    return MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// A desktop of the logical size at the given device pixel ratio.
ScreenPicture Desktop(QRect geometry = {0, 0, 400, 300}, int ratio = 1)
{
    // The pattern is indexed by device pixel, so with ratio 1, image pixel (x, y) is logical point
    // (x, y) of the picture, counted from the picture's own origin and not from geometry's.
    QImage image(geometry.size() * ratio, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, PatternPixel(x, y));
    // With the ratio set, the image's logical size equals geometry's size.
    image.setDevicePixelRatio(ratio);
    return {image, geometry};
}

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// A 1920 x 1080 device pixel desktop at the given ratio: red up to column 959, blue
// from 960.
ScreenPicture EdgeDesktop(qreal ratio)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(kBlue);
    QPainter(&image).fillRect(0, 0, 960, 1080, QColor(kRed));
    image.setDevicePixelRatio(ratio);
    // The logical rectangle is the device size divided by the ratio and rounded: at 1.25 that is
    // 1536 x 864, at 1.5 it is 1280 x 720.
    return {image, QRect(QPoint(0, 0), (QSizeF(image.size()) / ratio).toSize())};
}

// Where the platform delivers a pointer on a device pixel: rounded to a whole
// logical pixel, as Qt's X11 platform does.
QPoint PlatformPosition(QPoint devicePixel, qreal ratio)
{
    // Example: device pixel 959 at ratio 2 is 479.5, which toPoint rounds to 480, the logical
    // point of device pixel 960 on the blue side; the position alone cannot tell the two apart.
    return (QPointF(devicePixel) / ratio).toPoint();
}

// Answers the platform's pointer position in device pixels, for its lifetime.
class ScriptedPointer {
public:
    // The handler reads at on each call, so tests move the pointer by assigning at; the handler it
    // replaces is kept.
    ScriptedPointer() : previous_(SetDevicePointerHandler([this] { return std::optional<QPoint>(at); })) {}
    // Putting the earlier handler back keeps this pointer from leaking into later tests.
    ~ScriptedPointer() { SetDevicePointerHandler(std::move(previous_)); }
    QPoint at;

private:
    DevicePointerHandler previous_;
};

// Installs the picture as the screen capture for its lifetime.
class FakeCapture {
public:
    // The lambda holds its own copy of the picture, so every capture while this object lives
    // returns that same picture.
    explicit FakeCapture(ScreenPicture picture)
        : previous_(SetScreenCaptureHandler([picture] { return picture; }))
    {
    }
    ~FakeCapture() { SetScreenCaptureHandler(std::move(previous_)); }

private:
    ScreenCaptureHandler previous_;
};

// Records the pointer moves the picker asks for, for its lifetime.
class RecordedNudges {
public:
    // Each nudge the picker asks for is appended to moves as (dx, dy), in call order, and the
    // pointer itself is not moved.
    RecordedNudges() : previous_(SetPointerNudgeHandler([this](int dx, int dy) { moves.append({dx, dy}); })) {}
    ~RecordedNudges() { SetPointerNudgeHandler(std::move(previous_)); }
    Nudges moves;

private:
    PointerNudgeHandler previous_;
};

// The main window with a picker over a made-up desktop, as the capture tick leaves them.
struct Session {
    // Members are built in declaration order, main, then capture, then picker, so the fake capture
    // is in place before Show takes the picture.
    explicit Session(int mode, ScreenPicture picture = Desktop(), const QByteArray& config = {})
        : main(config), capture(std::move(picture))
    {
        // The mode is set before the first Show because the panel and the behaviour follow the
        // mode the picker had when shown.
        picker->PickMode = mode;
        Show();
    }

    void Show()
    {
        // The main window is hidden as a launch hides it; CaptureAndShow then takes the fake
        // picture at once, without the launch delay.
        main.Window().hide();
        picker->CaptureAndShow();
        // qFatal is used because a constructor cannot fail a test the way QVERIFY does.
        if (!QTest::qWaitForWindowExposed(picker.get()))
            qFatal("picker not shown");
    }

    // A new start of the program on the same folder: a new main window, and a new
    // picker for it (the picker keeps a reference to its main window).
    void Restart()
    {
        // The mode is carried over by hand because the new picker starts with whatever PickMode
        // its constructor gives it.
        const int mode = picker->PickMode;
        // The old picker goes first because it holds a reference to the main window that Restart
        // replaces.
        picker.reset();
        main.Restart();
        // The new picker is not shown here; callers call Show when they need it.
        picker = std::make_unique<ScreenPicker>(main.Window());
        picker->PickMode = mode;
    }

    QWidget* Picture() { return Find<QWidget>("Image1"); }
    QString Text(const char* label) { return Find<QLabel>(label)->text(); }
    // The picker's own list of captures, each stored as the decimal text of its colour (see
    // ItemOf).
    const Items& Captured() { return picker->ColorList1()->Items().Items(); }
    // Straight to the picture: QTest moves the cursor for moves without a button, and
    // the information panel covers much of this small desktop.
    void Move(QPointF at, Qt::MouseButtons held = Qt::NoButton)
    {
        // Sent straight to the picture widget with the held buttons given, so a drag can be
        // imitated without QTest moving the real cursor.
        QMouseEvent move(QEvent::MouseMove, at, Picture()->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(Picture(), &move);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(Picture(), button, {}, at); }

    template <typename T>
    T* Find(const char* name)
    {
        // A missing control ends the run with a message instead of handing the caller a null
        // pointer.
        T* child = picker->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control named %s", name);
        return child;
    }

    MainWindowFixture main;
    FakeCapture capture;
    // Declared last, so it is destroyed first, before the capture handler and the main window it
    // refers to.
    std::unique_ptr<ScreenPicker> picker = std::make_unique<ScreenPicker>(main.Window());
};

void WriteSet(const MainWindowFixture& f, const std::string& name, const Items& items)
{
    // QVERIFY inside this void helper returns only from the helper, so a failed save is recorded
    // while the calling test goes on.
    fs::create_directories(f.Folder() / "colors");
    QVERIFY(SaveSwatchFile(f.Folder() / "colors" / (name + ".color"), items));
}

std::string ItemOf(ColorInt color)
{
    // Items are the colour's decimal text, matching how swatch sets store colours.
    return std::to_string(color);
}

}  // namespace

class ScreenPickerTest : public QObject {
    Q_OBJECT

private slots:
    void takesThePressPointAndHoldsTheReadOutsWhileHeld()
    {
        Session s(0);
        // MainColor starts at 0, which differs from the pattern colour at (10, 20), rgb(10, 20,
        // 0), so the final compare proves the pick wrote it.
        s.main.Window().MainColor.SetColor(0);
        s.Move({10, 20});
        // The read-out for (10, 20) is taken before the press to check it stays put during the
        // drag.
        const QString held = s.Text("LabelRGB");
        QTest::mousePress(s.Picture(), Qt::LeftButton, {}, {10, 20});
        QVERIFY(s.picker->MouseHeld);
        // With the button held, the read-outs stay on the press point although the pointer is at
        // (200, 100), and the release takes the press point's colour.
        s.Move({200, 100}, Qt::LeftButton);
        QCOMPARE(s.Text("LabelRGB"), held);
        QCOMPARE(s.Text("LabelXY"), QStringLiteral("X : 10 , Y : 20"));
        QTest::mouseRelease(s.Picture(), Qt::LeftButton, {}, {200, 100});
        // In single mode the picked colour goes to MainColor, the picker hides and the main window
        // comes back.
        QCOMPARE(s.main.Window().MainColor.GetColor(), PatternColor(10, 20));
        QVERIFY(!s.picker->isVisible());
        QVERIFY(s.main.Window().isVisible());
    }

    void rightAndMiddleClicksTakeNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("single, right") << 0 << Qt::RightButton;
        QTest::newRow("single, middle") << 0 << Qt::MiddleButton;
        QTest::newRow("multi, right") << 1 << Qt::RightButton;
        QTest::newRow("multi, middle") << 1 << Qt::MiddleButton;
    }
    void rightAndMiddleClicksTakeNothing()
    {
        QFETCH(int, mode);
        QFETCH(Qt::MouseButton, button);
        Session s(mode);
        s.main.Window().MainColor.SetColor(0x123456);
        // A right or middle click leaves the picker open and not held, with nothing captured and
        // the main colour unchanged.
        s.Click({30, 40}, button);
        QVERIFY(s.picker->isVisible());
        QVERIFY(!s.picker->MouseHeld);
        QVERIFY(s.Captured().empty());
        QCOMPARE(s.main.Window().MainColor.GetColor(), 0x123456);
    }

    void multiPointStoresTheCapturesInOrderWithOneWrite()
    {
        Session s(1);
        // The set is written and the program restarted so the new main window loads "a" with its
        // one item "0" and no selection.
        WriteSet(s.main, "a", {"0"});
        s.Restart();
        s.Show();
        const fs::path file = s.main.Folder() / "colors" / "a.color";
        const QByteArray before = ReadWholeFile(file);
        QCOMPARE(s.main.Window().ColorList1()->Items().Selected(), -1);

        // After each of three clicks the file must still be byte for byte as before: captures are
        // written only when the pick ends.
        const QList<QPoint> points{{5, 6}, {300, 200}, {150, 7}};
        Items expected{"0"};
        for (const QPoint& at : points) {
            s.Click(at);
            expected.push_back(ItemOf(PatternColor(at.x(), at.y())));
            QCOMPARE(ReadWholeFile(file), before);
        }
        // The picker's list holds only the new captures, without the set's existing "0".
        QCOMPARE(s.Captured(), Items(expected.begin() + 1, expected.end()));
        QVERIFY(s.picker->isVisible());

        // SpeedButton1 ends the pick with one write: the old item followed by the captures, and
        // the main window's list matches.
        s.Find<QToolButton>("SpeedButton1")->click();
        Items stored;
        QVERIFY(LoadSwatchFile(file, stored));
        QCOMPARE(stored, expected);
        QCOMPARE(s.main.Window().ColorList1()->Items().Items(), expected);
        QVERIFY(!s.picker->isVisible());
        QVERIFY(s.main.Window().isVisible());
    }

    void escapeWithCapturesAsksBeforeDropping()
    {
        Session s(1);
        s.main.Window().MainColor.SetColor(0x654321);
        s.Click({50, 60});
        // IDNO keeps the picker open with its one capture.
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDNO);
        QTest::keyClick(s.picker->ColorList1()->ListBox(), Qt::Key_Escape);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].text, QStringLiteral("已有擷取顏色，確定放棄嗎？"));
        // A Yes/No warning whose default is the second button, No.
        QCOMPARE(boxes.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
        QVERIFY(s.picker->isVisible());
        QCOMPARE(s.Captured().size(), std::size_t(1));

        // The release of an Esc whose press answered the box (so never reached the
        // picker) and repeats while a key is held ask nothing.
        QTest::keyRelease(s.picker->ColorList1()->ListBox(), Qt::Key_Escape);
        // The last argument marks the event as an autorepeat.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(s.picker->ColorList1()->ListBox(), &repeat);
        QCOMPARE(boxes.Shown().size(), 1);

        // IDYES closes the picker and drops the capture; the main colour is still the value set
        // before the click.
        boxes.Answer(IDYES);
        QTest::keyClick(s.picker->ColorList1()->ListBox(), Qt::Key_Escape);
        QCOMPARE(boxes.Shown().size(), 2);
        QVERIFY(!s.picker->isVisible());
        QVERIFY(s.main.Window().isVisible());
        QCOMPARE(s.main.Window().MainColor.GetColor(), 0x654321);
    }

    void cancellingWithNothingCapturedAsksNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("closeIcon");
        QTest::newRow("single, Esc") << 0 << false;
        QTest::newRow("single, close icon") << 0 << true;
        QTest::newRow("multi, Esc") << 1 << false;
    }
    void cancellingWithNothingCapturedAsksNothing()
    {
        QFETCH(int, mode);
        QFETCH(bool, closeIcon);
        Session s(mode);
        // Always on top is on in the setting, but the main window's own flag is cleared, while the
        // picker is topmost.
        s.main.Window().ToggleAlwaysOnTop();  // "最上層顯示" on
        SetTopmost(&s.main.Window(), false);
        QVERIFY(IsTopmost(s.picker.get()));
        ScriptedMessageBoxes boxes;
        if (closeIcon)
            QTest::mouseClick(s.Find<QWidget>("Image7"), Qt::LeftButton);
        else
            QTest::keyClick(s.picker.get(), Qt::Key_Escape);
        QVERIFY(boxes.Shown().isEmpty());
        QVERIFY(!s.picker->isVisible());
        QVERIFY(s.main.Window().isVisible());
        // On cancel the picker gives up topmost and the main window is topmost again, following
        // the setting although its flag had been cleared.
        QVERIFY(!IsTopmost(s.picker.get()));
        QVERIFY(IsTopmost(&s.main.Window()));
    }

    void everyShowStartsEmptyWithThePanelOfItsMode()
    {
        Session s(1);
        // The multi point panel is 309 x 257; in single mode it is 189 x 257.
        QCOMPARE(s.Find<QWidget>("Panel1")->size(), QSize(309, 257));
        s.Click({1, 1});
        s.Click({2, 2});
        QCOMPARE(s.Captured().size(), std::size_t(2));
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        QTest::keyClick(s.picker.get(), Qt::Key_Escape);
        QVERIFY(!s.picker->isVisible());

        // A new show empties the list without a second box, so the box count stays at 1.
        s.Show();
        QVERIFY(s.Captured().empty());
        QCOMPARE(boxes.Shown().size(), 1);  // emptied without asking
        // The mode takes effect only on the next show, so the picker is hidden and shown again,
        // and the panel shrinks to 189 x 257.
        s.picker->PickMode = 0;
        s.picker->hide();
        s.Show();
        QCOMPARE(s.Find<QWidget>("Panel1")->size(), QSize(189, 257));
    }

    void cornerIconsMoveThePanel_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QPoint>("place");
        // The window is 400 x 300; the multi point panel 309 x 257.
        QTest::newRow("top left") << "Image3" << QPoint(5, 5);
        // The far corners keep a 5 pixel margin: 300 - 257 - 5 = 38 down, 400 - 309 - 5 = 86
        // across.
        QTest::newRow("bottom left") << "Image4" << QPoint(10, 38);
        QTest::newRow("top right") << "Image5" << QPoint(86, 5);
        QTest::newRow("bottom right") << "Image6" << QPoint(86, 38);
    }
    void cornerIconsMoveThePanel()
    {
        QFETCH(QString, icon);
        QFETCH(QPoint, place);
        Session s(1);
        // The panel starts at the origin so no icon's target place matches by chance.
        s.Find<QWidget>("Panel1")->move(0, 0);
        QTest::mouseClick(s.Find<QWidget>(icon.toLatin1()), Qt::LeftButton);
        QCOMPARE(s.Find<QWidget>("Panel1")->pos(), place);
    }

    void arrowKeysNudgeThePointer_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("delta");
        QTest::newRow("left") << int(Qt::Key_Left) << QPoint(-1, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << QPoint(0, -1);
        QTest::newRow("right") << int(Qt::Key_Right) << QPoint(1, 0);
        QTest::newRow("down") << int(Qt::Key_Down) << QPoint(0, 1);
    }
    void arrowKeysNudgeThePointer()
    {
        QFETCH(int, key);
        QFETCH(QPoint, delta);
        Session s(1);
        RecordedNudges nudges;
        // Each key press gives one nudge of one pixel, whether the list or the picker has the
        // focus.
        QTest::keyClick(s.picker->ColorList1()->ListBox(), Qt::Key(key));  // the list has the focus
        QTest::keyClick(s.picker.get(), Qt::Key(key));                         // focus anywhere else
        QCOMPARE(nudges.moves, (Nudges{delta, delta}));
        QVERIFY(s.picker->isVisible());
    }

    void arrowKeysStillMoveTheListSelection()
    {
        Session s(1);
        s.Click({1, 1});
        s.Click({2, 2});
        RecordedNudges nudges;
        SwatchList& captured = s.picker->ColorList1()->Items();
        captured.Select(0);
        // Down in the list moves its selection from 0 to 1 and also nudges the pointer down once.
        QTest::keyClick(s.picker->ColorList1()->ListBox(), Qt::Key_Down);
        QCOMPARE(captured.Selected(), 1);
        QCOMPARE(nudges.moves, Nudges{QPoint(0, 1)});
    }

    void magnifierAndReadOutsShowThePixelUnderThePointer_data()
    {
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("xy");
        QTest::newRow("inside") << QRect(0, 0, 400, 300) << QPoint(100, 50) << "X : 100 , Y : 50";
        QTest::newRow("top left corner") << QRect(0, 0, 400, 300) << QPoint(0, 0) << "X : 0 , Y : 0";
        QTest::newRow("bottom right corner") << QRect(0, 0, 400, 300) << QPoint(399, 299) << "X : 399 , Y : 299";
        // The pattern is read from the picture's own origin, so (100, 50) shows pattern pixel
        // (100, 50) while the read-out adds the desktop origin: -300, -50.
        QTest::newRow("desktop left of and above the primary screen")
            << QRect(-400, -100, 400, 300) << QPoint(100, 50) << "X : -300 , Y : -50";
    }
    void magnifierAndReadOutsShowThePixelUnderThePointer()
    {
        QFETCH(QRect, desktop);
        QFETCH(QPoint, at);
        QFETCH(QString, xy);
        Session s(0, Desktop(desktop));
        s.Move(at);
        const QRgb pixel = PatternPixel(at.x(), at.y());
        const QImage magnifier = s.Find<ImageView>("Image2")->Image();
        // 180 x 132 is 30 x 22 cells of 6 x 6 device pixels, with the pointer's pixel in the cell
        // starting at (90, 66).
        QCOMPARE(magnifier.size(), QSize(180, 132));
        // The centre cell (6 x 6 from 90, 66) is the pixel; the cells around it its neighbours.
        for (int y = 66; y < 72; ++y)
            for (int x = 90; x < 96; ++x)
                QCOMPARE(magnifier.pixel(x, y), pixel);
        // Neighbours off the picture show white: the left one at x 0, the one above at y 0, the
        // right one at x 399 on these 400 pixel wide desktops.
        const QRgb left = at.x() > 0 ? PatternPixel(at.x() - 1, at.y()) : qRgb(255, 255, 255);
        const QRgb above = at.y() > 0 ? PatternPixel(at.x(), at.y() - 1) : qRgb(255, 255, 255);
        const QRgb right = at.x() < 399 ? PatternPixel(at.x() + 1, at.y()) : qRgb(255, 255, 255);
        // (89, 66) is the last column of the left cell, (90, 65) the bottom row of the cell above,
        // (96, 71) the first column of the right cell.
        QCOMPARE(magnifier.pixel(89, 66), left);
        QCOMPARE(magnifier.pixel(90, 65), above);
        QCOMPARE(magnifier.pixel(96, 71), right);

        QCOMPARE(s.Find<ColorPanel>("Panel2")->Color(), PatternColor(at.x(), at.y()));
        // The HSB read-out is checked against RGBToHSB of the same pixel.
        const Hsb hsb = RGBToHSB(qRed(pixel), qGreen(pixel), qBlue(pixel));
        QCOMPARE(s.Text("LabelRGB"),
                 QStringLiteral("RGB : %1 , %2 , %3").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel)));
        QCOMPARE(s.Text("LabelHSB"),
                 QStringLiteral("HSB : %1 , %2 , %3").arg(hsb.hue).arg(hsb.saturation).arg(hsb.brightness));
        QCOMPARE(s.Text("LabelXY"), xy);
    }

    void scaledScreenTakesTheDevicePixelUnderThePointer_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void scaledScreenTakesTheDevicePixelUnderThePointer()
    {
        // 1920 x 1080 device pixels: red up to column 959, blue from 960. The platform
        // delivers the pointer rounded to a whole logical pixel and knows the device
        // pixel itself.
        QFETCH(qreal, ratio);
        Session s(1, EdgeDesktop(ratio));
        // The picture widget has the logical size, e.g. 1280 x 720 at ratio 1.5.
        QCOMPARE(s.Picture()->size(), (QSizeF(1920, 1080) / ratio).toSize());
        ScriptedPointer pointer;
        // At ratio 2, columns 959 and 960 both arrive as logical 480 (479.5 rounds up), so only
        // the platform pointer's device pixel tells red from blue.
        for (const int column : {958, 959, 960, 961}) {
            pointer.at = QPoint(column, 700);
            s.Move(PlatformPosition(pointer.at, ratio));
            const QRgb expected = column <= 959 ? kRed : kBlue;
            QCOMPARE(s.Find<ColorPanel>("Panel2")->Color(), MakeColor(qRed(expected), qGreen(expected), qBlue(expected)));
            QCOMPARE(s.Text("LabelXY"), QStringLiteral("X : %1 , Y : 700").arg(column));
            const QImage magnifier = s.Find<ImageView>("Image2")->Image();
            QCOMPARE(magnifier.pixel(90, 66), expected);
            // The neighbouring cells, 6 magnifier pixels to each side, show columns 959 and 961 of
            // the device picture.
            QCOMPARE(magnifier.pixel(84, 66), column - 1 <= 959 ? kRed : kBlue);
            QCOMPARE(magnifier.pixel(96, 66), column + 1 <= 959 ? kRed : kBlue);
        }
        // The click takes the pixel where the button went down, even when the pointer
        // is elsewhere by the release.
        pointer.at = QPoint(959, 700);
        const QPoint at = PlatformPosition(pointer.at, ratio);
        QTest::mousePress(s.Picture(), Qt::LeftButton, {}, at);
        // PickPoint is the device pixel from the platform pointer at the press, not the rounded
        // logical point.
        QCOMPARE(s.picker->PickPoint, QPoint(959, 700));
        pointer.at = QPoint(962, 700);
        // The release comes at the same logical point while the platform pointer has moved to 962
        // (blue); the capture is still red.
        QTest::mouseRelease(s.Picture(), Qt::LeftButton, {}, at);
        QCOMPARE(s.Captured(), Items{ItemOf(MakeColor(255, 0, 0))});
    }

    void eventFarFromThePlatformPointerKeepsItsOwnPosition()
    {
        // A pointer that has moved on by more than a logical pixel since the event
        // does not stand for the event's position.
        Session s(1, EdgeDesktop(2.0));
        ScriptedPointer pointer;
        pointer.at = QPoint(10, 10);
        // Logical (480, 350) at ratio 2 is device (960, 700); the platform pointer at (10, 10) is
        // far from it, so the event's own position counts and the pixel is blue.
        s.Move({480, 350});
        QCOMPARE(s.Text("LabelXY"), QStringLiteral("X : 960 , Y : 700"));
        QCOMPARE(s.Find<ColorPanel>("Panel2")->Color(), MakeColor(0, 0, 255));
    }

    void withoutThePlatformPointerTheFractionalPositionCounts()
    {
        // Platforms that deliver fractional positions (Wayland) need no help.
        Session s(1, EdgeDesktop(2.0));
        // No platform pointer is installed; 479.5 times 2 is exactly device column 959, on the red
        // side.
        s.Move(QPointF(479.5, 350));
        QCOMPARE(s.Text("LabelXY"), QStringLiteral("X : 959 , Y : 700"));
        QCOMPARE(s.Find<ColorPanel>("Panel2")->Color(), MakeColor(255, 0, 0));
    }
};

QTEST_MAIN(ScreenPickerTest)
#include "ScreenPickerTest.moc"
