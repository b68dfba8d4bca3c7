/*
 * Checks ColorTrackBar, a widget with a bevelled gradient bar (ColorBar) and a marker below it
 * (ColorPoint). The tests use its public calls, find its children by object name, send simulated
 * mouse input and watch PositionReported, DragStarted and DragFinished with signal spies. They pin
 * the frame geometry for two bar widths and which clicks and drags move the marker. They also
 * cover clamping at both ends, when a position is reported, the three-item PopupMenu1, and how
 * PaintGradient and SetGradient lay one colour per column.
 */
#include <QtTest>

#include <QAction>
#include <QMenu>

#include "app/mainwindow/ColorTrackBar.h"

using namespace pigmora;

namespace {

QWidget* Child(ColorTrackBar& bar, const char* name)
{
    // Finds a child by object name; Q_ASSERT stops a debug run on a misspelt name.
    auto* child = bar.findChild<QWidget*>(QString::fromLatin1(name));
    Q_ASSERT(child);
    return child;
}

// Drags the marker from its middle by dx pixels in one move.
void DragMarker(ColorTrackBar& bar, int dx)
{
    QWidget* marker = Child(bar, "ColorPoint");
    // (5,3) is the middle of the 11 by 6 marker, so dx is measured from where a user would grab
    // it.
    const QPoint grab(5, 3);
    QTest::mousePress(marker, Qt::LeftButton, {}, grab);
    QTest::mouseMove(marker, grab + QPoint(dx, 0));
    QTest::mouseRelease(marker, Qt::LeftButton, {}, grab + QPoint(dx, 0));
}

}  // namespace

class ColorTrackBarTest : public QObject {
    Q_OBJECT

private slots:
    void hasTheFrameLayout_data()
    {
        QTest::addColumn<int>("barWidth");
        QTest::newRow("wide") << 255;
        QTest::newRow("narrow") << 100;
    }
    void hasTheFrameLayout()
    {
        QFETCH(int, barWidth);
        ColorTrackBar bar;
        bar.SetBarWidth(barWidth);
        // The frame holds the whole marker, also at the right end of the bar.
        QCOMPARE(bar.size(), QSize(barWidth + 11, 22));
        QCOMPARE(Child(bar, "Bevel1")->geometry(), QRect(4, 0, barWidth + 2, 16));
        QCOMPARE(Child(bar, "ColorBar")->geometry(), QRect(5, 1, barWidth, 15));
        QCOMPARE(Child(bar, "ColorPoint")->geometry(), QRect(0, 16, 11, 6));
        // At the largest position the marker's right edge is at barWidth+11, exactly the frame's
        // width.
        bar.SetPosition(barWidth);
        QVERIFY(bar.rect().contains(Child(bar, "ColorPoint")->geometry()));
    }

