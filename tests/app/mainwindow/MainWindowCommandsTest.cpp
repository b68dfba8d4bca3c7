// The main window's commands as a user gives them: code keys and buttons, the field
// menu, the colour ring, the web palette, the temporary colours and the quick commands.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <numbers>

#include "app/mainwindow/ColorRing.h"
#include "app/platform/Desktop.h"
#include "app/platform/Random.h"
#include "app/widgets/ColorPanel.h"
#include "app/widgets/ImageView.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"

using namespace pigmora;
using namespace pigmora::platform;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedMessageBoxes;

namespace {

QString Clipboard()
{
    return QApplication::clipboard()->text();
}

void Activate(MainWindowFixture& f)
{
    // Key clicks sent to the window reach its shortcuts only when it is active, so tests that
    // press F-keys activate it first and wait for the platform to confirm.
    f.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Window()));
}

}  // namespace

class MainWindowCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row lists the texts F1 to F11 copy, in key order. For 18,52,86: 0x563412, $563412,
    // &H563412 and 563412 put blue first; percentages are truncated (86/255 is 33.7%, shown as
    // 33%); the hue is 240 + 60·(18−52)/68 = 210; 5649426 is 86·65536 + 52·256 + 18.
    void functionKeysCopyEveryNotation_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("18 52 86") << 18 << 52 << 86
                                  << QStringList{"#123456", "RGB(18,52,86)", "0x563412", "$563412", "&H563412",
                                                 "123456", "RGB(7%,20%,33%)", "210,80,33", "18,52,86", "5649426",
                                                 "563412"};
        QTest::newRow("10 0 255") << 10 << 0 << 255
                                  << QStringList{"#0A00FF", "RGB(10,0,255)", "0xFF000A", "$FF000A", "&HFF000A",
                                                 "0A00FF", "RGB(3%,0%,100%)", "242,100,100", "10,0,255",
                                                 "16711690", "FF000A"};
    }
    void functionKeysCopyEveryNotation()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QStringList, texts);
        MainWindowFixture f;
        Activate(f);
        f.Window().MainColor.SetRGB(red, green, blue);
        for (int i = 0; i < texts.size(); ++i) {
            // Clearing before each key stops a text from the previous key from passing.
            QApplication::clipboard()->clear();
            // Qt's function-key codes are consecutive, so Key_F1 + i is the key for texts[i].
            QTest::keyClick(&f.Window(), Qt::Key(Qt::Key_F1 + i));
            QCOMPARE(Clipboard(), texts[i]);
        }
    }

    void f12PastesOrSaysItCannotTell()
    {
        MainWindowFixture f;
        Activate(f);
        ScriptedMessageBoxes boxes;
        // Spaces inside the rgb() text are accepted.
        QApplication::clipboard()->setText("rgb( 18 , 52 , 86 )");
        QTest::keyClick(&f.Window(), Qt::Key_F12);
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(18, 52, 86));
        QCOMPARE(f.Find<QLineEdit>("EditHTML")->text(), QString("#123456"));
        // A bare decimal, though F10 copies colours in this form, is not taken by F12: it shows an
        // error box and keeps the colour.
        QApplication::clipboard()->setText("5649426");
        QTest::keyClick(&f.Window(), Qt::Key_F12);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown()[0].text, QString("無法判斷色碼格式!"));
        QCOMPARE(boxes.Shown()[0].flags, unsigned(MB_OK | MB_ICONERROR));
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(18, 52, 86));
    }

    void htmlAndCssButtonsCopyTheOtherFormWithCtrl()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(18, 52, 86);
        QTest::mouseClick(f.Find<QToolButton>("SpeedButton1"), Qt::LeftButton);
        QCOMPARE(Clipboard(), QString("#123456"));
        // With Ctrl, SpeedButton3 copies the percentage notation that F7 gives.
        QTest::mouseClick(f.Find<QToolButton>("SpeedButton3"), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QString("RGB(7%,20%,33%)"));
    }

    void fieldMenuPastesIntoTheHtmlField()
    {
        MainWindowFixture f;
        auto* html = f.Find<QLineEdit>("EditHTML");
        emit html->customContextMenuRequested(QPoint(2, 2));
        // N37 is shown only while the menu serves the HTML field.
        QVERIFY(f.Window().FieldMenu()->findChild<QAction*>("N37")->isVisible());
        // Without #, "fff" is padded with zeros, not expanded: #FFF000, that is 255,240,0.
        QApplication::clipboard()->setText("fff");
        f.Window().FieldMenu()->findChild<QAction*>("N13")->trigger();
        f.Window().FieldMenu()->hide();
        QCOMPARE(html->text(), QString("#FFF000"));
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(255, 240, 0));
        // Another field takes the text through its own rules; no "without #" item there.
        auto* red = f.Find<QLineEdit>("EditRed");
        emit red->customContextMenuRequested(QPoint(2, 2));
        QVERIFY(!f.Window().FieldMenu()->findChild<QAction*>("N37")->isVisible());
        // 300 is out of range for a channel, so the red field clamps it to 255; N12 then copies
        // the field's text.
        QApplication::clipboard()->setText("300");
        f.Window().FieldMenu()->findChild<QAction*>("N13")->trigger();
        f.Window().FieldMenu()->hide();
        QCOMPARE(red->text(), QString("255"));
        f.Window().FieldMenu()->findChild<QAction*>("N12")->trigger();
        QCOMPARE(Clipboard(), QString("255"));
    }

    void ringClicksAndDragSetTheHue()
    {
        MainWindowFixture f;
        // Tab 2 holds the ring, whose centre is at 77,77 in the ring image.
        f.Find<QTabWidget>("PageControl1")->setCurrentIndex(2);
        f.Window().MainColor.SetHSB(0, 100, 100);
        auto* ring = f.Find<ColorRing>("ColorRing");
        const QPoint centre(77, 77);
        // Hue follows the on-screen angle around the centre: 40 pixels straight up gives 270, and
        // straight down (at the end of the drag) gives 90.
        QTest::mousePress(ring->Image1(), Qt::LeftButton, {}, centre + QPoint(0, -40));
        QCOMPARE(f.Window().MainColor.Hue(), 270);
        QTest::mousePress(ring->Image1(), Qt::LeftButton, {}, centre + QPoint(24, 0));  // the white disc
        QCOMPARE(f.Window().MainColor.Hue(), 270);

        // "四等分": clicking the scheme marker at 120 (hue 300 + 180) makes it the hue.
        f.Find<QComboBox>("ComboBox2")->setCurrentIndex(3);
        f.Window().MainColor.SetHue(300);
        QWidget* marker = ring->SchemeMarker(1);
        QVERIFY(marker->isVisible());
        QTest::mousePress(ring->SchemeMarker(2), Qt::LeftButton);
        QCOMPARE(f.Window().MainColor.Hue(), 120);

        // A drag of the main marker: the hue follows, one history entry at the end.
        const std::size_t before = f.Window().History.Buffer().size();
        QWidget* main = ring->ShapeMain();
        QTest::mousePress(main, Qt::LeftButton, {}, QPoint(10, 10));
        for (const QPoint target : {centre + QPoint(40, 0), centre + QPoint(0, 40)})
            QTest::mouseMove(main, target - main->pos());
        QTest::mouseRelease(main, Qt::LeftButton, {}, centre + QPoint(0, 40) - main->pos());
        QCOMPARE(f.Window().MainColor.Hue(), 90);
        QCOMPARE(f.Find<QLineEdit>("Edit1")->text(), QString("90"));
        QCOMPARE(f.Window().History.Buffer().size(), before + 1);
        // SkipHistory is back to false once the drag ends, so later changes are recorded again.
        QVERIFY(!f.Window().SkipHistory);

        ring->PopupMenu1()->findChild<QAction*>("N1802")->trigger();
        QCOMPARE(f.Window().MainColor.Hue(), 180);
    }

    void ringSpokesStayInsideTheBorder()
    {
        MainWindowFixture f;
        f.Find<QTabWidget>("PageControl1")->setCurrentIndex(2);
        f.Window().MainColor.SetRGB(255, 0, 0);
        const QImage ring = f.Find<ColorRing>("ColorRing")->Image1()->Image();
        const QColor white(Qt::white), grey(204, 204, 204);
        // Outward along every direction: once the grey border is met, nothing but
        // border and background follows.
        for (int step = 0; step < 1440; ++step) {
            // 1440 steps of π/720 radians are quarter-degree spokes all round; each is walked
            // outward in quarter-pixel steps from radius 30 to just under 75.
            const double angle = step * std::numbers::pi / 720;
            bool border = false;
            for (double r = 30; r < 75; r += 0.25) {
                // The y term is subtracted because image rows grow downward.
                const QPoint p(qRound(77 + r * std::cos(angle)), qRound(77 - r * std::sin(angle)));
                const QColor c = ring.pixelColor(p);
                // Once the grey border has been seen, the flag stays set for the rest of the
                // spoke.
                border = border || c == grey;
                QVERIFY2(!border || c == grey || c == white,
                         qPrintable(QString("(%1,%2) %3").arg(p.x()).arg(p.y()).arg(c.name())));
            }
            // Every spoke must reach the border before radius 75.
            QVERIFY(border);
        }
    }

    void paletteOpensPicksAndCloses()
    {
        MainWindowFixture f;
        auto* button = f.Find<QToolButton>("SpeedButton5");
        // SpeedButton5 toggles the palette: open, closed, then open again for the checks below.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(f.Window().IsWebPaletteOpen());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!f.Window().IsWebPaletteOpen());
        QTest::mouseClick(button, Qt::LeftButton);

        auto* image = f.Find<ImageView>("Image2");
        // Cells are 11 pixels apart; column 7, row 8 has its top-left at 77,88 and its middle at
        // 82,93, which holds CC3366 in the first arrangement.
        QCOMPARE(image->Image().pixelColor(7 * 11 + 5, 8 * 11 + 5), QColor(0xCC, 0x33, 0x66));
        QTest::mouseMove(image, QPoint(7 * 11 + 5, 8 * 11 + 5));
        // Named like the swatch list's and the ring's markers, so looked up in the panel.
        auto* marker = f.Find<QWidget>("Panel1")->findChild<QWidget*>("Shape1");
        QCOMPARE(marker->pos(), image->pos() + QPoint(77, 88));
        // The next moves land on the marker, which lies over the cell.
        QTest::mouseMove(marker, QPoint(5, 6));
        QCOMPARE(marker->pos(), image->pos() + QPoint(77, 88));
        // Its left column lies on a grid line, which belongs to the cell on the left.
        // (QTest takes the point 0,0 for the middle.)
        QTest::mouseMove(marker, QPoint(0, 5));
        QCOMPARE(marker->pos(), image->pos() + QPoint(66, 88));
        QTest::mouseMove(image, QPoint(7 * 11 + 5, 8 * 11 + 5));
        QCOMPARE(marker->pos(), image->pos() + QPoint(77, 88));
        // Clicking the marker takes the cell's colour and closes the palette.
        QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(0xCC, 0x33, 0x66));
        QVERIFY(!f.Window().IsWebPaletteOpen());

        // The continuous arrangement, and the bottom row's magenta.
        QTest::mouseClick(button, Qt::LeftButton);
        f.Find<QRadioButton>("RadioButton2")->click();
        // The continuous arrangement puts 996633 in the same cell, and cell 11,12 holds 255,0,255.
        QCOMPARE(image->Image().pixelColor(7 * 11 + 5, 8 * 11 + 5), QColor(0x99, 0x66, 0x33));
        QTest::mouseMove(image, QPoint(11 * 11 + 5, 12 * 11 + 5));
        QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(255, 0, 255));
        f.Close();
        // The arrangement chosen last is written to the config on close.
        QCOMPARE(f.ConfigBytes().contains("LastWebPalette=2"), true);
    }

    void webSafeIndicatorClickConvertsAndHides()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(18, 52, 86);
        auto* indicator = f.Find<ColorPanel>("Panel2");
        QTest::mouseClick(indicator, Qt::LeftButton);
        // Each channel goes to the nearest multiple of 51: 18 to 0, 52 to 51, 86 to 102; the
        // result is web-safe, so the indicator hides.
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(0, 51, 102));
        QVERIFY(!indicator->isVisible());
    }

    void webSafeIndicatorFollowsTheOption()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(18, 52, 86);
        auto* indicator = f.Find<ColorPanel>("Panel2");
        QVERIFY(indicator->isVisible());
        ScriptedMessageBoxes boxes;
        // Turning the option off asks first; IDYES lets it go off.
        boxes.Answer(IDYES);
        f.Find<QAction>("N46")->trigger();
        // Off: no indicator, not even one left over from the last colour.
        QVERIFY(!indicator->isVisible());
        f.Window().MainColor.SetRGB(200, 10, 10);
        QVERIFY(!indicator->isVisible());
        f.Find<QAction>("N46")->trigger();  // on again: shows the current colour's at once
        QVERIFY(indicator->isVisible());
        // 200,10,10 goes to the web-safe 204,0,0, shown as soon as the option is back on.
        QCOMPARE(indicator->Color(), MakeColor(204, 0, 0));
    }

    void webSafeIndicatorStartsHiddenWhenTheOptionIsOff()
    {
        // LastColor is the integer form of 18,52,86, so the colour loads while the indicator stays
        // hidden.
        MainWindowFixture f("[config]\r\nCheckWebSafe=0\r\n[note]\r\nLastColor=5649426\r\n");
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(18, 52, 86));
        QVERIFY(!f.Find<ColorPanel>("Panel2")->isVisible());
    }

    void parkedPaletteTakesNoFocus()
    {
        MainWindowFixture f;
        Activate(f);
        auto* panel = f.Find<QWidget>("Panel1");
        QVERIFY(!f.Window().IsWebPaletteOpen());
        f.Find<QLineEdit>("EditHTML")->setFocus();
        // Round the whole focus chain, and some: never into the palette out of sight.
        for (int step = 0; step < 80; ++step) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(!panel->isAncestorOf(focus), qPrintable(focus->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // Open, its arrangement buttons are reachable again.
        QTest::mouseClick(f.Find<QToolButton>("SpeedButton5"), Qt::LeftButton);
        QVERIFY(f.Find<QRadioButton>("RadioButton1")->isVisibleTo(&f.Window()));
        QVERIFY(f.Find<QRadioButton>("RadioButton1")->focusPolicy() != Qt::NoFocus);
    }

    void styleMenuHasItsSeparator()
    {
        MainWindowFixture f;
        const QList<QAction*> items = f.Window().findChild<QMenu*>("PopupMenu4")->actions();
        QStringList names;
        for (const QAction* item : items)
            names << (item->isSeparator() ? "N60:" + item->objectName() : item->objectName());
        QCOMPARE(names, QStringList({"PopCStyle1", "PopCStyle2", "PopCStyle3", "PopCStyle0", "N60:N60", "PopCStyle4"}));
    }

    void temporaryColorsStoreResetAndPick()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(18, 52, 86);
        QTest::mouseClick(f.Find<QToolButton>("SpeedButton11"), Qt::LeftButton);
        auto* first = f.Find<ColorPanel>("Panel9");
        QCOMPARE(first->Color(), MakeColor(18, 52, 86));
        auto* strip = f.Find<ImageView>("ImageGradually");
        // The strip's top-left pixel shows the stored colour.
        QCOMPARE(strip->Image().pixelColor(5, 0), QColor(18, 52, 86));
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(5, 24));
        // (18+255)/2 = 136.5, (52+255)/2 = 153.5 and (86+255)/2 = 170.5, each cut to its whole
        // part.
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(136, 153, 170));  // half-way to white, truncated

        QTest::mouseClick(first, Qt::RightButton);  // resets before the menu, even if dismissed
        QCOMPARE(first->Color(), MakeColor(0, 0, 0));
        f.Window().findChild<QMenu*>("PopupMenu5")->hide();
        // Panel10 holds white here; a left click makes it the main colour.
        QTest::mouseClick(f.Find<ColorPanel>("Panel10"), Qt::LeftButton);
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(255, 255, 255));
    }

    void optionsAskBeforeTurningOff_data()
    {
        QTest::addColumn<QByteArray>("option");
        QTest::addColumn<QString>("questionStart");
        QTest::newRow("web-safe check") << QByteArray("N46") << "若將檢測網頁安全色勾選";
        QTest::newRow("tool tips") << QByteArray("N48") << "若顯示工具提示勾選時";
    }
    void optionsAskBeforeTurningOff()
    {
        QFETCH(QByteArray, option);
        QFETCH(QString, questionStart);
        MainWindowFixture f;
        auto* action = f.Find<QAction>(option.constData());
        ScriptedMessageBoxes boxes;
        // IDNO keeps the option on; IDYES then turns it off, so two questions are shown in all.
        boxes.Answer(IDNO);
        action->trigger();
        QVERIFY(action->isChecked());
        boxes.Answer(IDYES);
        action->trigger();
        QVERIFY(!action->isChecked());
        QCOMPARE(boxes.Shown().size(), 2);
        QVERIFY(boxes.Shown()[0].text.startsWith(questionStart));
        QCOMPARE(boxes.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONINFORMATION));
        action->trigger();  // turning on asks nothing
        QVERIFY(action->isChecked());
        QCOMPARE(boxes.Shown().size(), 2);
        // Both rows end with their option on again, so tool tips are enabled either way.
        QVERIFY(ToolTipsEnabled());
    }

    void quickCommands()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetHSB(200, 60, 70);
        f.Find<QAction>("N17")->trigger();
        // N17 turns the hue by 180 degrees, 200 to 20, keeping saturation and brightness.
        QCOMPARE(f.Window().MainColor.Hue(), 20);
        QCOMPARE(f.Window().MainColor.Saturation(), 60);
        QCOMPARE(f.Window().MainColor.Brightness(), 70);
        f.Window().MainColor.SetRGB(18, 52, 86);
        f.Find<QAction>("N42")->trigger();
        // N42 inverts each channel: 255−18 = 237, 255−52 = 203, 255−86 = 169.
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(237, 203, 169));

        // The random colour: every draw is 10..255; a low source gives the floor.
        std::vector<std::pair<int, int>> asked;
        // The replacement source records each range asked for and returns its low end;
        // SetRandomSource hands back the previous source so it can be restored.
        const auto previous = SetRandomSource([&](int lo, int hi) {
            asked.emplace_back(lo, hi);
            return lo;
        });
        f.Find<QAction>("N23")->trigger();
        // Restoring right after the trigger makes the 200 draws below use the normal source.
        SetRandomSource(previous);
        // Three draws, one per channel, each over 10..255.
        QCOMPARE(asked.size(), std::size_t(3));
        QVERIFY(std::all_of(asked.begin(), asked.end(), [](auto r) { return r == std::pair(10, 255); }));
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(10, 10, 10));
        for (int i = 0; i < 200; ++i) {
            f.Find<QAction>("N23")->trigger();
            const RgbHsbColor& c = f.Window().MainColor;
            QVERIFY(c.Red() >= 10 && c.Green() >= 10 && c.Blue() >= 10);
        }

        f.Window().CopyColorAsPicture();
        const QImage picture = QApplication::clipboard()->image();
        // The picture is 20 by 20; its middle pixel converts back to the main colour.
        QCOMPARE(picture.size(), QSize(20, 20));
        QCOMPARE(FromQColor(picture.pixelColor(10, 10)), f.Window().MainColor.GetColor());
    }
};

QTEST_MAIN(MainWindowCommandsTest)
#include "MainWindowCommandsTest.moc"
