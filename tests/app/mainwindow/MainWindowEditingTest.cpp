// Drives the main window's editors as a user would and checks what the window shows.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>

#include "app/mainwindow/ColorRing.h"
#include "app/mainwindow/ColorTrackBar.h"
#include "app/widgets/ColorPanel.h"
#include "app/widgets/SpinButton.h"
#include "support/MainWindowFixture.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;

namespace {

void ShowPage(MainWindowFixture& f, int page)
{
    f.Find<QTabWidget>("PageControl1")->setCurrentIndex(page);
}

// Drags the marker by dx pixels in four steps; each move is given relative to the
// marker where it stands at that moment, as the pointer would be.
void DragMarker(ColorTrackBar* bar, int dx)
{
    // The grab point (5, 3) stays the same for press, moves and release, so the marker is always
    // held at one spot inside it. The four targets are start plus a quarter, half, three quarters
    // and all of dx. For dx 400 they are start+100, +200, +300 and +400.
    QWidget* marker = bar->ColorPoint();
    const QPoint grab(5, 3);
    const int start = bar->GetPosition();
    QTest::mousePress(marker, Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 4; ++step) {
        const int target = start + dx * step / 4;
        // The marker's current left edge is its position clamped to 0..BarWidth(). Once a drag
        // runs past the end, each further move is measured from where the marker can actually
        // stand, not from a position beyond the bar.
        const int markerLeft = std::clamp(bar->GetPosition(), 0, bar->BarWidth());
        QTest::mouseMove(marker, grab + QPoint(target - markerLeft, 0));
    }
    QTest::mouseRelease(marker, Qt::LeftButton, {}, grab);
}

}  // namespace

