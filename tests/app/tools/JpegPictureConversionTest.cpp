// JPEG pictures to BMP, decoded a band at a time and written in place, and to PNG,
// read whole by the same reader: the result must equal what Qt's reader gives converted pixel
// by pixel; pictures this way does not read (turned by Exif) still come out right;
// broken and cut files, cancels and the threads in use change nothing of that.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

#include "app/tools/BlindPictureConversion.h"
#include "app/tools/JpegPictureConversion.h"
#include "core/tools/BlindSimulation.h"
#include "core/tools/BmpEncoding.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using pigmora::testing::ReadWholeFile;
using pigmora::testing::WriteWholeFile;

namespace {

// Smooth fields with fine detail, so the JPEG has real chroma to upsample.
QImage PhotoLike(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5 + (x ^ y)) % 256, (x * y / 3 + 40) % 256));
    return picture.convertToFormat(format);
}

// What the conversion must give: Qt's upright reading of the source, each pixel simulated.
QImage Expected(const QString& source, int type)
{
    QImageReader reader(source);
    reader.setAutoTransform(true);
    QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const Rgb rgb = SplitColor(SimulateBlindColor(MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel)), type));
            picture.setPixel(x, y, qRgb(rgb.red, rgb.green, rgb.blue));
        }
    }
    return picture;
}

// An APP1 block with an Exif orientation, put right after the JPEG's start marker.
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\x01\0\x12\x01\x03\0\x01\0\0\0", 10);  // one entry: tag 0x0112, SHORT, count 1
    tiff += static_cast<char>(orientation);
    tiff += QByteArray(3, '\0');
    tiff += QByteArray(4, '\0');  // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = static_cast<int>(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += static_cast<char>(length >> 8);
    segment += static_cast<char>(length & 0xFF);
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

}  // namespace

class JpegPictureConversionTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

    QString SaveJpeg(const QImage& picture, const QString& name)
    {
        const QString path = Path(name);
        if (!picture.save(path, "JPG", 90)) qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void matchesQtsReadingConvertedPixelByPixel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("type");
        QTest::addColumn<unsigned>("threads");
        QTest::newRow("one pixel") << QSize(1, 1) << false << 1 << 0u;
        QTest::newRow("odd size, row padding") << QSize(37, 23) << false << 2 << 0u;
        QTest::newRow("many bands, one thread") << QSize(50, 203) << false << 3 << 1u;
        QTest::newRow("many bands, three threads") << QSize(50, 203) << false << 7 << 3u;
        QTest::newRow("greyscale JPEG") << QSize(41, 40) << true << 1 << 0u;
    }

    void matchesQtsReadingConvertedPixelByPixel()
    {
        QFETCH(QSize, size);
        QFETCH(bool, grey);
        QFETCH(int, type);
        QFETCH(unsigned, threads);
        const QString source = SaveJpeg(
            PhotoLike(size.width(), size.height(), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32),
            QStringLiteral("in.jpg"));
        const QString output = Path(QStringLiteral("out.bmp"));
        ConversionControl control;
        control.threads = threads;
        const std::optional<PictureJobResult> result = ConvertJpegToBmp(
            QFile::encodeName(source).toStdString(), QFile::encodeName(output).toStdString(), type, control);
        QVERIFY(result.has_value());  // read a band at a time, not handed to Qt
        QCOMPARE(result->status, PictureJobStatus::Done);

        const QByteArray file = ReadWholeFile(output);
        QCOMPARE(file.size(), qsizetype(54 + BmpRowStride24(size.width()) * size.height()));
        QCOMPARE(file.left(54), QByteArray::fromStdString(BmpHeader24(size.width(), size.height())));
        QCOMPARE(QImage(output, "BMP").convertToFormat(QImage::Format_RGB32), Expected(source, type));

        // PNG goes through the whole picture in memory, from the same reader.
        const QString png = Path(QStringLiteral("out.png"));
        QCOMPARE(ConvertPictureFile(source, png, type, control).status, PictureJobStatus::Done);
        QCOMPARE(QImage(png, "PNG").convertToFormat(QImage::Format_RGB32), Expected(source, type));
    }

    void aPictureTurnedByExifComesOutUpright()
    {
        const QImage wide = PhotoLike(24, 8);
        const QString plain = SaveJpeg(wide, QStringLiteral("plain.jpg"));
        const QString turned = Path(QStringLiteral("turned.jpg"));
        WriteWholeFile(turned, WithExifOrientation(ReadWholeFile(plain), 6));  // 6: turn a quarter clockwise
        const QString output = Path(QStringLiteral("turned.bmp"));
        // Left to Qt's reader.
        QVERIFY(!ConvertJpegToBmp(QFile::encodeName(turned).toStdString(), QFile::encodeName(output).toStdString(), 1, {})
                     .has_value());
        QCOMPARE(ConvertPictureFile(turned, output, 1).status, PictureJobStatus::Done);
        QCOMPARE(QImage(output).size(), QSize(8, 24));
        QCOMPARE(QImage(output).convertToFormat(QImage::Format_RGB32), Expected(turned, 1));

        // Orientation 1 says the stored pixels stand upright already.
        const QString upright = Path(QStringLiteral("upright.jpg"));
        WriteWholeFile(upright, WithExifOrientation(ReadWholeFile(plain), 1));
        QCOMPARE(ConvertPictureFile(upright, output, 1).status, PictureJobStatus::Done);
        QCOMPARE(QImage(output).size(), QSize(24, 8));
    }

    void brokenFilesAreRefusedAndAnOldOutputStays_data()
    {
        QTest::addColumn<int>("keep");  // bytes of the good file kept; -1: a start marker and noise
        QTest::newRow("cut in the image data") << 3000;
        QTest::newRow("cut in the header") << 100;
        QTest::newRow("start marker, then noise") << -1;
    }

    void brokenFilesAreRefusedAndAnOldOutputStays()
    {
        QFETCH(int, keep);
        const QByteArray good = ReadWholeFile(SaveJpeg(PhotoLike(120, 90), QStringLiteral("good.jpg")));
        QVERIFY(good.size() > 3000 + 100);
        const QString broken = Path(QStringLiteral("broken.jpg"));
        WriteWholeFile(broken, keep >= 0 ? good.left(keep) : QByteArray("\xFF\xD8\xFF\x12noise, not a segment", 24));
        // Both outputs refuse the same files.
        for (const QString& name : {QStringLiteral("kept.bmp"), QStringLiteral("kept.png")}) {
            const QString output = Path(name);
            WriteWholeFile(output, "an older picture");
            const PictureJobResult result = ConvertPictureFile(broken, output, 2);
            QCOMPARE(result.status, PictureJobStatus::Unreadable);
            QVERIFY(!result.detail.empty());
            QCOMPARE(ReadWholeFile(output), QByteArray("an older picture"));
        }
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
    }

    void progressRisesToHundredAndACancelLeavesNothing()
    {
        const QString source = SaveJpeg(PhotoLike(1600, 1200), QStringLiteral("large.jpg"));
        const QString output = Path(QStringLiteral("large.bmp"));
        std::vector<int> percents;
        ConversionControl control;
        control.progress = [&](int percent) { percents.push_back(percent); };
        QCOMPARE(ConvertPictureFile(source, output, 1, control).status, PictureJobStatus::Done);
        QVERIFY(percents.size() > 10);
        QCOMPARE(percents.back(), 100);
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
        QVERIFY(std::adjacent_find(percents.begin(), percents.end()) == percents.end());

        WriteWholeFile(output, "an older picture");
        std::atomic<bool> cancel{false};
        int last = -1;
        control.cancel = &cancel;
        control.progress = [&](int percent) {
            last = percent;
            if (percent >= 20) cancel = true;
        };
        QCOMPARE(ConvertPictureFile(source, output, 1, control).status, PictureJobStatus::Cancelled);
        QVERIFY(last >= 20 && last < 100);
        QCOMPARE(ReadWholeFile(output), QByteArray("an older picture"));
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(JpegPictureConversionTest)
#include "JpegPictureConversionTest.moc"
