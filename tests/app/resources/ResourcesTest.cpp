/*
 * Checks the program's image resources. Each image-list entry is a distinct, non-blank 16 by 16
 * pixmap with a matching icon, and indices outside 0 to kImageListCount-1 give null images. The
 * eyedropper cursor's hot spot lies on its drawn tip, and each named button glyph loads at its
 * size. OpaquePixelCount tells a drawn image from a blank one.
 */
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QtTest>

#include "app/resources/Cursors.h"
#include "app/resources/ImageList.h"

using namespace pigmora;

namespace {

// Converting to ARGB32 first lets qAlpha read real alpha whatever format came in. Any alpha above
// zero counts, so a faint edge pixel makes an image non-blank.
int OpaquePixelCount(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0)
                ++count;
    return count;
}

}  // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void everyImageListEntryIsDrawn()
    {
        QSet<QByteArray> seen;
        for (int i = 0; i < kImageListCount; ++i) {
            const QPixmap pixmap = ImageListPixmap(i);
            QVERIFY2(!pixmap.isNull(), qPrintable(QString("entry %1").arg(i)));
            QCOMPARE(pixmap.size(), QSize(16, 16));
            QVERIFY2(OpaquePixelCount(pixmap.toImage()) > 0, qPrintable(QString("entry %1 is blank").arg(i)));

            const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            // The set is keyed on the raw ARGB32 bytes. Two entries drawn identically collapse to
            // one key, and the size check after the loop then falls short.
            seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));

            const QIcon icon = ImageListIcon(i);
            QVERIFY(!icon.isNull());
            // The icon is also asked for at 32 by 32, a size other than its 16 by 16 entry, and
            // must still draw something.
            QVERIFY(OpaquePixelCount(icon.pixmap(QSize(32, 32)).toImage()) > 0);
        }
        // No two entries were left as copies of one another.
        QCOMPARE(seen.size(), kImageListCount);
    }

    void indicesOutsideTheListGiveNothing()
    {
        QVERIFY(ImageListIcon(kImageListCount).isNull());
        QVERIFY(ImageListIcon(-1).isNull());
        QVERIFY(ImageListPixmap(kImageListCount).isNull());
        QVERIFY(ImageListPixmap(-1).isNull());
    }

    void eyedropperTipSitsOnTheHotSpot()
    {
        const QCursor cursor = EyedropperCursor();
        const QPixmap pixmap = cursor.pixmap();
        QCOMPARE(pixmap.size(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), QPoint(6, 25));
        QCOMPARE(cursor.hotSpot(), kEyedropperHotSpot);

        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        int strongest = 0;
        // Searches the 3 by 3 block around (6, 25) for a fully opaque pixel, allowing the tip's
        // solid pixel to sit one off the hot spot.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                strongest = qMax(strongest, qAlpha(image.pixel(6 + dx, 25 + dy)));
        QCOMPARE(strongest, 255);
        // Nothing is drawn well past the tip towards the lower left.
        QCOMPARE(qAlpha(image.pixel(2, 29)), 0);
    }

    void buttonGlyphsLoad()
    {
        // Each glyph name with the size it is drawn at; most are 16 by 16, while store is 10 by 10
        // and swap is 20 by 10.
        const struct {
            const char* name;
            QSize size;
        } glyphs[] = {
            {"webpalette", {16, 16}}, {"screenpick", {16, 16}}, {"html", {16, 16}},
            {"css", {16, 16}},        {"paste", {16, 16}},      {"store", {10, 10}},
            {"swap", {20, 10}},
        };
        for (const auto& glyph : glyphs) {
            const QIcon icon = ButtonGlyph(glyph.name);
            QVERIFY2(!icon.isNull(), glyph.name);
            const QPixmap pixmap = icon.pixmap(glyph.size);
            QVERIFY2(!pixmap.isNull(), glyph.name);
            QVERIFY2(OpaquePixelCount(pixmap.toImage()) > 0, glyph.name);
        }
        // Both an unknown name and an empty name give a null icon.
        QVERIFY(ButtonGlyph("nosuchglyph").isNull());
        QVERIFY(ButtonGlyph(QString()).isNull());
    }
};

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
