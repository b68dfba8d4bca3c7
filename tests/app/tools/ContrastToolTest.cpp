// The contrast tool driven against a stand-in for the main window: the verdict, the
// WCAG ratio and grades, the eight deficiency previews, the match lists, the
// selection mode and saving.
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include "app/tools/ContrastTool.h"
#include "core/swatch/SwatchItem.h"
#include "core/tools/BlindSimulation.h"
#include "core/tools/Contrast.h"
#include "support/FakeToolHost.h"
#include "support/ToolWindowDriver.h"

using namespace pigmora;
using namespace pigmora::testing;

namespace {

using Items = std::vector<std::string>;

const ColorInt kWhite = MakeColor(255, 255, 255);
const ColorInt kRed = MakeColor(255, 0, 0);

// Each test builds one of these: the foreground goes to the host's current colour, the background
// to its first temporary colour, and openSet becomes the open swatch set the tool reads, all
// before the tool is constructed and shown.
struct Session {
    FakeToolHost host;
    ContrastTool* tool;

    Session(ColorInt foreground, ColorInt background, Items openSet = {})
    {
        host.current = foreground;
        host.temporary1 = background;
        host.openSet = std::move(openSet);
        tool = new ContrastTool(host);
        tool->show();
    }
    ~Session() { delete ContrastForm; }

    // Text and Style find a QLabel inside the tool by object name, so a renamed label fails the
    // lookup rather than the comparison.
    QString Text(const QString& label) { return FindIn<QLabel>(*tool, label)->text(); }
    QString Style(const QString& label) { return FindIn<QLabel>(*tool, label)->styleSheet(); }
    // Gives the swatch strings as the list holds them, so a number parsed from the set is compared
    // in its stored form.
    Items Matches(SwatchListWidget* list) { return list->Items().Items(); }
};

}  // namespace

class ContrastToolTest : public QObject {
    Q_OBJECT

private slots:
    // Colours go in as plain ints; each row pairs the verdict text with the colour its label must
    // carry, blue for strong, magenta for low but bright enough, red for too low.
    void verdictInItsColor_data()
    {
        QTest::addColumn<int>("foreground");
        QTest::addColumn<int>("background");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::newRow("black on white") << 0 << kWhite << "對比度：100 %   強烈" << "#0000ff";
        QTest::newRow("blue on white") << MakeColor(0, 0, 255) << kWhite << "對比度：72.16 %   強烈" << "#0000ff";
        QTest::newRow("grey on white") << MakeColor(128, 128, 128) << kWhite
                                       << "對比度：49.8 %   過低，但亮度對比達到標準" << "#ff00ff";
        QTest::newRow("equal") << kRed << kRed << "對比度：0 %   過低" << "#ff0000";
        // The boundary row: exactly 70 % still counts as strong.
        QTest::newRow("exactly 70") << 0 << MakeColor(240, 254, 0) << "對比度：70 %   強烈" << "#0000ff";
    }
    void verdictInItsColor()
    {
        QFETCH(int, foreground);
        QFETCH(int, background);
        QFETCH(QString, text);
        QFETCH(QString, color);
        Session s(foreground, background);
        QCOMPARE(s.tool->windowTitle(), QString("對比度工具"));
        QCOMPARE(s.Text("StaticText1"), text);
        // On failure the whole stylesheet is printed, not just the missing colour.
        QVERIFY2(s.Style("StaticText1").contains(color), qPrintable(s.Style("StaticText1")));
        QCOMPARE(s.Text("LabelFront"), QString("前景文字"));
        QVERIFY(s.Style("LabelFront").contains(ToQColor(foreground).name()));
        // The background frame is filled with the background and bordered in its inverse, so the
        // border stays visible whatever the background.
        const QString back = FindIn<QFrame>(*s.tool, "ShapeBack")->styleSheet();
        QVERIFY2(back.contains("background: " + ToQColor(background).name()), qPrintable(back));
        QVERIFY2(back.contains("solid " + ToQColor(InverseColor(background)).name()), qPrintable(back));
    }

    // The two greys on white fall either side of 4.5:1, so 4.48 fails AA for normal text but
    // passes AA for large text (3:1), while 4.54 passes AA normal and AAA large (4.5:1); black
    // reaches 21:1 and passes all four.
    void wcagRatioAndGrades_data()
    {
        QTest::addColumn<int>("foreground");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("large");
        QTest::newRow("#777777") << MakeColor(0x77, 0x77, 0x77) << "WCAG 2.2 對比值：4.48:1"
                                 << "一般文字：AA 未達　AAA 未達" << "大型文字：AA 通過　AAA 未達";
        QTest::newRow("#767676") << MakeColor(0x76, 0x76, 0x76) << "WCAG 2.2 對比值：4.54:1"
                                 << "一般文字：AA 通過　AAA 未達" << "大型文字：AA 通過　AAA 通過";
        QTest::newRow("black") << 0 << "WCAG 2.2 對比值：21:1" << "一般文字：AA 通過　AAA 通過"
                               << "大型文字：AA 通過　AAA 通過";
    }
    void wcagRatioAndGrades()
    {
        QFETCH(int, foreground);
        QFETCH(QString, ratio);
        QFETCH(QString, normal);
        QFETCH(QString, large);
        Session s(foreground, kWhite);
        QCOMPARE(s.Text("LabelWcag"), ratio);
        QCOMPARE(s.Text("LabelWcagNormal"), normal);
        QCOMPARE(s.Text("LabelWcagLarge"), large);
    }

