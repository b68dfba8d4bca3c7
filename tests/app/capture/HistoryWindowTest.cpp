// The history window opened from the main window: moving the entries in and out,
// the capacity box, picking without recording, storing and its remembered place.
#include <QAction>
#include <QComboBox>
#include <QtTest>

#include "app/capture/HistoryWindow.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "core/swatch/SwatchFile.h"
#include "core/text/IniFile.h"
#include "support/FakeToolHost.h"
#include "support/MainWindowFixture.h"

using namespace pigmora;
using pigmora::testing::FakeToolHost;
using pigmora::testing::MainWindowFixture;

namespace fs = std::filesystem;

// Each slot builds its own fixture, so history, configuration and window state start afresh;
// HistoryForm is non-null while the window is open and null once it has closed.
class HistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlF12OpensAndClosesKeepingTheEntries()
    {
        MainWindowFixture f;
        // The main window must be active for the Ctrl+F12 key click below to reach it.
        f.Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.Window()));
        // Five colours are recorded before opening, so the window has entries to take over.
        for (int red = 1; red <= 5; ++red)
            f.Window().MainColor.SetRGB(red, 0, 0);
        // A copy is kept to compare with what the window's list receives.
        const auto before = f.Window().History.Buffer();
        QTest::keyClick(&f.Window(), Qt::Key_F12, Qt::ControlModifier);
        QVERIFY(HistoryForm);
        QCOMPARE(HistoryForm->ColorList1()->Items().Items(), before);
        // Opening moves the entries rather than copying them, so the main buffer is left empty.
        QVERIFY(f.Window().History.Buffer().empty());
        f.Window().MainColor.SetRGB(9, 0, 0);
        // While the window is open, a new colour goes straight to the top of its list.
        QCOMPARE(HistoryForm->ColorList1()->Items().Item(0), std::string("9"));

        HistoryForm->ColorList1()->Items().DeleteAt(1);  // an edit in the window
        // Triggering N58 closes the window, which hands its edited list back to the main buffer.
        f.Window().findChild<QAction*>("N58")->trigger();
        QVERIFY(!HistoryForm);
        QCOMPARE(f.Window().History.Buffer().front(), std::string("9"));
        // Worked count: the five entries plus "9" make six, and the one deleted brings it back to
        // five, the size before opening.
        QCOMPARE(f.Window().History.Buffer().size(), before.size());  // one in, one deleted
        // Closing also writes the window's place into the configuration, read back here from the
        // fixture's bytes.
        const IniFile ini = IniFile::FromBytes(f.ConfigBytes().toStdString());
        QVERIFY(ini.ValueExists("note", "HistoryFormX"));
        QVERIFY(ini.ValueExists("note", "HistoryFormY"));
    }

    void capacityBoxTrimsTheOldestAndNeverAddsBack()
    {
        // A configured count of 30 is one the box offers, so it is shown selected.
        MainWindowFixture f("[config]\r\nHistoryCount=30\r\n");
        ToggleHistoryWindow(f.Window());
        auto* box = HistoryForm->findChild<QComboBox*>("ComboBox1");
        QCOMPARE(box->currentText(), QString("30"));
        SwatchListWidget* list = HistoryForm->ColorList1();
        // Forty colours against a capacity of 30 leave only the 30 newest.
        for (int c = 1; c <= 40; ++c)
            f.Window().MainColor.SetRGB(c, 0, 0);
        QCOMPARE(list->Items().Count(), 30);
        // Lowering the capacity trims from the oldest end, so the newest, 40, stays first.
        HistoryForm->ComboBox1Change(0);  // "10"
        QCOMPARE(list->Items().Count(), 10);
        QCOMPARE(list->Items().Item(0), std::string("40"));
        // Raising the capacity only changes the limit; the entries trimmed earlier do not return.
        HistoryForm->ComboBox1Change(4);  // "50": nothing comes back
        QCOMPARE(list->Items().Count(), 10);
        QCOMPARE(f.Window().History.Capacity(), 50);
        HistoryForm->close();
    }

    // These counts are not offered as they stand: 25 shows "20", while 5 and 60 leave the box
    // blank.
    void unusualCountShowsItsTensOrNothing_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("25") << QByteArray("25") << "20";
        QTest::newRow("5") << QByteArray("5") << "";
        QTest::newRow("60") << QByteArray("60") << "";
    }
    void unusualCountShowsItsTensOrNothing()
    {
        QFETCH(QByteArray, count);
        QFETCH(QString, shown);
        MainWindowFixture f("[config]\r\nHistoryCount=" + count + "\r\n");
        ToggleHistoryWindow(f.Window());
        QCOMPARE(HistoryForm->findChild<QComboBox*>("ComboBox1")->currentText(), shown);
        // Whatever the box shows, the capacity keeps the configured count, for example 25 rather
        // than 20.
        QCOMPARE(f.Window().History.Capacity(), count.toInt());
        HistoryForm->close();
    }

    void pickingAnEntryDoesNotRecordIt()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetRGB(10, 0, 0);
        f.Window().MainColor.SetRGB(20, 0, 0);
        ToggleHistoryWindow(f.Window());
        SwatchListWidget* list = HistoryForm->ColorList1();
        const int count = list->Items().Count();
        // Entries are newest first, so row 1 holds red 10, the older of the two colours.
        QTest::mouseClick(list->ListBox()->viewport(), Qt::LeftButton, {}, list->ListBox()->ItemRect(1).center());
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(10, 0, 0));
        // The count is unchanged, so the pick was not recorded as a new entry, and SkipHistory is
        // false afterwards.
        QCOMPARE(list->Items().Count(), count);
        QVERIFY(!f.Window().SkipHistory);
        HistoryForm->close();
    }

    void storingPutsEveryEntryInTheOpenSet()
    {
        MainWindowFixture f;
        // An empty a.color is written before the restart, so the restarted main window starts with
        // it in its colours folder; the test expects it to be the open set.
        fs::create_directories(f.Folder() / "colors");
        QVERIFY(SaveSwatchFile(f.Folder() / "colors" / "a.color", {}));
        f.Restart();
        f.Window().MainColor.SetRGB(1, 0, 0);
        f.Window().MainColor.SetRGB(2, 0, 0);
        ToggleHistoryWindow(f.Window());
        // Taken before storing, to compare with both the file and the list afterwards.
        const auto entries = HistoryForm->ColorList1()->Items().Items();
        HistoryForm->StoreInSet();
        std::vector<std::string> stored;
        QVERIFY(LoadSwatchFile(f.Folder() / "colors" / "a.color", stored));
        QCOMPARE(stored, entries);
        // Storing neither closes the window nor empties its list.
        QVERIFY(HistoryForm);  // stays open with its entries
        QCOMPARE(HistoryForm->ColorList1()->Items().Items(), entries);
        HistoryForm->close();
    }

    void storingWithNoSetWhenTheNewSetIsCancelledStoresNothing()
    {
        // The window needs no main window: a fake host stands in for it.
        FakeToolHost host;
        // No set is open and the fake host cancels the new-set dialog, so storing has nowhere to
        // write.
        host.setOpen = false;
        host.newSetAccepted = false;
        host.CurrentColorHistory().AddColor(7);
        ToggleHistoryWindow(host);
        HistoryForm->StoreInSet();
        // Storing asks for a new set exactly once and, when that is cancelled, leaves the entries
        // in the window.
        QCOMPARE(host.newSetDialogs, 1);
        QVERIFY(host.openSet.empty());
        QCOMPARE(HistoryForm->ColorList1()->Items().Items(), std::vector<std::string>{"7"});
        const QPoint place(40, 50);
        // A known place, so the position saved on closing can be checked.
        HistoryForm->move(place);
        HistoryForm->close();
        // Closing hands the single entry back to the host's history even after the failed store.
        QCOMPARE(host.CurrentColorHistory().Buffer(), std::vector<std::string>{"7"});
        // The place is read back through the host under the same two keys the window writes.
        QCOMPARE(host.LoadWindowPosition("HistoryFormX", "HistoryFormY", QSize(111, 308)), place);
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "HistoryWindowTest.moc"
