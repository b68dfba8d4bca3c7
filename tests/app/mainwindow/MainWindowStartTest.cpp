/*
 * Builds the main window in an empty temporary folder and checks what the user sees at start: the
 * installed interface font is the one used by caption and digit widgets, the font bundled as a
 * resource holds every character of every caption, and the window has a fixed size, is titled
 * Pigmora and is registered as MainForm. initTestCase installs the fonts once, before any form
 * exists, in the same order the program uses, so each test's form picks them up.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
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
        platform::InstallInterfaceFace();
        platform::InstallFontSubstitutions();
        QApplication::setFont(platform::InterfaceFont());
    }

    void captionsAndDigitsShareOneLegibleFace()
    {
        QTemporaryDir folder;
        MainWindow form(folder.path().toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Digit fields, the HTML field, a label and the tab bar. Each must exist and resolve to
        // the interface family.
        const QList<QWidget*> looked = {form.findChild<QLineEdit*>("EditRed"), form.findChild<QLineEdit*>("EditHTML"),
                                        form.findChild<QLineEdit*>("EditS2"), form.findChild<QLabel*>("LabelRGB"),
                                        form.findChild<QTabWidget*>("PageControl1")->tabBar()};
        for (QWidget* widget : looked) {
            QVERIFY(widget);
            QCOMPARE(QFontInfo(widget->font()).family(), platform::InterfaceFamily());
        }
    }

    // The face the program carries holds every character the main window shows, its
    // menus included: a missing one would open the whole CJK collection at start.
    void everyCaptionIsInTheCarriedFace()
    {
        QFile file(QStringLiteral(":/fonts/PigmoraInterface.otf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Loads the bundled font straight from its bytes at pixel size 12, so the check below does
        // not depend on the system's fonts.
        const QRawFont face(file.readAll(), 12);
        QVERIFY(face.isValid());
        QCOMPARE(face.familyName(), platform::InterfaceFamily());
        QTemporaryDir folder;
        MainWindow form(folder.path().toStdString());
        QStringList texts;
        for (const QLabel* label : form.findChildren<QLabel*>()) texts << label->text();
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) texts << button->text();
        for (const QAction* action : form.findChildren<QAction*>()) texts << action->text();
        for (const QTabBar* tabs : form.findChildren<QTabBar*>())
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        for (const QGroupBox* group : form.findChildren<QGroupBox*>()) texts << group->title();
        // Guards against an empty gather: a caption known to be on the window must appear, or the
        // loop below would pass with nothing to check.
        QVERIFY(texts.join(QString()).contains(QStringLiteral("色票")));  // the captions were found
        for (const QString& text : texts)
            for (const QChar c : text)
                if (c.isPrint() && !c.isSpace() && c != QLatin1Char('&'))
                    QVERIFY2(face.supportsCharacter(c), qPrintable(QStringLiteral("%1 in \"%2\"").arg(c).arg(text)));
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
        // Building the form sets the global MainForm to it.
        QCOMPARE(MainForm, &form);
    }
};

QTEST_MAIN(MainWindowStartTest)
#include "MainWindowStartTest.moc"