// Each slot builds its own MainWindowFixture, so no colour, history or focus carries over from one
// test to the next.
class MainWindowEditingTest : public QObject {
    Q_OBJECT

private slots:
    // Pages 0, 1 and 2 hold the RGB fields, the HSB fields and the ring's fields. On page 1, hue
    // 400 is clamped to 360 and then stored as 0. The ring's hue field wraps, and letters there
    // give 0.
    void numberFieldsRewriteAndLimitTheirText_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("component");
        QTest::addColumn<int>("value");
        QTest::newRow("red over 255") << 0 << "EditRed" << "300" << "255" << "red" << 255;
        QTest::newRow("leading zeros") << 0 << "EditRed" << "007" << "7" << "red" << 7;
        QTest::newRow("emptied saturation") << 1 << "EditS" << "" << "0" << "saturation" << 0;
        QTest::newRow("hue 360 stored as 0") << 1 << "EditH" << "360" << "0" << "hue" << 0;
        QTest::newRow("hue 400 clamps to 360") << 1 << "EditH" << "400" << "0" << "hue" << 0;
        QTest::newRow("hue 359") << 1 << "EditH" << "359" << "359" << "hue" << 359;
        QTest::newRow("ring hue 360 wraps") << 2 << "Edit1" << "360" << "0" << "hue" << 0;
        QTest::newRow("ring hue 400 wraps") << 2 << "Edit1" << "400" << "0" << "hue" << 0;
        QTest::newRow("ring hue letters") << 2 << "Edit1" << "x" << "0" << "hue" << 0;
        QTest::newRow("brightness over 100") << 2 << "EditB2" << "250" << "100" << "brightness" << 100;
    }
    void numberFieldsRewriteAndLimitTheirText()
    {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, component);
        QFETCH(int, value);
        MainWindowFixture f;
        ShowPage(f, page);
        // Starting from 40, 80, 120, none of the expected shown values equals the old component,
        // so a field that ignored the typing would fail.
        f.Window().MainColor.SetRGB(40, 80, 120);
        f.TypeInto(field.toLatin1(), typed);
        QCOMPARE(f.Find<QLineEdit>(field.toLatin1())->text(), shown);
        const RgbHsbColor& c = f.Window().MainColor;
        // Any component name other than red, hue or saturation falls through to brightness.
        const int actual = component == "red" ? c.Red()
                         : component == "hue" ? c.Hue()
                         : component == "saturation" ? c.Saturation()
                                                     : c.Brightness();
        QCOMPARE(actual, value);
    }

    void keyFiltersDropOtherCharacters()
    {
        MainWindowFixture f;
        // Only the digits 1, 2 and 3 get through, giving 123.
        f.TypeInto("EditRed", "1a2.3");
        QCOMPARE(f.Find<QLineEdit>("EditRed")->text(), QString("123"));
        QCOMPARE(f.Window().MainColor.Red(), 123);
        // "#" and letters past F are dropped; lower-case hex goes in upper case.
        f.TypeInto("EditHTML", "#g1");
        QCOMPARE(f.Find<QLineEdit>("EditHTML")->text(), QString("#100000"));
        f.TypeInto("EditHTML", "a");
        QCOMPARE(f.Find<QLineEdit>("EditHTML")->text(), QString("#A00000"));
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(0xA0, 0, 0));
    }

    void keysThatTypeNoCharacterStillWork()
    {
        MainWindowFixture f;
        auto* red = f.Find<QLineEdit>("EditRed");
        red->setFocus();
        red->setText("123");
        red->setSelection(1, 1);
        // Delete with one character selected removes the "2" of "123".
        QTest::keyClick(red, Qt::Key_Delete);  // carries the text "\x7f" on X11
        QCOMPARE(red->text(), QString("13"));
        // A Delete that carries text must still act as Delete and not be filtered as a stray
        // character. With the caret at 0 it removes the "1" of "13".
        QKeyEvent deleteWithText(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        red->setCursorPosition(0);
        QApplication::sendEvent(red, &deleteWithText);
        QCOMPARE(red->text(), QString("3"));
        // Tab carrying "\t" must still move focus away rather than be swallowed by the key filter.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(red, &tab);
        QVERIFY(!red->hasFocus());
    }

    void htmlFieldKeepsItsHashAndPads()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(18, 52, 86);
        // Emptying the field gives black rather than keeping the old 18, 52, 86. The single typed
        // "1" then becomes 0x10, which is red 16.
        f.TypeInto("EditHTML", "");
        QCOMPARE(f.Find<QLineEdit>("EditHTML")->text(), QString("#000000"));
        QCOMPARE(f.Window().MainColor.GetColor(), 0);
        f.TypeInto("EditHTML", "1");
        QCOMPARE(f.Find<QLineEdit>("EditHTML")->text(), QString("#100000"));
        QCOMPARE(f.Window().MainColor.Red(), 16);
    }

    void htmlFieldTakesTypedCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The caret ends just after the last digit that went in. With "abc" that is position 4:
        // the "#" plus three digits.
        QTest::addColumn<int>("caret");
        QTest::newRow("six digits") << "ff0001" << "#FF0001" << 7;
        QTest::newRow("upper case") << "0A0B0C" << "#0A0B0C" << 7;
        QTest::newRow("three digits pad") << "abc" << "#ABC000" << 4;
        QTest::newRow("one digit") << "1" << "#100000" << 2;
        QTest::newRow("others dropped") << "#1g2" << "#120000" << 3;
        QTest::newRow("seventh digit dropped") << "1234567" << "#123456" << 7;
    }
    void htmlFieldTakesTypedCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, caret);
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(18, 52, 86);
        f.TypeInto("EditHTML", typed);
        auto* edit = f.Find<QLineEdit>("EditHTML");
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->cursorPosition(), caret);
        // GetHex() is compared with the "#" put in front, so the stored colour must match the
        // shown text exactly.
        QCOMPARE(QString::fromStdString("#" + f.Window().MainColor.GetHex()), shown);
    }

    void htmlFieldBackspaceAndOverwrite()
    {
        MainWindowFixture f;
        auto* edit = f.Find<QLineEdit>("EditHTML");
        f.TypeInto("EditHTML", "123456");
        // Backspace steps back over a digit; the field stays full.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString("#123450"));
        QCOMPARE(edit->cursorPosition(), 6);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString("#123400"));
        QCOMPARE(edit->cursorPosition(), 5);
        // Typing at caret 5 overwrites places 5 and 6 instead of inserting, giving #1234AB.
        QTest::keyClicks(edit, "ab");
        QCOMPARE(edit->text(), QString("#1234AB"));
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(0x12, 0x34, 0xAB));
        // A digit typed in the middle takes the place of the one at the caret.
        edit->setCursorPosition(3);
        QTest::keyClicks(edit, "f");
        QCOMPARE(edit->text(), QString("#12F4AB"));
        QCOMPARE(edit->cursorPosition(), 4);
        // Before the "#" the digit goes to the first place.
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, "9");
        QCOMPARE(edit->text(), QString("#92F4AB"));
        QCOMPARE(edit->cursorPosition(), 2);
        // Delete takes the digit at the caret away; the rest moves up and is padded.
        edit->setCursorPosition(1);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QString("#2F4AB0"));
        QCOMPARE(edit->cursorPosition(), 1);
    }

    void ringSpinButtonWraps()
    {
        MainWindowFixture f;
        ShowPage(f, 2);
        f.Window().MainColor.SetHSB(0, 100, 100);
        auto* spin = f.Find<ColorRing>("ColorRing")->UpDownH();
        // At hue 0 the ring's spin button steps down to 359 and its position follows. Stepping up
        // from 359 gives 0 again.
        spin->StepDown();
        QCOMPARE(f.Window().MainColor.Hue(), 359);
        QCOMPARE(spin->Position(), 359);
        spin->StepUp();
        QCOMPARE(f.Window().MainColor.Hue(), 0);
        QCOMPARE(f.Find<QLineEdit>("Edit1")->text(), QString("0"));
        // The HSB page's spin button stops at its ends instead.
        ShowPage(f, 1);
        // Named like the ring's own spin button, so looked up on its page.
        f.Find<QWidget>("TabSheet2")->findChild<SpinButton*>("UpDownH")->StepDown();
        // Stepping down at hue 0 leaves the hue at 0.
        QCOMPARE(f.Window().MainColor.Hue(), 0);
    }

    void hueMarkerDraggedPastTheEndGivesHueZeroAndStaysRight()
    {
        MainWindowFixture f;
        ShowPage(f, 1);
        // Hue 200 puts the bar at 200*255/360, which is 141 in integer steps. The drag of 400 runs
        // well past the 255 end.
        f.Window().MainColor.SetHSB(200, 100, 100);
        auto* bar = f.Find<ColorTrackBar>("ColorBarH");
        DragMarker(bar, 400);
        QCOMPARE(f.Window().MainColor.Hue(), 0);
        // The stored hue is 360 wrapped to 0, yet the marker stays at the right end (255) instead
        // of jumping back to the left.
        QCOMPARE(bar->GetPosition(), 255);
        QVERIFY(!bar->UserMoved);
        QCOMPARE(f.Find<QLineEdit>("EditH")->text(), QString("0"));
        // A hue typed afterwards is kept exactly; the bar's rounded position must
        // not be read back as a drag.
        f.TypeInto("EditH", "100");
        QCOMPARE(f.Window().MainColor.Hue(), 100);
        // 100*255/360 is 70 in integer steps. Reading 70 back would give about 98.8, which is why
        // the hue must stay 100.
        QCOMPARE(bar->GetPosition(), 100 * 255 / 360);
    }

    void markerDragRecordsOneHistoryEntry()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(0, 0, 0);
        const std::size_t before = f.Window().History.Buffer().size();
        // The four moves of the drag pass red through 50, 100 and 150 before reaching 200. Only
        // the final value may reach the history, as a single entry "200".
        DragMarker(f.Find<ColorTrackBar>("ColorBarRed"), 200);
        QCOMPARE(f.Window().MainColor.Red(), 200);
        QCOMPARE(f.Window().History.Buffer().size(), before + 1);
        QCOMPARE(f.Window().History.Buffer().front(), std::string("200"));
        // SkipHistory must be cleared once the drag ends, or later changes would go unrecorded.
        QVERIFY(!f.Window().SkipHistory);
    }

    void hsbPageShowsHue360()
    {
        MainWindowFixture f;
        ShowPage(f, 1);
        // Here red is highest and blue is 1 above green. The hue is 60*(0-1)/255, about -0.24,
        // which wraps to about 359.76 and rounds to 360. Saturation and brightness are both 100.
        f.Window().MainColor.SetRGB(255, 0, 1);
        QCOMPARE(f.Find<QLineEdit>("EditH")->text(), QString("360"));
        QCOMPARE(f.Find<QLabel>("LabelHSB")->text(), QString("HSB : 360 , 100 , 100"));
        QCOMPARE(f.Find<QLabel>("LabelRGB")->text(), QString("RGB : 255 , 0 , 1"));
    }

    void webSafeIndicatorShowsNearestColor()
    {
        MainWindowFixture f;
        auto* indicator = f.Find<ColorPanel>("Panel2");
        // Web-safe channels are multiples of 51. Red 18 goes to 0, green 52 to 51 (0x33), and blue
        // 86 to 102 (0x66), since 16 is nearer than 35.
        f.Window().MainColor.SetRGB(18, 52, 86);
        QVERIFY(indicator->isVisible());
        QCOMPARE(indicator->Color(), MakeColor(0x00, 0x33, 0x66));
        // Every channel here is already a multiple of 51, so the indicator hides.
        f.Window().MainColor.SetRGB(51, 102, 153);
        QVERIFY(!indicator->isVisible());
    }

    void hueBarFollowsCheckBox()
    {
        MainWindowFixture f;
        ShowPage(f, 1);
        // With brightness 0 and the check box unticked, the gradient follows the current colour,
        // so even its middle is black.
        f.Window().MainColor.SetHSB(0, 100, 0);
        auto* bar = f.Find<ColorTrackBar>("ColorBarH");
        QCOMPARE(bar->Gradient().pixelColor(128, 7), QColor(Qt::black));
        f.Find<QCheckBox>("CheckBox1")->click();
        // After the click the bar shows pure hues. Pixel 85 is 85/255 of 360, which is hue 120
        // (green).
        QCOMPARE(bar->Gradient().pixelColor(0, 7), QColor(Qt::red));
        QVERIFY(bar->Gradient().pixelColor(85, 7).green() > 200);  // about hue 120
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowEditingTest)
#include "MainWindowEditingTest.moc"
