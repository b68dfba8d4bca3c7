// Colours as they travel in drags between Pigmora and other programs: Qt's colour
// data (application/x-color) and "#RRGGBB" text, read back either way; and the
// colour panels that take dropped colours.
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include "app/widgets/ColorDrag.h"
#include "app/widgets/ColorPanel.h"

using namespace pigmora;

namespace {

// A drop of mime on the widget at its middle, as the window system delivers it.
bool Drop(QWidget* widget, QMimeData* mime)
{
    const QPointF at = QRectF(widget->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return enter.isAccepted() && drop.isAccepted();
}

}  // namespace

class ColorDragTest : public QObject {
    Q_OBJECT

private slots:
    void outgoingDragCarriesColourDataAndCode()
    {
        const std::unique_ptr<QMimeData> mime(NewColorMimeData(MakeColor(255, 128, 0)));
        QVERIFY(mime->hasFormat(QStringLiteral("application/x-color")));
        QCOMPARE(qvariant_cast<QColor>(mime->colorData()), QColor(255, 128, 0));
        QCOMPARE(mime->text(), QStringLiteral("#FF8000"));
        // What leaves is read back unchanged.
        QCOMPARE(DroppedColor(mime.get()), std::optional<ColorInt>(MakeColor(255, 128, 0)));
    }

    void incomingDropsAreRead_data()
    {
        QTest::addColumn<QVariant>("colorData");  // invalid: none
        QTest::addColumn<QString>("text");        // empty: none
        QTest::addColumn<int>("expected");        // -1: no colour
        QTest::newRow("colour data only") << QVariant(QColor(1, 2, 3)) << QString() << MakeColor(1, 2, 3);
        QTest::newRow("colour data before text") << QVariant(QColor(1, 2, 3)) << "#FFFFFF" << MakeColor(1, 2, 3);
        QTest::newRow("colour data given as HSV")
            << QVariant(QColor::fromHsv(0, 255, 255)) << QString() << MakeColor(255, 0, 0);
        QTest::newRow("html text") << QVariant() << "#00ff7f" << MakeColor(0, 255, 127);
        QTest::newRow("text with spaces around") << QVariant() << "  #102030\n" << MakeColor(16, 32, 48);
        QTest::newRow("css text") << QVariant() << "rgb(10, 20, 30)" << MakeColor(10, 20, 30);
        QTest::newRow("hex literal text") << QVariant() << "0x0000FF" << MakeColor(255, 0, 0);
        QTest::newRow("words") << QVariant() << "not a colour" << -1;
        QTest::newRow("nothing") << QVariant() << QString() << -1;
    }

    void incomingDropsAreRead()
    {
        QFETCH(QVariant, colorData);
        QFETCH(QString, text);
        QFETCH(int, expected);
        QMimeData mime;
        if (colorData.isValid())
            mime.setColorData(colorData);
        if (!text.isEmpty())
            mime.setText(text);
        const std::optional<ColorInt> color = DroppedColor(&mime);
        QCOMPARE(color.value_or(-1), expected);
    }

    void panelTakesDroppedColoursOnlyWhenItAccepts()
    {
        ColorPanel panel;
        panel.resize(30, 30);
        panel.SetColor(MakeColor(9, 9, 9));
        QSignalSpy dropped(&panel, &ColorPanel::ColorDropped);

        QMimeData colour;
        colour.setColorData(QColor(200, 100, 50));
        QVERIFY(!Drop(&panel, &colour));
        QCOMPARE(dropped.count(), 0);

        panel.SetAcceptsColorDrops(true);
        QVERIFY(Drop(&panel, &colour));
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.at(0).at(0).toInt(), MakeColor(200, 100, 50));
        QCOMPARE(panel.Color(), MakeColor(9, 9, 9));  // the host decides what a drop does

        QMimeData words;
        words.setText(QStringLiteral("hello"));
        QVERIFY(!Drop(&panel, &words));
        QCOMPARE(dropped.count(), 1);
    }

    void pageLayoutTargetsStillTakeOnlyPanelDrags()
    {
        // A panel that does not take colour drops (a page layout part) refuses
        // colour data from anywhere, so its own filter alone decides.
        ColorPanel part;
        part.resize(30, 30);
        part.setAcceptDrops(true);
        QSignalSpy dropped(&part, &ColorPanel::ColorDropped);
        QMimeData colour;
        colour.setColorData(QColor(1, 1, 1));
        QVERIFY(!Drop(&part, &colour));
        QCOMPARE(dropped.count(), 0);
    }
};

QTEST_MAIN(ColorDragTest)
#include "ColorDragTest.moc"
