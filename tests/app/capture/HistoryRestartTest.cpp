// The colour history from one start of the program to the next: kept in its own
// file in the settings folder, trimmed to the capacity, and a damaged file told
// about once and left as it is.
#include <QComboBox>
#include <QtTest>

#include "app/capture/HistoryWindow.h"
#include "app/swatch/SwatchListWidget.h"
#include "core/capture/ColorHistoryFile.h"
#include "core/swatch/SwatchFile.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ReadWholeFile;
using pigmora::testing::ScriptedMessageBoxes;
using pigmora::testing::WriteWholeFile;

namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;

fs::path HistoryFile(const MainWindowFixture& f)
{
    return f.Folder() / ColorHistoryFile::kFileName;
}

// Colours 1 to count (red 1 to count), the newest last.
void SetColors(MainWindowFixture& f, int count)
{
    for (int red = 1; red <= count; ++red)
        f.Window().MainColor.SetRGB(red, 0, 0);
}

}  // namespace

class HistoryRestartTest : public QObject {
    Q_OBJECT

private slots:
    void historyIsKeptOverARestart()
    {
        MainWindowFixture f;
        SetColors(f, 5);
        const Items before = f.Window().History.Buffer();
        QCOMPARE(before.front(), std::string("5"));
        f.Close();
        QByteArray expected;
        for (const std::string& entry : before)
            expected += QByteArray::fromStdString(entry) + "\r\n";
        QCOMPARE(ReadWholeFile(HistoryFile(f)), expected);

        f.Restart();
        QCOMPARE(f.Window().History.Buffer(), before);
        ToggleHistoryWindow(f.Window());
        QCOMPARE(HistoryForm->ColorList1()->Items().Items(), before);
        HistoryForm->close();
    }

    void editsInTheOpenWindowAreKept()
    {
        MainWindowFixture f("[config]\r\nHistoryCount=30\r\n");
        ToggleHistoryWindow(f.Window());
        SetColors(f, 25);
        HistoryForm->ColorList1()->Items().DeleteAt(0);  // the user deletes the newest
        f.Close();  // with the window still open
        Items kept;
        QVERIFY(LoadSwatchFile(HistoryFile(f), kept));
        QCOMPARE(int(kept.size()), 25);  // 25 colours and the start colour, less one
        QCOMPARE(kept.front(), std::string("24"));
        QCOMPARE(kept.back(), std::string("0"));
    }

    void capacityLimitsWhatIsKept_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("kept");
        // The closed window's buffer holds 21 whatever the capacity; the file holds
        // no more than the capacity.
        QTest::newRow("10 of 21") << 10 << 30 << 10;
        QTest::newRow("20 of 21") << 20 << 30 << 20;
        QTest::newRow("all 21 with room for 50") << 50 << 30 << 21;
        QTest::newRow("fewer than the capacity") << 20 << 4 << 5;  // the start colour too
    }
    void capacityLimitsWhatIsKept()
    {
        QFETCH(int, capacity);
        QFETCH(int, recorded);
        QFETCH(int, kept);
        MainWindowFixture f(QByteArray("[config]\r\nHistoryCount=") + QByteArray::number(capacity) + "\r\n");
        SetColors(f, recorded);
        f.Close();
        f.Restart();
        const Items history = f.Window().History.Buffer();
        QCOMPARE(int(history.size()), kept);
        QCOMPARE(history.front(), std::to_string(recorded));
    }

    void loweringTheCapacityTrimsTheKeptHistory()
    {
        MainWindowFixture f("[config]\r\nHistoryCount=50\r\n");
        ToggleHistoryWindow(f.Window());
        SetColors(f, 40);
        f.Close();
        f.Restart();
        QCOMPARE(int(f.Window().History.Buffer().size()), 41);  // and the start colour

        // The capacity box: the window drops the oldest, and so does the file.
        ToggleHistoryWindow(f.Window());
        HistoryForm->ComboBox1Change(0);  // "10"
        f.Close();
        f.Restart();
        QCOMPARE(f.Window().History.Capacity(), 10);
        QCOMPARE(int(f.Window().History.Buffer().size()), 10);
        QCOMPARE(f.Window().History.Buffer().front(), std::string("40"));

        // A lower HistoryCount written by hand: only the newest are read.
        f.Close();
        WriteWholeFile(f.Folder() / "config.ini", "[config]\r\nHistoryCount=3\r\n[note]\r\nLastColor=40\r\n");
        f.Restart();
        QCOMPARE(f.Window().History.Buffer(), (Items{"40", "39", "38"}));
    }

    void damagedHistoryIsToldOnceAndNeverWrittenOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a caption") << QByteArray("255\r\nnot a colour\r\n");
        QTest::newRow("beyond white") << QByteArray("255\r\n99999999\r\n");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
    }
    void damagedHistoryIsToldOnceAndNeverWrittenOver()
    {
        QFETCH(QByteArray, bytes);
        MainWindowFixture f;
        f.Close();
        WriteWholeFile(HistoryFile(f), bytes);
        ScriptedMessageBoxes boxes;
        f.Restart();
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].text.startsWith("無法讀取歷史記錄檔"), qPrintable(boxes.Shown()[0].text));
        QVERIFY(boxes.Shown()[0].text.contains(QString::fromStdString(HistoryFile(f).string())));
        // Nothing of the file is taken; the session records as ever, from the start colour.
        QCOMPARE(f.Window().History.Buffer(), Items{"0"});
        SetColors(f, 3);
        f.Close();
        QCOMPARE(ReadWholeFile(HistoryFile(f)), bytes);
        QCOMPARE(boxes.Shown().size(), 1);  // nothing more at exit
    }

    void unreadableHistoryIsNeverReplaced()
    {
        MainWindowFixture f;
        f.Close();
        fs::remove(HistoryFile(f));
        fs::create_directory(HistoryFile(f));  // a folder where the file should be
        ScriptedMessageBoxes boxes;
        f.Restart();
        QCOMPARE(boxes.Shown().size(), 1);
        SetColors(f, 2);
        f.Close();
        QVERIFY(fs::is_directory(HistoryFile(f)));
        QCOMPARE(boxes.Shown().size(), 1);
    }

    void aHistoryThatCannotBeWrittenIsToldAtExit()
    {
        MainWindowFixture f;
        SetColors(f, 2);
        f.Close();
        // A write-protected file is refused, as every protected file is.
        fs::permissions(HistoryFile(f), fs::perms::owner_write, fs::perm_options::remove);
        const QByteArray before = ReadWholeFile(HistoryFile(f));
        f.Restart();
        SetColors(f, 4);
        ScriptedMessageBoxes boxes;
        f.Close();
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].text.startsWith("無法寫入歷史記錄檔"), qPrintable(boxes.Shown()[0].text));
        QCOMPARE(ReadWholeFile(HistoryFile(f)), before);
    }
};

QTEST_MAIN(HistoryRestartTest)
#include "HistoryRestartTest.moc"