    // Dark text on a light ground gives a positive Lc and light on dark a negative one; an equal
    // pair gives 0, which is rated unfit for text.
    void apcaBesideWcag_data()
    {
        QTest::addColumn<int>("foreground");
        QTest::addColumn<int>("background");
        QTest::addColumn<QString>("apca");
        QTest::newRow("grey on white") << MakeColor(0x88, 0x88, 0x88) << kWhite << "APCA Lc：63.1　適合大字";
        QTest::newRow("white on grey") << kWhite << MakeColor(0x88, 0x88, 0x88) << "APCA Lc：-68.5　適合大字";
        QTest::newRow("black on white") << 0 << kWhite << "APCA Lc：106　適合內文";
        QTest::newRow("light grey on black") << MakeColor(0xAA, 0xAA, 0xAA) << 0 << "APCA Lc：-56.2　僅適合標題";
        QTest::newRow("same") << kWhite << kWhite << "APCA Lc：0　不適合文字";
    }
    void apcaBesideWcag()
    {
        QFETCH(int, foreground);
        QFETCH(int, background);
        QFETCH(QString, apca);
        Session s(foreground, background);
        QCOMPARE(s.Text("LabelApca"), apca);
    }

    // The expected values come from the same core functions the tool is meant to use, simulating
    // each colour separately and then measuring their contrast, so any drift between tool and core
    // shows up; captions are indexed by type minus one.
    void eightPreviewsSeeTheSimulatedPair()
    {
        const ColorInt foreground = MakeColor(200, 40, 40);
        const ColorInt background = MakeColor(40, 160, 40);
        Session s(foreground, background);
        const char* const captions[] = {"紅色盲對比度：", "綠色盲對比度：", "藍色盲對比度：", "紅色弱對比度：",
                                        "綠色弱對比度：", "藍色弱對比度：", "典型全色盲對比度：",
                                        "非典型全色盲對比度："};
        for (int type = 1; type <= 8; ++type) {
            const ColorInt f = SimulateBlindColor(foreground, type);
            const ColorInt g = SimulateBlindColor(background, type);
            const ColorContrastResult seen = ColorContrast(f, g);
            const QString k = QString::number(type);
            QCOMPARE(s.Text("LabBlind" + k),
                     QString::fromUtf8(captions[type - 1]) + QString::fromStdString(FormatContrastPercent(seen.percent)) +
                         " %");
            QVERIFY(s.Style("LabBlind" + k).contains(ToQColor(VerdictColor(GradeContrast(seen))).name()));
            QCOMPARE(s.Text("LabRatio" + k), QString::fromStdString(FormatWcagRatio(WcagContrastRatio(f, g))));
            QVERIFY(s.Style("LabFront" + k).contains(ToQColor(f).name()));
            QVERIFY(FindIn<QFrame>(*s.tool, "Shape" + k)->styleSheet().contains("background: " + ToQColor(g).name()));
        }
        // Typical total colour blindness sees grey: the red and green differ in brightness only.
        QVERIFY(s.Text("LabBlind7") != s.Text("LabBlind1"));
    }

    // Every simulation maps equal inputs to equal outputs, so each of the eight previews reads 0
    // %.
    void previewsOfAnEqualPairShowZero()
    {
        Session s(MakeColor(18, 52, 86), MakeColor(18, 52, 86));
        for (int type = 1; type <= 8; ++type)
            QVERIFY(s.Text(QStringLiteral("LabBlind%1").arg(type)).endsWith("：0 %"));
    }

    void previewLayoutColumns()
    {
        Session s(0, kWhite);
        const auto shape = [&s](int type) { return FindIn<QFrame>(*s.tool, QStringLiteral("Shape%1").arg(type)); };
        // Left column 1, 2, 3, 7 and right column 4, 5, 6, 8, top to bottom, each
        // under its caption.
        const int left[] = {1, 2, 3, 7}, right[] = {4, 5, 6, 8};
        for (int row = 0; row < 4; ++row) {
            // Both shapes of a row share a y position and the left one lies further left.
            QCOMPARE(shape(left[row])->y(), shape(right[row])->y());
            QVERIFY(shape(left[row])->x() < shape(right[row])->x());
            if (row > 0)
                QVERIFY(shape(left[row])->y() > shape(left[row - 1])->y());
            // Each caption sits above its shape.
            QVERIFY(FindIn<QLabel>(*s.tool, QStringLiteral("LabBlind%1").arg(left[row]))->y() < shape(left[row])->y());
        }
    }

