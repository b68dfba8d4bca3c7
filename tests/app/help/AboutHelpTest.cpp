// The about box with and without configured links, and "使用說明" opening the help
// file, the user guide or the message.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "app/help/AboutDialog.h"
#include "app/platform/Desktop.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using namespace pigmora::platform;
using pigmora::testing::MainWindowFixture;
using pigmora::testing::RecordedUrls;
using pigmora::testing::TouchFile;
using pigmora::testing::ScriptedDialogs;
using pigmora::testing::ScriptedMessageBoxes;

namespace fs = std::filesystem;

class AboutHelpTest : public QObject {
    Q_OBJECT

private slots:
    void aboutBoxShowsWhatPigmoraIs()
    {
        // The dialog gets both a home page and a mail address, so both link labels must be
        // visible.
        AboutDialog box(AboutLinks{"https://pigmora.example/", "team@pigmora.example"});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowTitle(), QString("關於"));
        QCOMPARE(box.findChild<QLabel*>("ProductName")->text(), QString("Pigmora"));
        QCOMPARE(box.findChild<QLabel*>("Version")->text(), QString("Version ") + PIGMORA_VERSION_TEXT);
        QVERIFY(!box.findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
        QVERIFY(!box.findChild<QLabel*>("Comments")->text().isEmpty());
        QVERIFY(box.findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains("GPL-3.0-or-later"));

        // urls.opened must list the clicked targets in click order. The mail address becomes a
        // mailto: URL.
        RecordedUrls urls;
        auto* home = box.findChild<QLabel*>("Label2");
        auto* mail = box.findChild<QLabel*>("Label1");
        QVERIFY(home->isVisible() && mail->isVisible());
        QCOMPARE(home->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(home, Qt::LeftButton);
        QTest::mouseClick(mail, Qt::LeftButton);
        QCOMPARE(urls.opened, (QList<QUrl>{QUrl("https://pigmora.example/"), QUrl("mailto:team@pigmora.example")}));

        // OK accepts the dialog and hides it.
        QTest::mouseClick(box.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QVERIFY(!box.isVisible());
    }

    void linksWithoutATargetAreHidden()
    {
        // Empty AboutLinks hide both link labels.
        AboutDialog box(AboutLinks{});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(!box.findChild<QLabel*>("Label2")->isVisible());
        QVERIFY(!box.findChild<QLabel*>("Label1")->isVisible());
    }

    void theMenuShowsTheAboutBoxModally()
    {
        MainWindowFixture f;
        // ScriptedDialogs answers the modal dialog with the lambda's result. seen is true only
        // when that dialog is an AboutDialog, and no other dialog may appear.
        ScriptedDialogs dialogs;
        bool seen = false;
        dialogs.Answer([&](QDialog& dialog) {
            seen = dynamic_cast<AboutDialog*>(&dialog) != nullptr;
            return int(QDialog::Accepted);
        });
        f.Find<QAction>("N11")->trigger();
        QVERIFY(seen);
        QCOMPARE(dialogs.Unexpected(), 0);
    }

    void helpOpensWhatIsThere_data()
    {
        // help.chm wins over the guide. When neither exists, an error box names the help.chm path.
        QTest::addColumn<bool>("chm");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QString>("opened");  // relative to the program folder; empty: the message
        QTest::newRow("help file first") << true << true << "help.chm";
        QTest::newRow("user guide") << false << true << "guide/index.html";
        QTest::newRow("neither") << false << false << "";
    }

    void helpOpensWhatIsThere()
    {
        QFETCH(bool, chm);
        QFETCH(bool, guide);
        QFETCH(QString, opened);
        MainWindowFixture f;
        // TouchFile creates the file under the fixture's program folder.
        if (chm)
            TouchFile(f.Folder() / "help.chm");
        if (guide)
            TouchFile(f.Folder() / "guide" / "index.html");
        RecordedUrls urls;
        ScriptedMessageBoxes boxes;
        f.Find<QAction>("N10")->trigger();
        // Without help files, nothing is opened and exactly one box is shown, with MB_OK |
        // MB_ICONERROR.
        if (opened.isEmpty()) {
            QVERIFY(urls.opened.isEmpty());
            QCOMPARE(boxes.Shown().size(), 1);
            QCOMPARE(boxes.Shown().front().text,
                     QString("找不到說明檔!!\n") + QString::fromStdString((f.Folder() / "help.chm").string()));
            QCOMPARE(boxes.Shown().front().flags, unsigned(MB_OK | MB_ICONERROR));
        } else {
            QVERIFY(boxes.Shown().isEmpty());
            // The opened URL is the local file URL of the chosen path.
            QCOMPARE(urls.opened,
                     QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString((f.Folder() / opened.toStdString()).string()))});
        }
    }

    // No browser registered: the guide is there, and the user is told where.
    void guideThatNothingOpensIsNamed()
    {
        MainWindowFixture f;
        TouchFile(f.Folder() / "guide" / "index.html");
        RecordedUrls urls;
        // opens = false makes opening fail. The one attempt is still recorded, and then a box
        // names the guide's path.
        urls.opens = false;
        ScriptedMessageBoxes boxes;
        f.Find<QAction>("N10")->trigger();
        QCOMPARE(urls.opened.size(), 1);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Shown().front().text, QString("無法開啟使用說明，請以瀏覽器開啟：\n") +
                                                 QString::fromStdString((f.Folder() / "guide" / "index.html").string()));
    }
};

// QTEST_MAIN sets up a full application because these tests show widgets, unlike the command-line
// tests.
QTEST_MAIN(AboutHelpTest)
#include "AboutHelpTest.moc"
