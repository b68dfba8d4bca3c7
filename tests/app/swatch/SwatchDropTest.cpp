// Colours dropped on a swatch list that takes them (the main window's): each goes
// in before the item or block under the pointer, or at the end, and the set's
// file is written as after any edit.
#include <QMimeData>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include "app/swatch/BlockPicture.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using pigmora::testing::ReadWholeFile;

namespace {

using Items = std::vector<std::string>;

// Shows a SwatchListWidget that takes colour drops and keeps its items in set.color inside a fresh
// temporary folder. IsSetOpen is pointed at the open field so a test can close the set. The
// destructor clears the hook, so a later test never calls a lambda that holds a destroyed fixture.
struct OpenSet {
    explicit OpenSet(Items items, int style = 1)
    {
        // The lambda reads open through this. It runs only after construction, once every member
        // already exists.
        SwatchListWidget::IsSetOpen = [this] { return open; };
        list.resize(199, 147);
        list.Items().SetItems(std::move(items));
        // The file is named but not created here. File() stays null until an edit writes it, which
        // nothingIsDroppedWhileNoSetIsOpen relies on.
        list.Items().FileName = folder.filePath(QStringLiteral("set.color")).toStdString();
        // Style 1 by default. The block-view test passes 4 and drops on ScrollBox1's viewport.
        list.SetStyle(style);
        // Without this call the list refuses drops, as listsThatTakeNoDropsRefuseThem shows.
        list.AcceptColorDrops();
        list.show();
        // Waits until the window is exposed, so ItemRect and mapTo give the laid-out geometry the
        // drop points are taken from.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
    }
    ~OpenSet() { SwatchListWidget::IsSetOpen = nullptr; }

    // Drops a colour as colour data at a point of the widget that takes list or
    // block drops; true when the drop was taken.
    bool DropAt(QWidget* target, QPoint at, ColorInt color)
    {
        QMimeData mime;
        // The packed ColorInt is split into channels because QMimeData carries colour data as a
        // QColor.
        const Rgb c = SplitColor(color);
        mime.setColorData(QColor(c.red, c.green, c.blue));
        return DropMime(target, at, mime);
    }
    bool DropMime(QWidget* target, QPoint at, QMimeData& mime)
    {
        // A real drag sends enter before drop, so both events go in that order. The drop counts
        // only when both are accepted, so a refused enter fails the drop even if the drop handler
        // would take it.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return enter.isAccepted() && drop.isAccepted();
    }
    // Drops on the list go to the list box's viewport, not the widget itself.
    QWidget* ListViewport() { return list.ListBox()->viewport(); }
    // Drops on the block picture go to the viewport of the scroll area that holds it.
    QWidget* BlockViewport() { return list.ScrollBox1()->viewport(); }
    // The tests treat a null result as a file that was never written.
    QByteArray File() { return ReadWholeFile(folder.filePath(QStringLiteral("set.color"))); }

    // Declared before list, so it is destroyed after the list whose file lives in it.
    QTemporaryDir folder;
    // Read by the IsSetOpen hook; setting it false makes the list behave as if no set is open.
    bool open = true;
    SwatchListWidget list;
};

// Two colours with a separator "-" between them. The file holds one item per CRLF-ended line.
const Items kThree = {"255", "-", "65280"};

}  // namespace

class SwatchDropTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the row under the pointer and the whole file expected afterwards.
    // MakeColor(0, 0, 255) is stored as 16711680 (255 × 65536). For example, row 1 is the
    // separator, so the new colour lands between 255 and "-".
    void dropOnTheListGoesBeforeTheItemUnderThePointer_data()
    {
        QTest::addColumn<int>("row");  // -1: below the last item
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("first") << 0 << QByteArray("16711680\r\n255\r\n-\r\n65280\r\n");
        QTest::newRow("separator") << 1 << QByteArray("255\r\n16711680\r\n-\r\n65280\r\n");
        QTest::newRow("last") << 2 << QByteArray("255\r\n-\r\n16711680\r\n65280\r\n");
        QTest::newRow("below the last") << -1 << QByteArray("255\r\n-\r\n65280\r\n16711680\r\n");
    }

    void dropOnTheListGoesBeforeTheItemUnderThePointer()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, file);
        OpenSet set(kThree);
        set.list.Items().Select(0);  // the drop point decides, not the selection
        // For the "below the last" row, the last item's rectangle (row 2) is the anchor.
        const QRect rows = set.list.ListBox()->ItemRect(row < 0 ? 2 : row);
        // Twenty pixels below the last item's bottom is empty list space, so the drop goes to the
        // end.
        const QPoint at = row < 0 ? QPoint(20, rows.bottom() + 20) : rows.center();
        QVERIFY(set.DropAt(set.ListViewport(), at, MakeColor(0, 0, 255)));
        QCOMPARE(set.File(), file);
        // Three items plus the dropped one; the separator counts as an item.
        QCOMPARE(set.list.Items().Count(), 4);
    }

    void dropOfACodeAsTextIsRecognised()
    {
        OpenSet set({});
        QMimeData mime;
        // Red sits in the low byte: 0x80 + 0xFF × 256 = 128 + 65280 = 65408, the line expected in
        // the file.
        mime.setText(QStringLiteral("#80FF00"));
        QVERIFY(set.DropMime(set.ListViewport(), QPoint(20, 20), mime));
        QCOMPARE(set.File(), QByteArray("65408\r\n"));

        QMimeData words;
        words.setText(QStringLiteral("a caption"));
        // Text that is not a colour code is refused, and the single item from the first drop stays
        // the only one.
        QVERIFY(!set.DropMime(set.ListViewport(), QPoint(20, 20), words));
        QCOMPARE(set.list.Items().Count(), 1);
    }

    void nothingIsDroppedWhileNoSetIsOpen()
    {
        OpenSet set(kThree);
        set.open = false;
        // Both drop targets are tried with the set closed: the list viewport here and the block
        // viewport on the next line.
        QVERIFY(!set.DropAt(set.ListViewport(), QPoint(20, 5), 0));
        QVERIFY(!set.DropAt(set.BlockViewport(), QPoint(5, 5), 0));
        QCOMPARE(set.list.Items().Items(), kThree);
        // Nothing was added, so the set's file never appears.
        QVERIFY(set.File().isNull());  // never written
    }

    void listsThatTakeNoDropsRefuseThem()
    {
        // The set counts as open, so the only reason left to refuse is that AcceptColorDrops was
        // never called.
        SwatchListWidget::IsSetOpen = [] { return true; };
        SwatchListWidget result;
        result.resize(100, 100);
        result.Items().SetItems(kThree);
        QMimeData mime;
        mime.setColorData(QColor(1, 2, 3));
        // Only a drop event is sent, with no enter, straight to a list that was never shown.
        QDropEvent drop(QPointF(10, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(result.ListBox()->viewport(), &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(result.Items().Items(), kThree);
        // Cleared by hand because this test has no OpenSet to do it.
        SwatchListWidget::IsSetOpen = nullptr;
    }

    void dropOnTheBlockViewGoesBeforeTheBlockUnderThePointer_data()
    {
        // Points are in the block picture's coordinates and are mapped onto the viewport in the
        // test. Block 1 is 255 and block 2 is 65280.
        QTest::addColumn<QPoint>("at");  // in the picture
        QTest::addColumn<QByteArray>("file");
        // Blocks 1 (255) and 2 (65280); the separator between them keeps its place.
        QTest::newRow("block 1") << QPoint(5, 5) << QByteArray("16711680\r\n255\r\n-\r\n65280\r\n");
        QTest::newRow("block 2") << QPoint(15, 5) << QByteArray("255\r\n-\r\n16711680\r\n65280\r\n");
        // A point past the last block on the same line appends the colour at the end.
        QTest::newRow("after the last block") << QPoint(45, 5) << QByteArray("255\r\n-\r\n65280\r\n16711680\r\n");
        // A point below the picture also appends at the end.
        QTest::newRow("below the picture") << QPoint(5, 80) << QByteArray("255\r\n-\r\n65280\r\n16711680\r\n");
    }

    void dropOnTheBlockViewGoesBeforeTheBlockUnderThePointer()
    {
        QFETCH(QPoint, at);
        QFETCH(QByteArray, file);
        OpenSet set(kThree, 4);
        // The event goes to the scroll area's viewport, so the picture point is mapped into
        // viewport coordinates first.
        const QPoint viewportPoint = set.list.Image1()->mapTo(set.BlockViewport(), at);
        QVERIFY(set.DropAt(set.BlockViewport(), viewportPoint, MakeColor(0, 0, 255)));
        QCOMPARE(set.File(), file);
        // Three colours after the drop (16711680, 255, 65280); the separator adds no block.
        QCOMPARE(set.list.BlockCount, 3);  // repainted with the new block
    }
};

QTEST_MAIN(SwatchDropTest)
#include "SwatchDropTest.moc"