    void clickOnBarReportsTheColumn()
    {
        ColorTrackBar bar;
        QSignalSpy reports(&bar, &ColorTrackBar::PositionReported);
        QTest::mouseClick(Child(bar, "ColorBar"), Qt::LeftButton, {}, QPoint(77, 7));
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.at(0).at(0).toInt(), 77);
        QCOMPARE(bar.GetPosition(), 77);
        QCOMPARE(Child(bar, "ColorPoint")->x(), 77);
        // A click moves the marker but leaves UserMoved false; only a drag sets it, as
        // dragStopsAtTheEnds shows.
        QVERIFY(!bar.UserMoved);
    }

    void clickOnShownPositionReportsNothing()
    {
        ColorTrackBar bar;
        bar.SetPosition(40);
        QSignalSpy reports(&bar, &ColorTrackBar::PositionReported);
        QTest::mouseClick(Child(bar, "ColorBar"), Qt::LeftButton, {}, QPoint(40, 7));
        // Setting the position it already has reports nothing either: SetPosition reports only a
        // change, as the single report for 300 below shows.
        bar.SetPosition(40);
        QCOMPARE(reports.count(), 0);
    }

    void rightClickOnBarDoesNotMoveIt()
    {
        ColorTrackBar bar;
        bar.SetPosition(40);
        QSignalSpy reports(&bar, &ColorTrackBar::PositionReported);
        // A right click belongs to the menu, so even a point far from the marker keeps position
        // 40.
        QTest::mouseClick(Child(bar, "ColorBar"), Qt::RightButton, {}, QPoint(200, 7));
        QCOMPARE(bar.GetPosition(), 40);
        QCOMPARE(reports.count(), 0);
    }

    void dragStopsAtTheEnds_data()
    {
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("expected");
        QTest::newRow("wide past right") << 255 << 400 << 255;
        QTest::newRow("wide past left") << 255 << -400 << 0;
        // 50 plus 30 gives 80, inside the bar, so no clamping.
        QTest::newRow("wide inside") << 255 << 30 << 80;
        QTest::newRow("narrow past right") << 100 << 400 << 100;
        QTest::newRow("narrow past left") << 100 << -400 << 0;
    }
    void dragStopsAtTheEnds()
    {
        QFETCH(int, barWidth);
        QFETCH(int, dx);
        QFETCH(int, expected);
        ColorTrackBar bar(nullptr, barWidth);
        bar.SetPosition(50);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy started(&bar, &ColorTrackBar::DragStarted);
        QSignalSpy finished(&bar, &ColorTrackBar::DragFinished);
        QSignalSpy reports(&bar, &ColorTrackBar::PositionReported);

        DragMarker(bar, dx);

        QCOMPARE(bar.GetPosition(), expected);
        QCOMPARE(Child(bar, "ColorPoint")->x(), expected);
        // The single move gives one report, carrying the clamped value.
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.at(0).at(0).toInt(), expected);
        QVERIFY(bar.UserMoved);
        QVERIFY(!bar.Dragging);
        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
    }

    void menuSetsMaximumMiddleMinimum_data()
    {
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<int>("middle");
        // The middle is half the width rounded up: 255 gives 128 (from 127.5), 100 gives 50.
        QTest::newRow("wide") << 255 << 128;
        QTest::newRow("narrow") << 100 << 50;
    }
    void menuSetsMaximumMiddleMinimum()
    {
        QFETCH(int, barWidth);
        QFETCH(int, middle);
        ColorTrackBar bar;
        bar.SetBarWidth(barWidth);
        auto* menu = bar.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), QStringLiteral("最大值"));
        QCOMPARE(actions[1]->text(), QStringLiteral("中間值"));
        QCOMPARE(actions[2]->text(), QStringLiteral("最小值"));

        actions[1]->trigger();
        QCOMPARE(bar.GetPosition(), middle);
        actions[0]->trigger();
        QCOMPARE(bar.GetPosition(), barWidth);
        actions[2]->trigger();
        QCOMPARE(bar.GetPosition(), 0);
    }

    void positionBeyondTheBarKeepsTheValueButNotTheMarker()
    {
        ColorTrackBar bar;
        QSignalSpy reports(&bar, &ColorTrackBar::PositionReported);
        bar.SetPosition(300);
        QCOMPARE(bar.GetPosition(), 300);
        QCOMPARE(bar.ReportText(), QStringLiteral("300"));
        QCOMPARE(reports.count(), 1);
        // The stored value stays 300 while the marker stops at the right end of the default
        // 255-wide bar; -4 puts it at the left end.
        QCOMPARE(Child(bar, "ColorPoint")->x(), 255);
        bar.SetPosition(-4);
        QCOMPARE(Child(bar, "ColorPoint")->x(), 0);
    }

    void paintGradientPutsEachColumnInItsPixels()
    {
        const QImage image =
            ColorTrackBar::PaintGradient(255, [](int x) { return MakeColor(x, 255 - x, 7); });
        QCOMPARE(image.size(), QSize(255, 15));
        // Rows 0 and 14 are the first and last of the 15-pixel height.
        for (int y : {0, 14}) {
            QCOMPARE(image.pixel(29, y), qRgb(29, 226, 7));
            QCOMPARE(image.pixel(0, y), qRgb(0, 255, 7));
            QCOMPARE(image.pixel(254, y), qRgb(254, 1, 7));
        }
    }

    void shownGradientIsWhatTheBarPaints()
    {
        ColorTrackBar bar;
        bar.SetGradient(ColorTrackBar::PaintGradient(255, [](int x) { return MakeColor(0, 0, x); }));
        const QImage shown = Child(bar, "ColorBar")->grab().toImage();
        // Column 29 of the grabbed bar matches column 29 of the image, so the gradient is drawn at
        // the bar's origin without scaling.
        QCOMPARE(shown.pixel(29, 7), qRgb(0, 0, 29));
    }
};

QTEST_MAIN(ColorTrackBarTest)
#include "ColorTrackBarTest.moc"
