// The tips of the day: stepping through tips, the start-up setting, several windows
// from the menu, and a missing or empty tips file.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QDialog>
#include <QtTest>

#include "app/help/TipOfTheDay.h"
#include "app/platform/Random.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using namespace pigmora::platform;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedMessageBoxes;
using pigmora::testing::WriteWholeFile;

namespace fs = std::filesystem;

namespace {

// The random draw picks this index (within its range).
struct FixedRandom {
    // Swaps in a random source that returns index clamped to the requested range, and keeps the
    // previous source. For example, FixedRandom(1) over 0..2 picks 1, and FixedRandom(5) over 0..2
    // picks 2.
    explicit FixedRandom(int index)
        : previous(SetRandomSource([index](int lo, int hi) { return std::clamp(index, lo, hi); }))
    {
    }
    // Restoring the previous source on destruction keeps the fixed draw from leaking into later
    // tests.
    ~FixedRandom() { SetRandomSource(previous); }
    RandomInRange previous;
};

// Bundles a temporary folder for the tips file, the message-box recorder and the window under
// test. setting stays empty until the window reports its check box through SettingChanged.
struct TipWindow {
    QTemporaryDir dir;
    ScriptedMessageBoxes boxes;
    TipOfTheDay* window = nullptr;
    std::optional<bool> setting;  // what the window handed back on closing

    // The tips file lives in the temporary folder; each test writes it before Open, or leaves it
    // missing.
    fs::path File() const { return fs::path(dir.path().toStdString()) / "todaytip.ini"; }
    void Open(bool showAtStart = true)
    {
        // The callback is attached before show, so any setting the window reports during its life
        // reaches setting.
        window = new TipOfTheDay(File(), showAtStart);
        window->SettingChanged = [this](bool on) { setting = on; };
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // Deletes whatever TodayTip points to when the fixture ends. After a window has closed,
    // TodayTip is null and the delete does nothing.
    ~TipWindow() { delete TodayTip; }
    QString Label() const { return window->findChild<QLabel*>("Label1")->text(); }
    QString Memo() const { return window->findChild<QPlainTextEdit*>("Memo1")->toPlainText(); }
    // Clicks the named push button with the mouse, so the button's own click path is exercised.
    void Press(const char* button) const { QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton); }
};

// Counts the visible top-level TipOfTheDay windows; hidden ones and other widgets add nothing.
int OpenTipWindows()
{
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        count += qobject_cast<TipOfTheDay*>(top) && top->isVisible() ? 1 : 0;
    return count;
}

}  // namespace

class TipOfTheDayTest : public QObject {
    Q_OBJECT

private slots:
    void stepsThroughTheTips()
    {
        TipWindow t;
        // "第一則", "第二則", "第三則" in code page 950.
        WriteWholeFile(t.File(), "\xB2\xC4\xA4\x40\xAB\x68\r\n\xB2\xC4\xA4\x47\xAB\x68\r\n\xB2\xC4\xA4\x54\xAB\x68\r\n");
        // With index 1 fixed, the window opens on the second of the three tips, so the label reads
        // 2 / 3.
        FixedRandom pick(1);
        t.Open();
        QCOMPARE(t.window->windowTitle(), QString("每日小秘訣"));
        QCOMPARE(t.Label(), QString("小秘訣 : 2 / 3"));
        QCOMPARE(t.Memo(), QString("第二則"));
        // Button2 steps forward and wraps past the end: 2 → 3 → 1.
        t.Press("Button2");
        t.Press("Button2");
        QCOMPARE(t.Label(), QString("小秘訣 : 1 / 3"));
        QCOMPARE(t.Memo(), QString("第一則"));
        // Button1 steps back and wraps from the first tip to the last: 1 → 3.
        t.Press("Button1");
        QCOMPARE(t.Label(), QString("小秘訣 : 3 / 3"));
        QCOMPARE(t.Memo(), QString("第三則"));
        QVERIFY(t.boxes.Shown().isEmpty());
        // The window is expected to carry the stay-on-top flag.
        QVERIFY(t.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void oneTipStays()
    {
        TipWindow t;
        // The single tip has no line ending and still counts as one tip. Both buttons leave the
        // counter at 1 / 1.
        WriteWholeFile(t.File(), "only one");
        t.Open();
        QCOMPARE(t.Label(), QString("小秘訣 : 1 / 1"));
        t.Press("Button1");
        QCOMPARE(t.Label(), QString("小秘訣 : 1 / 1"));
        t.Press("Button2");
        QCOMPARE(t.Label(), QString("小秘訣 : 1 / 1"));
        QCOMPARE(t.Memo(), QString("only one"));
    }

    // A missing file and an empty file both leave the window with no tips, but only the missing
    // file shows an error box.
    void missingOrEmptyFile_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << false;
        QTest::newRow("empty") << true;
    }

    void missingOrEmptyFile()
    {
        QFETCH(bool, present);
        TipWindow t;
        if (present)
            WriteWholeFile(t.File(), "");
        t.Open();
        if (present) {
            QVERIFY(t.boxes.Shown().isEmpty());
        } else {
            QCOMPARE(t.boxes.Shown().size(), 1);
            QCOMPARE(t.boxes.Shown().front().text,
                     QString("找不到檔案!!\n") + QString::fromStdString(t.File().string()));
            // The box must use the OK button with the error icon, compared as an unsigned flag
            // set.
            QCOMPARE(t.boxes.Shown().front().flags, unsigned(MB_OK | MB_ICONERROR));
        }
        // Stepping with no tips must not fail. The label falls back to its heading text, the memo
        // stays empty and the window stays open.
        t.Press("Button1");
        t.Press("Button2");
        QCOMPARE(t.Label(), QString("您知道嗎......."));
        QCOMPARE(t.Memo(), QString());
        QVERIFY(t.window->isVisible());
    }

    // before is the setting the window opens with, and click says whether the box is toggled. The
    // reported setting is before != click, so true and true gives false, and true with no click
    // stays true.
    void closingHandsBackTheCheckBox_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("click");
        QTest::newRow("untick") << true << true;
        QTest::newRow("tick") << false << true;
        QTest::newRow("leave") << true << false;
    }

