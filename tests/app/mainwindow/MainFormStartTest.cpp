/*
 * Starts TMainForm on a temporary folder and checks that the shown window is titled Pigmora, 542
 * pixels wide, fixed in size, and set as the global MainForm.
 */
#include <QtTest>

#include "app/mainwindow/TMainForm.h"

using namespace pigmora;

class MainFormStartTest : public QObject {
    Q_OBJECT

private slots:
    void showsFixedSizeWindowTitledPigmora()
    {
        QTemporaryDir folder;
        TMainForm form(folder.path().toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QString("Pigmora"));
        QCOMPARE(form.width(), 542);
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(MainForm, &form);
    }
};

QTEST_MAIN(MainFormStartTest)
#include "MainFormStartTest.moc"
