// The help menu under the English interface: the English user guide and tips, and
// the about box and tips window with no Chinese left.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include "app/help/AboutDialog.h"
#include "app/help/HelpCommands.h"
#include "app/help/TipOfTheDay.h"
#include "app/platform/Desktop.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"
#include "support/UntranslatedTexts.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using namespace pigmora::platform;
using pigmora::testing::ChineseTextsShownBy;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::RecordedUrls;
using pigmora::testing::TouchFile;
using pigmora::testing::ScriptedMessageBoxes;
using pigmora::testing::WriteWholeFile;

namespace fs = std::filesystem;

// Each slot runs with the English translations that initTestCase installs once, and it reaches the
// help actions through a fresh main window fixture.
class EnglishHelpTest : public QObject {
    Q_OBJECT

private slots:
    // A failure here stops the whole case before any slot runs, so every later check can rely on
    // the English texts being in place.
    void initTestCase() { QVERIFY(InstallTranslations(InterfaceLanguage::English)); }

    // The rows list which files exist in the program folder and which one the help action should
    // open. Together they show the search order: the English guide first, then help.chm, then the
    // Chinese guide.
    void helpOpensTheEnglishGuide_data()
    {
        QTest::addColumn<QStringList>("present");  // files in the program folder
        QTest::addColumn<QString>("opened");       // empty: the message
        const QString english = "guide/en/index.html";
        const QString chinese = "guide/index.html";
        QTest::newRow("both guides") << QStringList{chinese, english} << english;
        QTest::newRow("English guide before help.chm")
            << QStringList{"help.chm", chinese, english} << english;
        QTest::newRow("help.chm before the Chinese guide") << QStringList{"help.chm", chinese} << "help.chm";
        QTest::newRow("only the Chinese guide") << QStringList{chinese} << chinese;
        // With no file at all, nothing is opened and a single message box names the path that was
        // expected.
        QTest::newRow("nothing") << QStringList{} << "";
    }

    void helpOpensTheEnglishGuide()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, opened);
        MainWindowFixture f;
        // Each listed file is made to exist in the fixture's folder before the action runs.
        for (const QString& file : present) TouchFile(f.Folder() / file.toStdString());
        // Both recorders are created before the trigger, so they capture whatever the action opens
        // or shows.
        RecordedUrls urls;
        ScriptedMessageBoxes boxes;
        f.Find<QAction>("N10")->trigger();
        if (opened.isEmpty()) {
            QVERIFY(urls.opened.isEmpty());
            QCOMPARE(boxes.Shown().size(), 1);
            // The message always names the English guide path, never help.chm or the Chinese
            // guide, whichever files were searched.
            QCOMPARE(boxes.Shown().front().text,
                     "The help file was not found:\n" +
                         QString::fromStdString((f.Folder() / "guide/en/index.html").string()));
        } else {
            QVERIFY(boxes.Shown().isEmpty());
            // Exactly one URL is opened: a local-file URL built from the fixture folder and the
            // relative path given in the row.
            QCOMPARE(urls.opened, QList<QUrl>{QUrl::fromLocalFile(
                                      QString::fromStdString((f.Folder() / opened.toStdString()).string()))});
        }
    }

    // The Chinese tips file is always written, and the English one only in the first row. The
    // second row therefore checks the fallback to the Chinese file.
    void tipsComeFromTheEnglishFile_data()
    {
        QTest::addColumn<bool>("englishFile");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English tips") << true << "An English tip.";
        QTest::newRow("Chinese tips when there are no English ones") << false << "中文";
    }

    void tipsComeFromTheEnglishFile()
    {
        QFETCH(bool, englishFile);
        QFETCH(QString, shown);
        MainWindowFixture f;
        WriteWholeFile(f.Folder() / "todaytip.ini",
                       QByteArray("\xA4\xA4\xA4\xE5\r\n"));  // 中文 in code page 950
        if (englishFile)
            WriteWholeFile(f.Folder() / "todaytip_en.ini", QByteArray("An English tip.\r\n"));
        ScriptedMessageBoxes boxes;
        f.Find<QAction>("N38")->trigger();
        // The window may appear after the trigger returns, so the shared TodayTip pointer is
        // polled until it is set.
        QTRY_VERIFY(TodayTip);
        QCOMPARE(TodayTip->findChild<QPlainTextEdit*>("Memo1")->toPlainText(), shown);
        // Either file holds one line, so the counter reads Tip 1 of 1 in both rows. The label is
        // English while the memo shows the tip as it was read.
        QCOMPARE(TodayTip->findChild<QLabel*>("Label1")->text(), QString("Tip 1 of 1"));
        QVERIFY(boxes.Shown().isEmpty());
        // Deleting the window here means the next row starts without an open tips window.
        delete TodayTip;
    }

    // Checks the path choice on its own against the shipped data folder, without a main window.
    // English maps to the _en tips file and the en guide; Traditional Chinese maps to the plain
    // names.
    void shippedTipsAndGuideAreChosen()
    {
        const fs::path data = PIGMORA_SHIPPED_DATA_DIR;
        // The paths are compared as strings so that QCOMPARE can print both sides on a failure.
        const auto text = [](const fs::path& path) { return QString::fromStdString(path.string()); };
        QCOMPARE(text(TipsFilePath(data, InterfaceLanguage::English)), text(data / "todaytip_en.ini"));
        QCOMPARE(text(TipsFilePath(data, InterfaceLanguage::TraditionalChinese)),
                 text(data / "todaytip.ini"));
        QCOMPARE(text(HelpFilePath(data, InterfaceLanguage::English)), text(data / "guide/en/index.html"));
        QCOMPARE(text(HelpFilePath(data, InterfaceLanguage::TraditionalChinese)),
                 text(data / "guide/index.html"));
    }

    void aboutBoxHasNoChineseLeft()
    {
        AboutDialog box(AboutLinks{"https://pigmora.example/", "team@pigmora.example"});
        // The dialog is shown and exposed first, so the scan runs over it as displayed.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(ChineseTextsShownBy(&box), QStringList());
        QCOMPARE(box.windowTitle(), QString("About Pigmora"));
        // The terms text in Memo1 is checked for Chinese separately from the general scan of shown
        // texts.
        const QString terms = box.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
        QVERIFY(terms.startsWith("Terms of use"));
        QVERIFY(!testing::HoldsChinese(terms));
    }

    // The shipped English tips, stepped through to the end, with the window's own texts.
    void tipsWindowHasNoChineseLeft()
    {
        ScriptedMessageBoxes boxes;
        // The window reads the shipped English tips file directly; the second argument is the
        // show-at-start setting.
        auto* window = new TipOfTheDay(fs::path(PIGMORA_SHIPPED_DATA_DIR) / "todaytip_en.ini", true);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QString("Tip of the Day"));
        const int count = window->Tips().Count();
        QVERIFY(count > 0);
        // Button2 steps forward and wraps, so count presses visit every tip once from wherever the
        // draw started. Each tip must be non-empty and free of Chinese, and QVERIFY2 prints the
        // failing tip.
        for (int i = 0; i < count; ++i) {
            QCOMPARE(ChineseTextsShownBy(window), QStringList());
            const QString tip = window->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            QVERIFY2(!tip.isEmpty() && !testing::HoldsChinese(tip), qPrintable(tip));
            window->Button2Click();
        }
        // No message box may appear while stepping through the tips.
        QVERIFY(boxes.Shown().isEmpty());
        delete window;
    }
};

QTEST_MAIN(EnglishHelpTest)
#include "EnglishHelpTest.moc"