    void closingHandsBackTheCheckBox()
    {
        QFETCH(bool, before);
        QFETCH(bool, click);
        TipWindow t;
        WriteWholeFile(t.File(), "tip");
        t.Open(before);
        auto* box = t.window->findChild<QCheckBox*>("CheckBox1");
        QCOMPARE(box->isChecked(), before);
        if (click)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        // Toggling alone reports nothing; the setting is handed back only on closing.
        QVERIFY(!t.setting);
        // QPointer turns null once the window is destroyed, which shows whether closing freed it.
        QPointer<TipOfTheDay> alive(t.window);
        t.Press("Button3");
        QCOMPARE(t.setting, std::optional<bool>(before != click));
        QTRY_VERIFY(!alive);  // freed on closing
        // TodayTip is cleared once the window is gone.
        QCOMPARE(TodayTip, nullptr);
    }

    // Runs through the main window: tips at start open one window, and unticking then closing
    // turns ShowTodayTip off. After Close the config holds TodayTip=0, so the next start opens no
    // tips.
    void uncheckingMeansNoTipsAtTheNextStart()
    {
        MainWindowFixture f;
        WriteWholeFile(f.Folder() / "todaytip.ini", "a\r\nb\r\n");
        ScriptedMessageBoxes boxes;
        // TipsAtStart is set before Restart, so the restarted window begins with tips turned on.
        f.TipsAtStart = true;
        f.Restart();
        QTRY_VERIFY(TodayTip);
        QCOMPARE(OpenTipWindows(), 1);
        auto* box = TodayTip->findChild<QCheckBox*>("CheckBox1");
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QTest::mouseClick(TodayTip->findChild<QPushButton*>("Button3"), Qt::LeftButton);
        // Closing completes later, so the null pointer is waited for rather than checked at once.
        QTRY_COMPARE(TodayTip, nullptr);
        QVERIFY(!f.Window().ShowTodayTip);
        f.Close();
        QVERIFY(f.ConfigBytes().contains("TodayTip=0"));

        f.Restart();
        // A short wait gives any deferred tips window time to appear before its absence is
        // checked.
        QTest::qWait(50);
        QCOMPARE(TodayTip, nullptr);
        QCOMPARE(OpenTipWindows(), 0);
        QVERIFY(boxes.Shown().isEmpty());
    }

    // A warning box of the start is not covered: the tips wait until it is gone.
    void tipsAtStartWaitForAWarningBox()
    {
        MainWindowFixture f;
        WriteWholeFile(f.Folder() / "todaytip.ini", "a\r\nb\r\n");
        // A modal dialog stands open before the restart, as a start-up warning would.
        QDialog warning;
        warning.setModal(true);
        warning.show();
        f.TipsAtStart = true;
        f.Restart();
        // For 250 ms no tips window may exist while the modal dialog is up. Closing the dialog
        // must then let exactly one tips window appear.
        QTest::qWait(250);
        QCOMPARE(TodayTip, nullptr);
        warning.close();
        QTRY_VERIFY(TodayTip);
        QCOMPARE(OpenTipWindows(), 1);
        TodayTip->close();
    }

    void theMenuOpensANewWindowEachTime()
    {
        // Because the config holds TodayTip=0, the start opens no tips and both windows come from
        // the menu.
        MainWindowFixture f("[config]\r\nTodayTip=0\r\n");
        WriteWholeFile(f.Folder() / "todaytip.ini", "a\r\nb\r\n");
        f.Find<QAction>("N38")->trigger();
        TipOfTheDay* first = TodayTip;
        // Each trigger builds a new window, and TodayTip follows the newest one.
        f.Find<QAction>("N38")->trigger();
        TipOfTheDay* second = TodayTip;
        QVERIFY(first && second && first != second);
        QCOMPARE(OpenTipWindows(), 2);
        // Its box shows the setting, which the menu does not change.
        QVERIFY(!second->findChild<QCheckBox*>("CheckBox1")->isChecked());
        second->close();
        // Closing the second leaves the first visible. TodayTip reads null only after the first is
        // closed too.
        QTRY_COMPARE(OpenTipWindows(), 1);
        QVERIFY(first->isVisible());
        first->close();
        QTRY_COMPARE(TodayTip, nullptr);
    }
};

QTEST_MAIN(TipOfTheDayTest)
#include "TipOfTheDayTest.moc"
