// The tool, tips and about windows as a keyboard user meets them: Esc closes each,
// Tab reaches a tool's colour panels and Space chooses a colour there, and every
// window shows the program's icon.
#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/capture/HistoryWindow.h"
#include "app/help/AboutDialog.h"
#include "app/help/TipOfTheDay.h"
#include "app/tools/BlendingTool.h"
#include "app/tools/ColorBlindnessTool.h"
#include "app/tools/ContrastTool.h"
#include "app/tools/PageLayoutTool.h"
#include "app/tools/RelatedColorsTool.h"
#include "app/widgets/ColorPanel.h"
#include "support/FakeToolHost.h"
#include "support/MainWindowFixture.h"
#include "support/Seams.h"

using namespace pigmora;
using pigmora::testing::FakeToolHost;

using WindowMaker = std::function<QWidget*(FakeToolHost&)>;
// Registering the std::function type lets it go into a QTest data column and come back out through
// QFETCH.
Q_DECLARE_METATYPE(WindowMaker)

namespace {

// Writes a two-line CRLF tips file and returns its path. The static QTemporaryDir is made on the
// first call and lives until the program ends, so the path stays valid after return. Each call
// writes the same file again.
std::filesystem::path TipsFile()
{
    static QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath(QStringLiteral("todaytip.ini")).toStdString();
    QFile out(QString::fromStdString(file.string()));
    if (out.open(QIODevice::WriteOnly))
        out.write("a\r\nb\r\n");
    return file;
}

// Returns false if the window never becomes active in time, so the QVERIFY fails the row before
// any key is sent to a window without focus.
bool ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once before every other slot. The null-icon check therefore sees the
    // application before any window could set an icon, and creating the fixture alone must set
    // one.
    void initTestCase()
    {
        // The main window gives the program's icon to every window.
        QVERIFY(QApplication::windowIcon().isNull());
        pigmora::testing::MainWindowFixture main;
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    // Each row is a factory that builds the window on the test's FakeToolHost; the tips and about
    // rows ignore the host. The about dialog gets WA_DeleteOnClose, so Esc closes it and also
    // deletes it.
    void escapeClosesTheWindow_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::newRow("blending") << WindowMaker([](FakeToolHost& h) { return new BlendingTool(h); });
        QTest::newRow("related colours") << WindowMaker([](FakeToolHost& h) { return new RelatedColorsTool(h); });
        QTest::newRow("contrast") << WindowMaker([](FakeToolHost& h) { return new ContrastTool(h); });
        QTest::newRow("colour blindness") << WindowMaker([](FakeToolHost& h) { return new ColorBlindnessTool(h); });
        QTest::newRow("page layout") << WindowMaker([](FakeToolHost& h) { return new PageLayoutTool(h); });
        QTest::newRow("history") << WindowMaker([](FakeToolHost& h) { return new HistoryWindow(h); });
        QTest::newRow("tips") << WindowMaker([](FakeToolHost&) { return new TipOfTheDay(TipsFile(), true); });
        QTest::newRow("about") << WindowMaker([](FakeToolHost&) {
            auto* about = new AboutDialog();
            about->setAttribute(Qt::WA_DeleteOnClose);
            return about;
        });
    }

    // ScriptedMessageBoxes answers any box the window raises as it closes instead of blocking on a
    // real one. The QPointer turns null if the window deletes itself, so the wait accepts either
    // gone or hidden. Deleting a null QPointer does nothing.
    void escapeClosesTheWindow()
    {
        QFETCH(WindowMaker, make);
        pigmora::testing::ScriptedMessageBoxes boxes;
        FakeToolHost host;
        QPointer<QWidget> window = make(host);
        QVERIFY(ShowActive(window));
        // Comparing cache keys checks that the window uses the same icon object as the
        // application, not just one that looks equal.
        QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window || !window->isVisible());
        delete window;
    }

    // Presses Tab from wherever focus is until the blending tool's "Panel2" panel has focus. If
    // nothing has focus, the key goes to the tool. Space on that panel must make it the host's
    // select target.
    void tabReachesTheColorPanelsAndSpaceChoosesAColor()
    {
        pigmora::testing::ScriptedMessageBoxes boxes;
        FakeToolHost host;
        QPointer<BlendingTool> tool = new BlendingTool(host);
        QVERIFY(ShowActive(tool));
        auto* panel = tool->findChild<ColorPanel*>(QStringLiteral("Panel2"));
        QWidget* start = QApplication::focusWidget();
        // The limit of 20 presses ends the loop if Tab never reaches the panel; the failure
        // message then names the widget that had focus first.
        for (int i = 0; i < 20 && QApplication::focusWidget() != panel; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tool.data(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == panel, qPrintable(start ? start->objectName() : QString("none")));
        QTest::keyClick(panel, Qt::Key_Space);
        QCOMPARE(host.selectTarget.data(), panel);
        delete tool;
    }
};

QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
