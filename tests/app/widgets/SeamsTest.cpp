/*
 * Tests the seams that stand in for real message boxes, modal dialogs and file pickers, and the
 * rule that picks a dialog's owner. ScriptedMessageBoxes and ScriptedDialogs each answer from a
 * script set up before the call and record what was shown or asked. A call with nothing scripted
 * returns a cancel or reject result and adds one to Unexpected(), so a test can fail on a box or
 * dialog it did not plan for.
 */
#include <QDialog>
#include <QLineEdit>
#include <QtTest>

#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ModalDialogs.h"
#include "support/Seams.h"

using namespace pigmora;

class SeamsTest : public QObject {
    Q_OBJECT

private slots:
    // Only the first box has a scripted answer. The plain MB_OK box still returns IDOK with
    // Unexpected() at 0, so a box with a single OK button needs no script.
    void messageBoxUsesApplicationTitleWhenEmpty()
    {
        testing::ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        QCOMPARE(AppMessageBox("刪除後無法復原", QString(), MB_YESNO | MB_ICONWARNING), int(IDYES));
        QCOMPARE(AppMessageBox("錯誤", "Other", MB_OK | MB_ICONERROR), int(IDOK));
        QCOMPARE(boxes.Shown().size(), 2);
        QCOMPARE(boxes.Shown()[0].title, QString("Pigmora"));
        QCOMPARE(boxes.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONWARNING));
        QCOMPARE(boxes.Shown()[1].title, QString("Other"));
        QCOMPARE(boxes.Unexpected(), 0);
    }

    // A question with two buttons and no scripted answer returns IDCANCEL, not one of its own
    // buttons, and counts once as unexpected.
    void unansweredQuestionIsCountedAndCancelled()
    {
        testing::ScriptedMessageBoxes boxes;
        QCOMPARE(AppMessageBox("?", QString(), MB_YESNO), int(IDCANCEL));
        QCOMPARE(boxes.Unexpected(), 1);
    }

    // The scripted callback gets the real dialog, so it can fill fields before its return value
    // becomes ExecDialog's result. The answer is used up by that one call, so the second call has
    // nothing scripted.
    void scriptedDialogFillsFieldsAndAccepts()
    {
        testing::ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("Name")->setText("新色票1");
            return int(QDialog::Accepted);
        });
        QDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        edit->setObjectName("Name");
        QCOMPARE(ExecDialog(dialog), int(QDialog::Accepted));
        QCOMPARE(edit->text(), QString("新色票1"));
        QCOMPARE(ExecDialog(dialog), int(QDialog::Rejected));  // nothing scripted
        QCOMPARE(dialogs.Unexpected(), 1);

        // AnswerFile gives AskFilePath's next result, and each request is kept with its kind so
        // the test can check which dialog was asked for.
        dialogs.AnswerFile("/tmp/a.act");
        QCOMPARE(AskFilePath(nullptr, {FileDialogRequest::SaveFile, "匯出", "/tmp", "*.act"}),
                 QString("/tmp/a.act"));
        QCOMPARE(dialogs.FileRequests().size(), 1);
        QCOMPARE(dialogs.FileRequests()[0].kind, FileDialogRequest::SaveFile);
    }

    // DialogOwner(&main) gives the active window when that window is a tool that stays on top. An
    // ordinary active window leaves main as owner until main is hidden; after that the active
    // window is used.
    void dialogsStandOverAnActiveToolWindowThatStaysOnTop()
    {
        QWidget main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QWidget tool(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
        tool.show();
        tool.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tool));
        QCOMPARE(DialogOwner(&main), &tool);

        QWidget plain;
        plain.show();
        plain.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&plain));
        QCOMPARE(DialogOwner(&main), &main);  // an ordinary window does not take it over
        main.hide();
        QCOMPARE(DialogOwner(&main), &plain);
    }
};

QTEST_MAIN(SeamsTest)
#include "SeamsTest.moc"
