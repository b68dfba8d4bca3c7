// Start-up and shut-down of the main window against config.ini files written by hand.
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include "app/platform/Desktop.h"
#include "core/text/IniFile.h"
#include "core/text/LineReader.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"
#include "tests/common/NonRegularFiles.h"
#include "tests/common/Unprivileged.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::ScriptedMessageBoxes;
namespace fs = std::filesystem;

namespace {

// Collects the key of every line holding '=', in file order, taking the text before the first '='.
// Section headers, blank lines and comment lines have no '=' and are skipped, and duplicates are
// kept, so "[a]\r\nx=1=2\r\ny=3" gives "x" and "y".
std::vector<std::string> KeysOf(const QByteArray& bytes)
{
    std::vector<std::string> keys;
    for (const std::string& line : SplitLines(bytes.toStdString())) {
        if (const auto equals = line.find('='); equals != std::string::npos)
            keys.push_back(line.substr(0, equals));
    }
    return keys;
}

// Counts the events of one type that reach a widget.
class EventCounter : public QObject {
public:
    // The counter only adds to the caller's int, which must outlive it. The filter is installed on
    // the watched object when the counter is built.
    EventCounter(QObject* watched, QEvent::Type type, int& count) : type_(type), count_(count)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            ++count_;
        // Returning false lets every event go on to the widget, so counting never changes what the
        // window does.
        return false;
    }

private:
    QEvent::Type type_;
    int& count_;
};

// Parses the fixture's current config.ini bytes anew on each call, so calling it after Close()
// sees what the window saved.
IniFile SavedIni(const MainWindowFixture& f)
{
    return IniFile::FromBytes(f.ConfigBytes().toStdString());
}

}  // namespace

class MainWindowSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartUsesDefaultsAndWritesSixteenKeys()
    {
        std::vector<QUrl> opened;
        // The handler in place before is returned and put back at the end, so URLs the window
        // opens are recorded here and not handed to the desktop.
        const auto previous = platform::SetOpenUrlHandler([&](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        MainWindowFixture f;
        // Centred on the screen, black on the RGB page, RGB swatch style, options on.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The frame is centred, not the window inside it.
        const QRect frame = f.Window().frameGeometry();
        QVERIFY(frame.size() != f.Window().size());
        // Integer division, as in the window's own placement: a 1920-pixel-wide screen and a
        // 560-pixel frame give x = 960 - 280 = 680. The check above that frame and client sizes
        // differ makes sure this really tests the frame.
        QCOMPARE(frame.x(), screen.width() / 2 - frame.width() / 2);
        QCOMPARE(frame.y(), screen.height() / 2 - frame.height() / 2);
        // Colour 0 is black.
        QCOMPARE(f.Window().MainColor.GetColor(), 0);
        QCOMPARE(f.Find<QTabWidget>("PageControl1")->currentIndex(), 0);
        QVERIFY(f.Find<QAction>("MenuStyle1")->isChecked());
        QVERIFY(f.Find<QAction>("PopCStyle1")->isChecked());
        QVERIFY(f.Find<QAction>("N46")->isChecked());
        QVERIFY(f.Find<QAction>("N48")->isChecked());
        QVERIFY(std::filesystem::is_directory(f.Folder() / "colors"));
        QVERIFY(opened.empty());  // no home page is configured in this build

        // Closing saves the file. LastWebPalette is the last of the sixteen keys because exit
        // writes the file twice, the settings first and the web palette layout after.
        f.Close();
        const std::vector<std::string> keys = KeysOf(f.ConfigBytes());
        QCOMPARE(keys.size(), std::size_t(16));
        QCOMPARE(keys.back(), std::string("LastWebPalette"));
        // Saved lines end in CRLF.
        QVERIFY(f.ConfigBytes().contains("\r\n"));
        const IniFile ini = SavedIni(f);
        // The key is spelt as the saved file spells it; any other spelling would read back the
        // default -1.
        QCOMPARE(ini.ReadInteger("note", "MianFormX", -1), f.Window().x());
        QCOMPARE(ini.ReadInteger("config", "HistoryCount", -1), 20);
        platform::SetOpenUrlHandler(previous);
    }

    void startShowHandlingRunsOnceAndTopmostKeepsTheWindow()
    {
        std::vector<QUrl> opened;
        const auto previous = platform::SetOpenUrlHandler([&](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        // std::exchange sets a home page for this test and keeps the old value to restore at the
        // end. With one set, a first start opens it once through the handler above.
        const QString homePage =
            std::exchange(MainWindow::HomePageUrl, QStringLiteral("https://example.invalid/"));
        MainWindowFixture f;  // no config.ini: a first start
        QCOMPARE(opened.size(), std::size_t(1));

        int hides = 0;
        // Toggling topmost must neither hide the window nor replace its native window; the hide
        // count and the saved windowHandle pointer check both.
        EventCounter counter(&f.Window(), QEvent::Hide, hides);
        QWindow* const native = f.Window().windowHandle();
        f.Window().ToggleAlwaysOnTop();
        QVERIFY(platform::IsTopmost(&f.Window()));
        f.Window().ToggleAlwaysOnTop();
        QVERIFY(!platform::IsTopmost(&f.Window()));
        // The same native window throughout, never hidden on the way.
        QCOMPARE(hides, 0);
        QCOMPARE(f.Window().windowHandle(), native);
        QVERIFY(f.Window().isVisible());

        // The screen picker hides and shows the window: not a start.
        f.Window().hide();
        f.Window().show();
        // Waiting for exposure lets the show be fully handled before the URL count is checked
        // again.
        QVERIFY(QTest::qWaitForWindowExposed(&f.Window()));
        QCOMPARE(opened.size(), std::size_t(1));
        MainWindow::HomePageUrl = homePage;
        platform::SetOpenUrlHandler(previous);
    }

    void outOfRangeStyleStartsAsRgbAndIsSavedAsOne()
    {
        // ColorListStyle 9 is out of range and falls back to style 1, shown by the first menu item
        // and radio button. LastWebPalette 0 is likewise saved back as 1.
        MainWindowFixture f("[config]\r\nColorListStyle=9\r\n[note]\r\nLastWebPalette=0\r\n");
        QVERIFY(f.Find<QAction>("MenuStyle1")->isChecked());
        QVERIFY(f.Find<QRadioButton>("RadioButton1")->isChecked());
        f.Close();
        QCOMPARE(SavedIni(f).ReadInteger("config", "ColorListStyle", -1), 1);
        QCOMPARE(SavedIni(f).ReadInteger("note", "LastWebPalette", -1), 1);
    }

    void lastColorShownOnLastPage()
    {
        // 16711680 is 0xFF0000. The window reads it with blue in the high byte, so it shows pure
        // blue: hue 240, saturation and brightness 100, HTML #0000FF. LastPalette=1 selects the
        // second tab.
        MainWindowFixture f("[note]\r\nLastColor=16711680\r\nLastPalette=1\r\n");
        QCOMPARE(f.Find<QTabWidget>("PageControl1")->currentIndex(), 1);
        QCOMPARE(f.Find<QLineEdit>("EditH")->text(), QString("240"));
        QCOMPARE(f.Find<QLineEdit>("EditS")->text(), QString("100"));
        QCOMPARE(f.Find<QLineEdit>("EditB")->text(), QString("100"));
        QCOMPARE(f.Find<QLineEdit>("EditHTML")->text(), QString("#0000FF"));
    }

    void alwaysOnTopIsRestoredAndSaved()
    {
        // Turning topmost off must keep the window where it was. Switching it back on before
        // closing makes the saved 1 come from the live state, not from the value read at start.
        MainWindowFixture f("[config]\r\nAlwaysOnTop=1\r\n");
        QVERIFY(f.Find<QAction>("N61")->isChecked());
        QVERIFY(platform::IsTopmost(&f.Window()));
        const QPoint before = f.Window().pos();
        f.Window().ToggleAlwaysOnTop();  // off again, without moving
        QVERIFY(!platform::IsTopmost(&f.Window()));
        QCOMPARE(f.Window().pos(), before);
        f.Window().ToggleAlwaysOnTop();
        f.Close();
        QCOMPARE(SavedIni(f).ReadInteger("config", "AlwaysOnTop", -1), 1);
    }

    void swatchFolderOutsideColorsIsReplaced()
    {
        // The system temp folder lies outside the program's colors folder, so the window discards
        // it and uses <folder>/colors. The path is saved with a trailing '/', while the file name
        // is kept unchanged.
        const QByteArray outside = QDir::tempPath().toUtf8();
        MainWindowFixture f("[note]\r\nLastColorsPath=" + outside + "\r\nLastColorsName=abc\r\n");
        QCOMPARE(f.Window().ColorsPath, f.Folder() / "colors");
        f.Close();
        const std::string saved = SavedIni(f).ReadString("note", "LastColorsPath", "");
        QCOMPARE(saved, (f.Folder() / "colors").string() + "/");
        QCOMPARE(SavedIni(f).ReadString("note", "LastColorsName", ""), std::string("abc"));
    }

    void configThatCannotBeReadIsToldOnceAndNeverWritten_data()
    {
        QTest::addColumn<int>("kind");  // a testing_support::SpecialFile
        // One row per special-file kind, named after it. The kind travels as an int because the
        // column is declared as int.
        for (const auto kind : testing_support::kSpecialFiles)
            QTest::newRow(testing_support::SpecialFileName(kind)) << static_cast<int>(kind);
    }
    // A named pipe as config.ini hung the start, a link to /dev/zero ended it, and
    // whatever could not be read was replaced by the defaults at the exit.
    void configThatCannotBeReadIsToldOnceAndNeverWritten()
    {
        QFETCH(int, kind);
        // The fixture's first start runs with no config.ini. The file is replaced afterwards, and
        // Restart() makes the window read it.
        MainWindowFixture f;
        const fs::path config = f.Folder() / "config.ini";
        QVERIFY(MakeSpecialFile(config, static_cast<testing_support::SpecialFile>(kind)));
        ScriptedMessageBoxes boxes;
        f.Restart();
        f.Close();
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].text.startsWith("無法讀取設定檔"), qPrintable(boxes.Shown()[0].text));
        // Afterwards config.ini is either still not a regular file or, for the oversized regular
        // file, still one byte over the read limit. Either way the window wrote nothing over it.
        QVERIFY(fs::symlink_status(config).type() != fs::file_type::regular ||
                fs::file_size(config) == kMaxReadBytes + 1);
    }

    void unreadableConfigIsNeverWritten()
    {
        const QByteArray settings = "[config]\r\nColorListStyle=4\r\n[Tool]\r\nLeft=5\r\n";
        MainWindowFixture f(settings);
        const fs::path config = f.Folder() / "config.ini";
        // Only the write bit is left, so the owner cannot read the file.
        fs::permissions(config, fs::perms::owner_write);
        // As its user would: the folder writable, the file not readable.
        fs::permissions(f.Folder(), fs::perms::all);
        fs::permissions(f.Folder() / "colors", fs::perms::all);
        ScriptedMessageBoxes boxes;
        {
            // A privileged account would read the file whatever its mode bits, so the restart runs
            // as an unprivileged user. The test is skipped when that cannot be arranged, and the
            // scope ends the change of user before the checks.
            const testing_support::ActAsUnprivilegedUser user;
            if (!user.Reason().empty())
                QSKIP(user.Reason().c_str());
            f.Restart();
            f.Close();
        }
        QCOMPARE(boxes.Shown().size(), 1);
        // Read permission is given back so the file can be compared with what was written at the
        // start.
        fs::permissions(config, fs::perms::owner_read, fs::perm_options::add);
        QCOMPARE(f.ConfigBytes(), settings);
    }

    void unknownLinesAndKeysSurviveASave()
    {
        // A comment line, an unknown key, a blank line and an unknown section must all survive in
        // place. ShowToolTip=0 also turns tooltips off for the whole application.
        MainWindowFixture f("; kept\r\n[config]\r\nShowToolTip=0\r\nOther=x\r\n\r\n[extra]\r\nk=v\r\n");
        QVERIFY(!f.Find<QAction>("N48")->isChecked());
        QVERIFY(!platform::ToolTipsEnabled());
        f.Close();
        const QByteArray saved = f.ConfigBytes();
        QVERIFY(saved.startsWith("; kept\r\n[config]\r\nShowToolTip=0\r\nOther=x\r\n"));
        QVERIFY(saved.contains("[extra]\r\nk=v\r\n"));
        // Tooltips are a process-wide setting. They are turned back on so that later tests start
        // with them enabled.
        platform::SetToolTipsEnabled(true);
    }

    void unwritableSettingsAreReportedOnceAtEachExit()
    {
        MainWindowFixture f;
        const auto writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        // With no write permission on the folder, config.ini cannot be created at exit.
        fs::permissions(f.Folder(), writeBits, fs::perm_options::remove);
        {
            // Closing writes config.ini twice (the settings, then the web palette
            // layout); the user hears of it once.
            ScriptedMessageBoxes boxes;
            f.Close();
            QCOMPARE(boxes.Shown().size(), 1);
            // One error box with only an OK button, naming config.ini.
            QCOMPARE(boxes.Shown()[0].flags, unsigned(MB_OK | MB_ICONERROR));
            QVERIFY(boxes.Shown()[0].text.contains(QStringLiteral("config.ini")));
            QVERIFY(!fs::exists(f.Folder() / "config.ini"));
        }
        // With the owner's write bit back, the save succeeds and no box is shown.
        fs::permissions(f.Folder(), fs::perms::owner_write, fs::perm_options::add);
        {
            ScriptedMessageBoxes boxes;
            f.Restart();
            f.Close();
            QCOMPARE(boxes.Shown().size(), 0);
            QVERIFY(fs::exists(f.Folder() / "config.ini"));
        }
        // Once a write worked again, a new failure is reported again.
        fs::permissions(f.Folder() / "config.ini", writeBits, fs::perm_options::remove);
        {
            ScriptedMessageBoxes boxes;
            // Now the file itself is read-only while the folder stays writable, so this close
            // fails on the file and not on the folder.
            f.Restart();
            f.Close();
            QCOMPARE(boxes.Shown().size(), 1);
        }
        fs::permissions(f.Folder() / "config.ini", fs::perms::owner_write, fs::perm_options::add);
    }
};

QTEST_MAIN(MainWindowSettingsTest)
#include "MainWindowSettingsTest.moc"
