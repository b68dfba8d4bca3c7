// The history window opened from the main window: moving the entries in and out,
// the capacity box, picking without recording, storing and its remembered place.
#include <QAction>
#include <QComboBox>
#include <QtTest>

#include "app/capture/THistoryForm.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/TColorList.h"
#include "core/swatch/SwatchFile.h"
#include "core/text/IniFile.h"
#include "support/FakeToolHost.h"
#include "support/MainFormFixture.h"

using namespace pigmora;
using pigmora::testing::FakeToolHost;
using pigmora::testing::MainFormFixture;

namespace fs = std::filesystem;

class HistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlF12OpensAndClosesKeepingTheEntries()
    {
        MainFormFixture f;
        f.Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.Form()));
        for (int red = 1; red <= 5; ++red)
            f.Form().MainColor.SetRGB(red, 0, 0);
        const auto before = f.Form().History.Buffer();
        QTest::keyClick(&f.Form(), Qt::Key_F12, Qt::ControlModifier);
        QVERIFY(HistoryForm);
        QCOMPARE(HistoryForm->ColorList1()->Items().Items(), before);
        QVERIFY(f.Form().History.Buffer().empty());
        f.Form().MainColor.SetRGB(9, 0, 0);
        QCOMPARE(HistoryForm->ColorList1()->Items().Item(0), std::string("9"));

        HistoryForm->ColorList1()->Items().DeleteAt(1);  // an edit in the window
        f.Form().findChild<QAction*>("N58")->trigger();
        QVERIFY(!HistoryForm);
        QCOMPARE(f.Form().History.Buffer().front(), std::string("9"));
        QCOMPARE(f.Form().History.Buffer().size(), before.size());  // one in, one deleted
        const IniFile ini = IniFile::FromBytes(f.ConfigBytes().toStdString());
        QVERIFY(ini.ValueExists("note", "HistoryFormX"));
        QVERIFY(ini.ValueExists("note", "HistoryFormY"));
    }

    void capacityBoxTrimsTheOldestAndNeverAddsBack()
    {
        MainFormFixture f("[config]\r\nHistoryCount=30\r\n");
        ToggleHistoryWindow(f.Form());
        auto* box = HistoryForm->findChild<QComboBox*>("ComboBox1");
        QCOMPARE(box->currentText(), QString("30"));
        TColorList* list = HistoryForm->ColorList1();
        for (int c = 1; c <= 40; ++c)
            f.Form().MainColor.SetRGB(c, 0, 0);
        QCOMPARE(list->Items().Count(), 30);
        HistoryForm->ComboBox1Change(0);  // "10"
        QCOMPARE(list->Items().Count(), 10);
        QCOMPARE(list->Items().Item(0), std::string("40"));
        HistoryForm->ComboBox1Change(4);  // "50": nothing comes back
        QCOMPARE(list->Items().Count(), 10);
        QCOMPARE(f.Form().History.Capacity(), 50);
        HistoryForm->close();
    }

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
        MainFormFixture f("[config]\r\nHistoryCount=" + count + "\r\n");
        ToggleHistoryWindow(f.Form());
        QCOMPARE(HistoryForm->findChild<QComboBox*>("ComboBox1")->currentText(), shown);
        QCOMPARE(f.Form().History.Capacity(), count.toInt());
        HistoryForm->close();
    }

    void pickingAnEntryDoesNotRecordIt()
    {
        MainFormFixture f;
        f.Form().MainColor.SetRGB(10, 0, 0);
        f.Form().MainColor.SetRGB(20, 0, 0);
        ToggleHistoryWindow(f.Form());
        TColorList* list = HistoryForm->ColorList1();
        const int count = list->Items().Count();
        QTest::mouseClick(list->ListBox()->viewport(), Qt::LeftButton, {}, list->ListBox()->ItemRect(1).center());
        QCOMPARE(f.Form().MainColor.GetColor(), MakeColor(10, 0, 0));
        QCOMPARE(list->Items().Count(), count);
        QVERIFY(!f.Form().SkipHistory);
        HistoryForm->close();
    }

    void storingPutsEveryEntryInTheOpenSet()
    {
        MainFormFixture f;
        fs::create_directories(f.Folder() / "colors");
        QVERIFY(SaveSwatchFile(f.Folder() / "colors" / "a.color", {}));
        f.Restart();
        f.Form().MainColor.SetRGB(1, 0, 0);
        f.Form().MainColor.SetRGB(2, 0, 0);
        ToggleHistoryWindow(f.Form());
        const auto entries = HistoryForm->ColorList1()->Items().Items();
        HistoryForm->StoreInSet();
        std::vector<std::string> stored;
        QVERIFY(LoadSwatchFile(f.Folder() / "colors" / "a.color", stored));
        QCOMPARE(stored, entries);
        QVERIFY(HistoryForm);  // stays open with its entries
        QCOMPARE(HistoryForm->ColorList1()->Items().Items(), entries);
        HistoryForm->close();
    }

    void storingWithNoSetWhenTheNewSetIsCancelledStoresNothing()
    {
        // The window needs no main window: a fake host stands in for it.
        FakeToolHost host;
        host.setOpen = false;
        host.newSetAccepted = false;
        host.ColorHistory().AddColor(7);
        ToggleHistoryWindow(host);
        HistoryForm->StoreInSet();
        QCOMPARE(host.newSetDialogs, 1);
        QVERIFY(host.openSet.empty());
        QCOMPARE(HistoryForm->ColorList1()->Items().Items(), std::vector<std::string>{"7"});
        const QPoint place(40, 50);
        HistoryForm->move(place);
        HistoryForm->close();
        QCOMPARE(host.ColorHistory().Buffer(), std::vector<std::string>{"7"});
        QCOMPARE(host.LoadWindowPosition("HistoryFormX", "HistoryFormY", QSize(111, 308)), place);
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "HistoryWindowTest.moc"
