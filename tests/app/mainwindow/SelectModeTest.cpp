// The colour selection mode: a tool lends the main window to choose the colour of
// one of its panels, with the confirm bar, Enter and Esc, the tool commands switched
// off, and the main window taking no input while the tool is open.
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

#include "app/swatch/SwatchListWidget.h"
#include "app/tools/BlendingTool.h"
#include "app/tools/ContrastTool.h"
#include "app/tools/RelatedColorsTool.h"
#include "app/widgets/ColorPanel.h"
#include "support/MainWindowFixture.h"

using namespace pigmora;
using pigmora::testing::MainWindowFixture;

namespace {

// Action names that an open tool and the selection mode switch off. N22 is left out because it
// stays on.
const char* const kToolCommands[] = {"N18", "N26", "N28", "N27", "N21"};

// One fixture per test, with two extra commands switched on. The destructor body runs before the
// fixture member is destroyed, so a tool still open is closed while the main window still exists.
struct Session {
    MainWindowFixture f;

    Session()
    {
        // The page layout tool's command is built elsewhere; switched on here so that
        // the test sees the mode switch it off and back on.
        Command("N28")->setEnabled(true);
        Command("N22")->setEnabled(true);
    }
    ~Session()
    {
        // The pointer is non-null here only when a test ends with the tool still open.
        if (GraduallyForm)
            GraduallyForm->close();
    }

    QAction* Command(const char* name) { return f.Find<QAction>(name); }
    // The menu bar's height is taken off, leaving the client area. That area grows from
    // kNormalClientHeight to kSelectModeClientHeight while the confirm bar shows.
    int ClientHeight() { return f.Window().height() - f.Window().menuBar()->sizeHint().height(); }
    ColorPanel* ToolPanel(const char* name) { return GraduallyForm->findChild<ColorPanel*>(name); }

    // Opening a tool disables the main window until the tool lends it out for a selection.
    void OpenBlending()
    {
        Command("N18")->trigger();
        QVERIFY(GraduallyForm);
        QVERIFY(GraduallyForm->isVisible());
        QVERIFY(!f.Window().isEnabled());
    }
    // Clicking a panel of the tool hands the main window over to choose that panel's colour.
    void ChoosePanel(const char* name)
    {
        QTest::mouseClick(ToolPanel(name), Qt::LeftButton);
        QVERIFY(f.Window().InSelectMode());
    }
};

}  // namespace

class SelectModeTest : public QObject {
    Q_OBJECT

private slots:
    void toolCommandsAreOn()
    {
        MainWindowFixture f;
        for (const char* name : {"N18", "N26", "N21"})
            QVERIFY2(f.Find<QAction>(name)->isEnabled(), name);
    }

    void enterInRedFieldReturnsTheColorToThePanel()
    {
        Session s;
        s.f.Window().MainColor.SetColor(MakeColor(10, 20, 30));
        s.OpenBlending();
        QCOMPARE(s.ClientHeight(), MainWindow::kNormalClientHeight);

        s.ChoosePanel("Panel2");
        // While selecting, the tool hides and the main window is enabled again to take input.
        QVERIFY(!GraduallyForm->isVisible());
        QVERIFY(s.f.Window().isEnabled());
        QCOMPARE(s.ClientHeight(), MainWindow::kSelectModeClientHeight);
        // Entering the mode does not change the current colour.
        QCOMPARE(s.f.Window().MainColor.GetColor(), MakeColor(10, 20, 30));

        s.f.TypeInto("EditRed", "200");
        QVERIFY(s.f.Find<QLineEdit>("EditRed")->hasFocus());
        // Return in a colour field confirms: the panel gets the current colour, 200,20,30 after
        // the red edit. The tool comes back and the main window is disabled again.
        QTest::keyClick(s.f.Find<QLineEdit>("EditRed"), Qt::Key_Return);

        const ColorInt mixed = MakeColor(200, 20, 30);
        QCOMPARE(s.ToolPanel("Panel2")->Color(), mixed);
        QVERIFY(!s.f.Window().InSelectMode());
        QVERIFY(GraduallyForm->isVisible());
        QVERIFY(!s.f.Window().isEnabled());
        QCOMPARE(s.ClientHeight(), MainWindow::kNormalClientHeight);
        // Shown again, the tool rebuilt its lists towards the new blend colour.
        QCOMPARE(GraduallyForm->ColorList1()->Items().Items().back(), std::to_string(mixed));
        // The commands stay off while the tool is open.
        for (const char* name : kToolCommands)
            QVERIFY2(!s.Command(name)->isEnabled(), name);
    }

    void escapeKeepsThePanelAndTheMixedColor()
    {
        Session s;
        s.OpenBlending();
        const ColorInt before = s.ToolPanel("Panel1")->Color();
        s.ChoosePanel("Panel1");
        s.f.TypeInto("EditGreen", "77");
        QTest::keyClick(s.f.Find<QLineEdit>("EditGreen"), Qt::Key_Escape);
        // Escape leaves the panel's colour as it was, but the edit stays in the main colour.
        QCOMPARE(s.ToolPanel("Panel1")->Color(), before);
        QCOMPARE(s.f.Window().MainColor.Green(), 77);
        QVERIFY(!s.f.Window().InSelectMode());
        QVERIFY(GraduallyForm->isVisible());
    }