    // "-" and "caption " are not colours and are skipped; "000" parses to black and is listed as
    // "0". Against the black foreground only white qualifies as a background; against the white
    // background black, red and black again qualify, while mid grey qualifies for neither list.
    void matchListsSkipSeparatorsAndCaptions()
    {
        Session s(0, kWhite, {"-", "16777215", "caption ", "0", "8421504", "255", "000"});
        QCOMPARE(s.Matches(s.tool->ColorList1()), (Items{"16777215"}));
        QCOMPARE(s.Matches(s.tool->ColorList2()), (Items{"0", "255", "0"}));
        QCOMPARE(s.tool->ColorList1()->GetStyle(), 0);
        QVERIFY(!s.tool->ResultMenu());  // no menu on these lists
        // Their hints say what a click does, not how to drag swatches.
        QCOMPARE(s.tool->ColorList1()->ListBox()->toolTip(), QString("按一下項目做為背景色"));
        QCOMPARE(s.tool->ColorList2()->ListBox()->toolTip(), QString("按一下項目做為前景色"));
    }

    // Without a Session, so that setOpen can be cleared before the tool is built.
    void noSetOpenEmptiesTheMatches()
    {
        FakeToolHost host;
        host.setOpen = false;
        host.temporary1 = kWhite;
        host.openSet = {"16777215"};  // not looked at while no set is open
        auto* tool = new ContrastTool(host);
        tool->show();
        // With no set open both lists stay empty, even though openSet holds white.
        QVERIFY(tool->ColorList1()->Items().Items().empty());
        QVERIFY(tool->ColorList2()->Items().Items().empty());
        delete tool;
    }

    // Against near-black both white and 65535 stand out; clicking index 1 takes 65535, which the
    // panel shows as yellow, as the background while the black foreground stays.
    void aForegroundMatchReplacesTheBackground()
    {
        Session s(0, MakeColor(20, 20, 20), {"16777215", "65535"});
        QCOMPARE(s.Matches(s.tool->ColorList1()), (Items{"16777215", "65535"}));
        ClickItem(s.tool->ColorList1(), 1);
        QCOMPARE(PanelColor(*s.tool, "Panel1"), 0);
        QCOMPARE(PanelColor(*s.tool, "Panel2"), MakeColor(255, 255, 0));
        // Rebuilt for the new pair: nothing of the set stands out against yellow.
        QCOMPARE(s.Matches(s.tool->ColorList2()), Items{});
        QCOMPARE(s.Text("StaticText1"), QString::fromStdString(ContrastResultText(ColorContrast(0, MakeColor(255, 255, 0)))));
    }

    // Near-white on white: only black qualifies as a foreground, and clicking it replaces the
    // foreground and leaves the background alone.
    void aBackgroundMatchReplacesTheForeground()
    {
        Session s(MakeColor(250, 250, 250), kWhite, {"0", "16777215"});
        QCOMPARE(s.Matches(s.tool->ColorList2()), (Items{"0"}));
        ClickItem(s.tool->ColorList2(), 0);
        QCOMPARE(PanelColor(*s.tool, "Panel1"), 0);
        QCOMPARE(PanelColor(*s.tool, "Panel2"), kWhite);
    }

    // Clicking a panel hands it to the host as the selection target and hides the tool until the
    // host confirms; confirming black for the background gives an equal pair, hence 0 %.
    void panelsChooseThroughTheHost()
    {
        Session s(0, kWhite);
        QTest::mouseClick(FindIn<ColorPanel>(*s.tool, "Panel2"), Qt::LeftButton);
        QCOMPARE(s.host.selectTarget.data(), FindIn<ColorPanel>(*s.tool, "Panel2"));
        QVERIFY(!s.tool->isVisible());
        s.host.Confirm(0);
        QVERIFY(s.tool->isVisible());
        QCOMPARE(s.Text("StaticText1"), QString("對比度：0 %   過低"));
    }

    // Saving appends the foreground (red, 255) before the background (white), then asks the host
    // to close the tools once.
    void saveStoresForegroundThenBackground()
    {
        Session s(kRed, kWhite);
        // The QPointer clears when the tool is deleted, and QTRY_VERIFY waits for a deletion that
        // may be deferred to the event loop.
        QPointer<QWidget> tool(s.tool);
        auto* save = FindIn<QToolButton>(*s.tool, "SpeedButton2");
        QCOMPARE(save->text(), QString("存入色票"));
        QCOMPARE(save->toolTip(), QString("將前景色與背景色存入色票"));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(s.host.openSet, (Items{"255", "16777215"}));
        QCOMPARE(s.host.toolsClosed, 1);
        QTRY_VERIFY(!tool);
    }
};

// QTEST_MAIN sets up the GUI application the widgets need.
QTEST_MAIN(ContrastToolTest)
#include "ContrastToolTest.moc"
