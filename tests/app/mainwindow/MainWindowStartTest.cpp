#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "app/mainwindow/MainWindow.h"
#include "app/platform/Fonts.h"

using namespace pigmora;

class MainWindowStartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program starts.
        platform::InstallFontSubstitutions();
        QApplication::setFont(platform::InterfaceFont());
    }

    void captionsAndDigitsShareOneLegibleFace()
    {
        QTemporaryDir folder;
        MainWindow form(folder.path().toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<QWidget*> looked = {form.findChild<QLineEdit*>("EditRed"), form.findChild<QLineEdit*>("EditHTML"),
                                        form.findChild<QLineEdit*>("EditS2"), form.findChild<QLabel*>("LabelRGB"),
                                        form.findChild<QTabWidget*>("PageControl1")->tabBar()};
        for (QWidget* widget : looked) {
            QVERIFY(widget);
            QCOMPARE(QFontInfo(widget->font()).family(), QString("Noto Sans CJK TC"));
        }
    }

    void showsFixedSizeWindowTitledPigmora()
    {
        QTemporaryDir folder;
        MainWindow form(folder.path().toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QString("Pigmora"));
        QCOMPARE(form.width(), 542);
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(MainForm, &form);
    }
};

QTEST_MAIN(MainWindowStartTest)
#include "MainWindowStartTest.moc"
