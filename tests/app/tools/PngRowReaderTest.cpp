// PNG pictures read a band of rows at a time come out as Qt reads them, pixel for
// pixel, for every kind of PNG (bit depths, palettes with and without transparency,
// grey with and without alpha, RGB, RGBA, interlaced); PNGs written in bands on
// several cores read back unchanged in Qt and in our reader.
#include <png.h>
#include <zlib.h>

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <utility>
#include <vector>

#include "app/tools/PngBandWriter.h"
#include "app/tools/PngRowReader.h"
#include "support/PngFiles.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using pigmora::testing::PngKind;
using pigmora::testing::WritePng;

namespace {

// Reads the whole file through our reader, a band of `band` rows at a time.
QImage ReadInBands(const QString& path, int band)
{
    PngRowReader reader;
    if (reader.Open(QFile::encodeName(path).toStdString()) != PngRowReader::Status::Ready) return {};
    QImage image(reader.Width(), reader.Height(), QImage::Format_ARGB32);
    for (int pass = 0; pass < reader.Passes(); ++pass)
        for (int first = 0; first < image.height(); first += band) {
            const int count = std::min(band, image.height() - first);
            std::vector<unsigned char*> rows;
            for (int row = 0; row < count; ++row) rows.push_back(image.scanLine(first + row));
            if (reader.ReadRows(rows.data(), count) != PngRowReader::Status::Ready) return {};
        }
    // Every pixel comes in exactly one pass.
    if (reader.PixelsRead() != static_cast<std::uint64_t>(image.width()) * static_cast<std::uint64_t>(image.height()))
        return {};
    return image;
}

QImage Pattern(int width, int height, bool alpha)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Flat areas, edges and noise, as screen pictures and photographs have; every
            // other band of 32 rows has no noise.
            const int flat = (x / 16 + y / 16) % 2 ? 230 : 40;
            const int noise = (y / 32) % 2 == 0 ? (x * 7919 + y * 104729) % 251 : 0;
            image.setPixel(x, y, qRgba(flat, (x * 3 + y) % 256, noise, alpha ? (x + 2 * y) % 256 : 255));
        }
    return image;
}

}  // namespace

Q_DECLARE_METATYPE(PngKind)

class PngRowReaderTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindReadsAsQtReadsIt_data()
    {
        QTest::addColumn<PngKind>("kind");
        const struct {
            const char* name;
            PngKind kind;
        } kinds[] = {
            {"grey 1-bit", {PNG_COLOR_TYPE_GRAY, 1, false, false}},
            {"grey 2-bit", {PNG_COLOR_TYPE_GRAY, 2, false, false}},
            {"grey 4-bit", {PNG_COLOR_TYPE_GRAY, 4, false, false}},
            {"grey 8-bit", {PNG_COLOR_TYPE_GRAY, 8, false, false}},
            {"grey 16-bit", {PNG_COLOR_TYPE_GRAY, 16, false, false}},
            {"grey 8-bit with a transparent grey", {PNG_COLOR_TYPE_GRAY, 8, false, true}},
            {"grey and alpha 8-bit", {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false}},
            {"grey and alpha 16-bit", {PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false}},
            {"palette 1-bit", {PNG_COLOR_TYPE_PALETTE, 1, false, false}},
            {"palette 4-bit", {PNG_COLOR_TYPE_PALETTE, 4, false, false}},
            {"palette 8-bit", {PNG_COLOR_TYPE_PALETTE, 8, false, false}},
            {"palette 8-bit with transparency", {PNG_COLOR_TYPE_PALETTE, 8, false, true}},
            {"RGB 8-bit", {PNG_COLOR_TYPE_RGB, 8, false, false}},
            {"RGB 16-bit", {PNG_COLOR_TYPE_RGB, 16, false, false}},
            {"RGB 8-bit with a transparent colour", {PNG_COLOR_TYPE_RGB, 8, false, true}},
            {"RGBA 8-bit", {PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false}},
            {"RGBA 16-bit", {PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false}},
            {"interlaced RGB 8-bit", {PNG_COLOR_TYPE_RGB, 8, true, false}},
            {"interlaced RGBA 16-bit", {PNG_COLOR_TYPE_RGB_ALPHA, 16, true, false}},
            {"interlaced palette 4-bit", {PNG_COLOR_TYPE_PALETTE, 4, true, true}},
            {"interlaced grey 2-bit", {PNG_COLOR_TYPE_GRAY, 2, true, false}},
            // 8-bit RGB and RGBA are unfiltered by our own code: every filter on its own,
            // and image data cut into many small chunks.
            {"RGB 8-bit, every row None", {PNG_COLOR_TYPE_RGB, 8, false, false, PNG_FILTER_NONE}},
            {"RGB 8-bit, every row Sub", {PNG_COLOR_TYPE_RGB, 8, false, false, PNG_FILTER_SUB}},
            {"RGB 8-bit, every row Up", {PNG_COLOR_TYPE_RGB, 8, false, false, PNG_FILTER_UP}},
            {"RGB 8-bit, every row Average", {PNG_COLOR_TYPE_RGB, 8, false, false, PNG_FILTER_AVG}},
            {"RGB 8-bit, every row Paeth", {PNG_COLOR_TYPE_RGB, 8, false, false, PNG_FILTER_PAETH}},
            {"RGBA 8-bit, every row Sub", {PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, PNG_FILTER_SUB}},
            {"RGBA 8-bit, every row Average", {PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, PNG_FILTER_AVG}},
            {"RGBA 8-bit, every row Paeth", {PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, PNG_FILTER_PAETH}},
            // Two rows that both chain pixels are unfiltered side by side: every pairing.
            {"RGB 8-bit, Average and Paeth rows mixed", {PNG_COLOR_TYPE_RGB, 8, false, false, PNG_FILTER_AVG | PNG_FILTER_PAETH}},
            {"RGBA 8-bit, Average and Paeth rows mixed", {PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, PNG_FILTER_AVG | PNG_FILTER_PAETH}},
            {"RGB 8-bit in IDAT chunks of 16 bytes", {PNG_COLOR_TYPE_RGB, 8, false, false, 0, 16}},
            {"RGBA 8-bit in IDAT chunks of 7 bytes", {PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, 0, 7}},
        };
        for (const auto& [name, kind] : kinds) QTest::newRow(name) << kind;
    }
    void everyKindReadsAsQtReadsIt()
    {
        QFETCH(PngKind, kind);
        // Not a multiple of the band, nor of 8 pixels.
        const QString path = dir_.filePath(QStringLiteral("in.png"));
        const QString written = WritePng(path, 37, 45, kind);
        QVERIFY2(written.isEmpty(), qPrintable(written));
        const QImage ours = ReadInBands(path, 16);
        QVERIFY(!ours.isNull());
        const QImage qt = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(ours.size(), qt.size());
        // Qt gives a grey made transparent by tRNS as transparent black, libpng keeps
        // its grey: the colour of a pixel nobody can see is left out of the comparison.
        const auto visible = [](QRgb pixel) { return qAlpha(pixel) == 0 ? 0u : pixel; };
        for (int y = 0; y < qt.height(); ++y)
            for (int x = 0; x < qt.width(); ++x)
                if (visible(ours.pixel(x, y)) != visible(qt.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2: ours %3, Qt's %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(ours.pixel(x, y), 8, 16, QLatin1Char('0'))
                                         .arg(qt.pixel(x, y), 8, 16, QLatin1Char('0'))));
    }

    void damagedImageDataIsRefused_data()
    {
        QTest::addColumn<PngKind>("kind");
        QTest::addColumn<QString>("damage");
        const PngKind rgb{PNG_COLOR_TYPE_RGB, 8, false, false};
        const PngKind grey{PNG_COLOR_TYPE_GRAY, 8, false, false};
        for (const auto& [name, kind] : {std::pair{"RGB", rgb}, std::pair{"grey", grey}}) {
            for (const char* damage : {"a byte changed, checksum kept", "a byte changed, checksum mended",
                                       "the Adler-32 left out", "the last row left out",
                                       "a chunk after the stream, checksum wrong"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(damage))))
                    << kind << QString::fromLatin1(damage);
        }
    }
    // The picture's one IDAT chunk damaged in several ways: each is refused, never
    // read as a picture, whichever path reads it (8-bit RGB goes the quick way).
    void damagedImageDataIsRefused()
    {
        QFETCH(PngKind, kind);
        QFETCH(QString, damage);
        const QString path = dir_.filePath(QStringLiteral("damaged.png"));
        QVERIFY(WritePng(path, 40, 30, kind).isEmpty());
        QByteArray file = testing::ReadWholeFile(path);
        const qsizetype type = file.indexOf("IDAT");
        QVERIFY(type > 4 && file.indexOf("IDAT", type + 4) < 0);
        const auto length = [&file](qsizetype at) {
            return static_cast<qsizetype>(static_cast<unsigned char>(file[at]) << 24 | static_cast<unsigned char>(file[at + 1]) << 16 |
                                          static_cast<unsigned char>(file[at + 2]) << 8 | static_cast<unsigned char>(file[at + 3]));
        };
        QByteArray data = file.mid(type + 4, length(type - 4));
        const auto mendCrc = [](const QByteArray& chunkType, const QByteArray& chunkData) {
            const QByteArray both = chunkType + chunkData;
            const auto crc = static_cast<quint32>(::crc32(0, reinterpret_cast<const Bytef*>(both.constData()),
                                                          static_cast<uInt>(both.size())));
            QByteArray out(4, '\0');
            for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(crc >> (24 - 8 * i));
            return out;
        };
        QByteArray crc = file.mid(type + 4 + data.size(), 4);
        if (damage == QLatin1String("a byte changed, checksum kept")) {
            data[data.size() / 2] = static_cast<char>(data[data.size() / 2] ^ 0x10);
        } else if (damage == QLatin1String("a byte changed, checksum mended")) {
            data[data.size() / 2] = static_cast<char>(data[data.size() / 2] ^ 0x10);
            crc = mendCrc("IDAT", data);
        } else if (damage == QLatin1String("a chunk after the stream, checksum wrong")) {
            // nothing changed in the first
        } else if (damage == QLatin1String("the Adler-32 left out")) {
            data.chop(4);
            crc = mendCrc("IDAT", data);
        } else {
            // The rows deflated again without the last one: a sound stream, one row short.
            QByteArray rows(static_cast<qsizetype>(30 * 3 * 40 + 30), '\0');
            uLongf size = static_cast<uLongf>(rows.size());
            QCOMPARE(::uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                                  reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size())),
                     Z_OK);
            rows.truncate(static_cast<qsizetype>(size) - static_cast<qsizetype>(size / 30));
            QByteArray packed(static_cast<qsizetype>(compressBound(static_cast<uLong>(rows.size()))), '\0');
            uLongf packedSize = static_cast<uLongf>(packed.size());
            QCOMPARE(::compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                                reinterpret_cast<const Bytef*>(rows.constData()), static_cast<uLong>(rows.size())),
                     Z_OK);
            data = packed.left(static_cast<qsizetype>(packedSize));
            crc = mendCrc("IDAT", data);
        }
        QByteArray lengthBytes(4, '\0');
        for (int i = 0; i < 4; ++i) lengthBytes[i] = static_cast<char>(static_cast<quint32>(data.size()) >> (24 - 8 * i));
        const qsizetype end = type + 4 + length(type - 4) + 4;
        file = file.left(type - 4) + lengthBytes + "IDAT" + data + crc + file.mid(end);
        if (damage == QLatin1String("a chunk after the stream, checksum wrong")) {
            // A sound chunk of one byte the stream has no use for, then a damaged one.
            const QByteArray one("\0", 1);
            file.insert(end, QByteArray("\0\0\0\1IDAT", 8) + one + mendCrc("IDAT", one) +
                                 QByteArray("\0\0\0\1IDAT\0\0\0\0\0", 13));
        }
        testing::WriteWholeFile(path, file);

        PngRowReader reader;
        PngRowReader::Status status = reader.Open(QFile::encodeName(path).toStdString());
        QImage image(40, 30, QImage::Format_ARGB32);
        for (int first = 0; status == PngRowReader::Status::Ready && first < 30; first += 8) {
            std::vector<unsigned char*> rows;
            for (int row = first; row < std::min(first + 8, 30); ++row) rows.push_back(image.scanLine(row));
            status = reader.ReadRows(rows.data(), static_cast<int>(rows.size()));
        }
        QCOMPARE(status, PngRowReader::Status::Damaged);
        QVERIFY(!reader.Message().empty());
    }

    void bandsWrittenSideBySideReadBackUnchanged_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<unsigned>("threads");
        QTest::newRow("one pixel") << 1 << 1 << false << 1u;
        QTest::newRow("one band, less than full") << 50 << 31 << false << 4u;
        QTest::newRow("several bands and a short one, one thread") << 123 << 100 << false << 1u;
        QTest::newRow("several bands and a short one, three threads") << 123 << 100 << false << 3u;
        QTest::newRow("with alpha") << 64 << 97 << true << 2u;
        QTest::newRow("one column, many bands") << 1 << 300 << true << 4u;
        // Flat bands pack tightly and go to libdeflate; noisy ones stay with ISA-L.
        QTest::newRow("flat and noisy bands by turns, ending noisy") << 200 << 32 * 6 + 5 << false << 2u;
        QTest::newRow("flat and noisy bands by turns, ending flat") << 200 << 32 * 5 + 5 << true << 3u;
        // Bands of one colour: libdeflate at its longest matches.
        QTest::newRow("one colour but for a dot") << -400 << 32 * 3 + 7 << false << 2u;
    }
    void bandsWrittenSideBySideReadBackUnchanged()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, alpha);
        QFETCH(unsigned, threads);
        // A negative width asks for a picture of one colour with one other pixel.
        const bool plain = width < 0;
        width = std::abs(width);
        QImage picture = Pattern(width, height, alpha);
        if (plain) {
            picture.fill(qRgb(243, 243, 243));
            picture.setPixel(width / 2, height - 3, qRgb(20, 90, 200));
        }
        PngBandOptions options;
        options.alpha = alpha;
        options.threads = threads;
        const std::string bytes =
            EncodePngInBands(reinterpret_cast<const std::uint32_t*>(picture.constBits()), width, height, options);
        QVERIFY(!bytes.empty());
        const QString path = dir_.filePath(QStringLiteral("out.png"));
        testing::WriteWholeFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));

        QImage qt;
        QVERIFY(qt.load(path, "PNG"));
        QCOMPARE(qt.hasAlphaChannel(), alpha);
        QCOMPARE(qt.convertToFormat(picture.format()), picture);
        QCOMPARE(ReadInBands(path, 16).convertToFormat(picture.format()), picture);
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(PngRowReaderTest)
#include "PngRowReaderTest.moc"