    void barButtonsConfirmAndCancel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("taken");
        // The second column says whether the button hands the colour to the panel.
        QTest::newRow("確定") << "SpeedButton15" << true;
        QTest::newRow("取消") << "SpeedButton16" << false;
    }
    void barButtonsConfirmAndCancel()
    {
        QFETCH(QString, button);
        QFETCH(bool, taken);
        Session s;
        s.OpenBlending();
        const ColorInt before = s.ToolPanel("Panel3")->Color();
        s.ChoosePanel("Panel3");
        // The colour is set after entering the mode, so only the confirming button gives the panel
        // 1,2,3.
        s.f.Window().MainColor.SetColor(MakeColor(1, 2, 3));
        QTest::mouseClick(s.f.Find<QToolButton>(button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(s.ToolPanel("Panel3")->Color(), taken ? MakeColor(1, 2, 3) : before);
        QVERIFY(GraduallyForm->isVisible());
        QVERIFY(!s.f.Window().isEnabled());
    }

    void selectionModeGreysTheToolCommandsButNotTheColorBlindnessTool()
    {
        Session s;
        s.OpenBlending();
        s.ChoosePanel("Panel1");
        for (const char* name : kToolCommands)
            QVERIFY2(!s.Command(name)->isEnabled(), name);
        QVERIFY(s.Command("N22")->isEnabled());
    }

    void enterAndEscapeOutsideTheModeDoNothingSpecial()
    {
        MainWindowFixture f;
        f.Window().MainColor.SetColor(MakeColor(5, 6, 7));
        f.TypeInto("EditRed", "9");
        // Outside the mode, Return and Escape neither close nor disable the window, and the typed
        // 9 stays in both the field and the colour.
        QTest::keyClick(f.Find<QLineEdit>("EditRed"), Qt::Key_Return);
        QTest::keyClick(f.Find<QLineEdit>("EditRed"), Qt::Key_Escape);
        QVERIFY(f.Window().isVisible());
        QVERIFY(f.Window().isEnabled());
        QCOMPARE(f.Window().MainColor.GetColor(), MakeColor(9, 6, 7));
        QCOMPARE(f.Find<QLineEdit>("EditRed")->text(), QString("9"));
    }

    void closingTheToolGivesTheWindowBack()
    {
        Session s;
        s.OpenBlending();
        s.ChoosePanel("Panel2");
        QTest::keyClick(s.f.Find<QLineEdit>("EditRed"), Qt::Key_Enter);  // the keypad's Enter
        // close() returns true once the selection is over. The global pointer becomes null only
        // when the window is deleted, hence the waiting check.
        QVERIFY(GraduallyForm->close());
        QTRY_VERIFY(!GraduallyForm);  // cleared as the window goes
        QVERIFY(s.f.Window().isEnabled());
        QVERIFY(s.f.Window().isVisible());
        QCOMPARE(s.ClientHeight(), MainWindow::kNormalClientHeight);
        // The bar lies below the visible part of the window.
        QVERIFY(s.f.Find<QToolButton>("SpeedButton15")->mapTo(&s.f.Window(), QPoint(0, 0)).y() >=
                s.f.Window().height());
        // With the tool gone, every tool command is on again.
        for (const char* name : kToolCommands)
            QVERIFY2(s.Command(name)->isEnabled(), name);
        // Enter means nothing window-wide any more.
        s.f.Window().MainColor.SetColor(0);
        // Return now leaves colour 0 as it is, since no panel is waiting for it.
        QTest::keyClick(s.f.Find<QLineEdit>("EditRed"), Qt::Key_Return);
        QCOMPARE(s.f.Window().MainColor.GetColor(), 0);
    }

    void theWindowCannotBeClosedWhileAToolIsOpen()
    {
        Session s;
        s.OpenBlending();
        // close() returns false while a tool is open, and the window stays shown.
        QVERIFY(!s.f.Window().close());
        QVERIFY(s.f.Window().isVisible());
    }

    void eachCommandOpensItsTool_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("closeButton");
        // Each row gives the command's action name, the tool window's title and the object name of
        // its close button.
        QTest::newRow("混色工具") << "N18" << "混色工具" << "SpeedButton4";
        QTest::newRow("相關色工具") << "N26" << "相關色工具" << "SpeedButton1";
        QTest::newRow("對比度工具") << "N21" << "對比度工具" << "SpeedButton4";
    }
    void eachCommandOpensItsTool()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, closeButton);
        MainWindowFixture f;
        f.Find<QAction>(command.toLatin1().constData())->trigger();
        QWidget* opened = nullptr;
        // The tool is found among the visible top-level windows by its title; if several match,
        // the last one wins.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == caption)
                opened = window;
        }
        QVERIFY(opened);
        QVERIFY(!f.Window().isEnabled());
        QVERIFY(opened->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(opened->windowFlags() & Qt::WindowStaysOnTopHint);
        // The QPointer becomes null when the tool is deleted. WA_DeleteOnClose makes that deletion
        // deferred, so the final check waits with QTRY_VERIFY.
        QPointer<QWidget> watch(opened);
        auto* close = opened->findChild<QToolButton*>(closeButton);
        QCOMPARE(close->text(), QString("關閉"));
        QVERIFY(!close->icon().isNull());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(f.Window().isEnabled());
        QTRY_VERIFY(!watch);
    }
};

QTEST_MAIN(SelectModeTest)
#include "SelectModeTest.moc"
