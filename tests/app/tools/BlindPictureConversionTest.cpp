// The picture job behind the window and `pigmora simulate`, called directly: what it
// refuses before converting (the source as output, a format nobody writes, a
// source that is no file), damaged and impossible pictures, the format written, the
// pixels a PNG to PNG job writes, the moment a cancel still counts, and the temporary
// files a killed job left behind.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <png.h>
#include <zlib.h>

#include <QtEndian>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/tools/BlindPictureConversion.h"
#include "core/tools/BlindPixelConversion.h"
#include "support/PngFiles.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using pigmora::testing::ReadWholeFile;
using pigmora::testing::WritePng;
using pigmora::testing::WriteWholeFile;

namespace {

// Bytes placed in the output before a job that must leave it alone; reading them back afterwards
// shows the output was neither replaced nor cut short.
const QByteArray kOldOutput("an older picture");

// Gives each pixel a colour that differs from its neighbours, so a shifted row or a swapped
// channel shows in a comparison; for example, pixel (10, 20) gets red 50, green 60 and blue 10 ^
// 20 = 30. Format_RGB32 means the picture has no alpha.
QImage Gradient(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 5 % 256, y * 3 % 256, (x ^ y) % 256));
    return picture;
}

// A PNG cut inside its pixel data and closed again with a proper end chunk, so that
// only the missing rows give it away: the PNG form of a JPEG cut and closed with EOI.
QByteArray CutInsidePixelsAndClosed(const QByteArray& png)
{
    // indexOf finds the first chunk type "IDAT", and the 4-byte big-endian length sits just before
    // it, so idat is where that chunk starts; any later IDAT chunks are dropped with the rest.
    const qsizetype idat = png.indexOf("IDAT") - 4;
    const auto length = static_cast<quint32>(qFromBigEndian<quint32>(png.constData() + idat));
    // The data begins 8 bytes into the chunk, after the length and the type, and only half of it
    // is kept: a 1000-byte IDAT keeps 500 bytes.
    const QByteArray kept = png.mid(idat + 8, static_cast<qsizetype>(length / 2));
    // The signature and every chunk before the first IDAT, IHDR included, are copied unchanged, so
    // the header still promises the full size.
    QByteArray cut = png.left(idat);
    // Appends one chunk: length, type, data and a zlib crc32 started from 0 over the type and data
    // only, without the length, as PNG requires; a wrong CRC would let a reader refuse the file
    // for the wrong reason.
    const auto chunk = [&cut](const QByteArray& type, const QByteArray& data) {
        QByteArray header(4, '\0');
        qToBigEndian(static_cast<quint32>(data.size()), header.data());
        cut += header + type + data;
        QByteArray crc(4, '\0');
        const QByteArray covered = type + data;
        qToBigEndian(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(covered.constData()),
                                                static_cast<uInt>(covered.size()))),
                     crc.data());
        cut += crc;
    };
    // The halved data goes back as a valid chunk and IEND closes the file, so each chunk checks
    // out and only the short pixel stream is wrong.
    chunk("IDAT", kept);
    chunk("IEND", {});
    return cut;
}

// The list as QtTest prints it, for a failure message (QTest::toString's text is ours to free).
QByteArray Listed(const QList<int>& list)
{
    // The text is copied into the QByteArray before unique_ptr<char[]> releases it at the end of
    // the function.
    const std::unique_ptr<char[]> text(QTest::toString(list));
    return QByteArray(text.get());
}

// The data folder macro is a string literal that the preprocessor joins to "/pictures/"; the path
// it makes always contains a slash, which the refusal test uses to tell these files apart from
// ones it writes itself.
QString DataFile(const char* name) { return QStringLiteral(PIGMORA_TEST_DATA_DIR "/pictures/") + QLatin1String(name); }

}  // namespace

// QtTest runs each private slot in turn on one object, so dir_ is one folder shared by every test
// and row; files left by earlier rows stay, and tests overwrite or remove the names they reuse.
class BlindPictureConversionTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Lists files named like the job's temporary files. QDir::Hidden is needed because the names
    // start with a dot, and QDir::System also lists special entries. An empty list after a job
    // means nothing was left behind.
    QStringList Temporaries() const
    {
        return QDir(dir_.path()).entryList({QStringLiteral(".~pigmora-*")}, QDir::Files | QDir::Hidden | QDir::System);
    }
    // qFatal stops the whole run when a test picture cannot be written, so a broken setup is never
    // reported as a conversion failure.
    QString Save(const QImage& picture, const QString& name, const char* format)
    {
        const QString path = Path(name);
        if (!picture.save(path, format)) qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // Rows from the data folder are given as full paths. The last three are bare names of files
    // the test builds in dir_ each time. Every row expects Unreadable.
    void damagedAndImpossiblePicturesAreRefused_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("status");
        const auto refused = static_cast<int>(PictureJobStatus::Unreadable);
        QTest::newRow("progressive JPEG claiming 65000 x 65000") << DataFile("huge-header.jpg") << refused;
        QTest::newRow("progressive JPEG claiming 30000 x 30000") << DataFile("phead-30000.jpg") << refused;
        QTest::newRow("100-byte JPEG asking 16.8 GB") << DataFile("jpeg-oom-fuzzer-found.jpg") << refused;
        QTest::newRow("JPEG cut in half, closed with an end marker") << DataFile("halfeoi.jpg") << refused;
        QTest::newRow("16 x 16 data under a 2000 x 2000 header") << DataFile("bhead-2000.jpg") << refused;
        QTest::newRow("progressive JPEG cut between two scans") << DataFile("progressive-cut-between-scans.jpg")
                                                                 << refused;
        QTest::newRow("PNG claiming 65000 x 65000") << DataFile("huge-header.png") << refused;
        QTest::newRow("PNG with 8 of 64 rows of data") << DataFile("short-data.png") << refused;
        QTest::newRow("PNG chunk claiming 500 MB") << DataFile("chunk-claiming-500mb.png") << refused;
        QTest::newRow("BMP cut in half") << QStringLiteral("cut.bmp") << refused;
        QTest::newRow("PNG cut in half") << QStringLiteral("cut.png") << refused;
        QTest::newRow("PNG cut inside its pixels, closed with an end chunk") << QStringLiteral("closed.png") << refused;
    }

    void damagedAndImpossiblePicturesAreRefused()
    {
        QFETCH(QString, source);
        QFETCH(int, status);
        // Builds whole.bmp and whole.png as 64 x 48 gradients and writes cut.bmp and cut.png
        // holding their first half. This runs before the row's source is resolved, so the bare
        // names always exist.
        for (const char* format : {"bmp", "png"}) {
            const QByteArray whole = ReadWholeFile(Save(Gradient(64, 48), QStringLiteral("whole.") + format, format));
            WriteWholeFile(Path(QStringLiteral("cut.") + format), whole.left(whole.size() / 2));
        }
        // closed.png is built from the whole.png just written, so its header and its halved pixel
        // data come from the same picture.
        WriteWholeFile(Path(QStringLiteral("closed.png")),
                       CutInsidePixelsAndClosed(ReadWholeFile(Path(QStringLiteral("whole.png")))));
        // A bare name has no slash and refers to a file in dir_; data-folder paths are left as
        // they are.
        if (!source.contains(QLatin1Char('/'))) source = Path(source);
        // Each source is tried against three output formats. Each output starts out holding
        // kOldOutput, and the refused job must give a non-empty detail and leave those bytes in
        // place.
        for (const char* format : {"bmp", "png", "jpg"}) {
            const QString output = Path(QStringLiteral("out.") + format);
            WriteWholeFile(output, kOldOutput);
            const PictureJobResult result = ConvertPictureFile(source, output, 1);
            QCOMPARE(static_cast<int>(result.status), status);
            QVERIFY(!result.detail.empty());
            QCOMPARE(ReadWholeFile(output), kOldOutput);
        }
        QCOMPARE(Temporaries(), QStringList());
    }

    void aCancelCountsUntilTheRenameAndNotAfter_data()
    {
        QTest::addColumn<QString>("sourceFormat");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<int>("status");
        const auto before = static_cast<int>(CommitPoint::BeforeRename);
        const auto after = static_cast<int>(CommitPoint::AfterRename);
        const auto cancelled = static_cast<int>(PictureJobStatus::Cancelled);
        const auto done = static_cast<int>(PictureJobStatus::Done);
        // JPEG to BMP goes band by band into the file; the others through a whole picture.
        for (const char* format : {"jpg", "png"}) {
            for (const char* output : {"out.bmp", "out.png"}) {
                const QString name = QStringLiteral("%1 to %2").arg(QLatin1String(format), QLatin1String(output));
                QTest::newRow(qPrintable(name + ", just before the rename")) << format << output << before << cancelled;
                QTest::newRow(qPrintable(name + ", just after the rename")) << format << output << after << done;
            }
        }
    }

    void aCancelCountsUntilTheRenameAndNotAfter()
    {
        QFETCH(QString, sourceFormat);
        QFETCH(QString, outputName);
        QFETCH(int, cancelAt);
        QFETCH(int, status);
        const QString source = Save(Gradient(40, 30), QStringLiteral("in.") + sourceFormat, qPrintable(sourceFormat));
        const QString output = Path(outputName);
        WriteWholeFile(output, kOldOutput);
        std::atomic<bool> cancel{false};
        QList<int> points;
        ConversionControl control;
        control.cancel = &cancel;
        // Records each commit point as it is reached and raises the cancel flag at the row's
        // chosen point, so the job sees the cancel right after reporting that point.
        control.atCommit = [&](CommitPoint point) {
            points << static_cast<int>(point);
            if (static_cast<int>(point) == cancelAt) cancel = true;
        };
        QCOMPARE(static_cast<int>(ConvertPictureFile(source, output, 3, control).status), status);
        // When the cancel came after the rename, both points were reported and the new 40 x 30
        // picture has replaced the old bytes.
        if (status == static_cast<int>(PictureJobStatus::Done)) {
            QCOMPARE(points, (QList<int>{0, 1}));
            QCOMPARE(QImage(output).size(), QSize(40, 30));
        } else {
            // A cancel at BeforeRename stops the job before AfterRename is ever reported, and the
            // old output stays as it was.
            QCOMPARE(points, QList<int>{0});
            QCOMPARE(ReadWholeFile(output), kOldOutput);
        }
        QCOMPARE(Temporaries(), QStringList());
    }

    void readingReportsProgressAndStopsOnACancel_data()
    {
        QTest::addColumn<QString>("sourceFormat");
        QTest::addColumn<QString>("outputName");
        // JPEG to BMP goes its own way, band by band into the file. An interlaced PNG
        // is read pass after pass over the whole picture.
        for (const char* format : {"jpg", "png", "interlaced png"})
            for (const char* output : {"out.png", "out.jpg"})
                QTest::newRow(qPrintable(QStringLiteral("%1 to %2").arg(QLatin1String(format), QLatin1String(output))))
                    << format << output;
    }

    void readingReportsProgressAndStopsOnACancel()
    {
        QFETCH(QString, sourceFormat);
        QFETCH(QString, outputName);
        QString source;
        if (sourceFormat == QLatin1String("interlaced png")) {
            source = Path(QStringLiteral("in.png"));
            // WritePng returns an error text, empty on success; the options give the colour type,
            // the bit depth and interlacing set to true.
            const QString written = WritePng(source, 40, 200, {PNG_COLOR_TYPE_RGB, 8, true, false});
            QVERIFY2(written.isEmpty(), qPrintable(written));
        } else {
            // Qt saves these two with the format named the way the row names it, "jpg" or "png".
            source = Save(Gradient(40, 200), QStringLiteral("in.") + sourceFormat, qPrintable(sourceFormat));
        }
        const QString output = Path(outputName);

        // Undisturbed, the reading fills the first half of the bar in steps.
        QList<int> whole;
        // A first run only watches progress, to learn the steps an undisturbed job reports.
        ConversionControl watch;
        watch.progress = [&](int percent) { whole << percent; };
        QCOMPARE(ConvertPictureFile(source, output, 3, watch).status, PictureJobStatus::Done);
        // The steps never go down and end at 100; the message prints the whole list when this
        // fails.
        QVERIFY2(std::is_sorted(whole.begin(), whole.end()) && whole.last() == 100, Listed(whole).constData());
        // At least three steps fall strictly between 0 and 50, which shows the reading reports in
        // steps within its half of the bar.
        QVERIFY2(std::count_if(whole.begin(), whole.end(), [](int p) { return p > 0 && p < 50; }) >= 3,
                 Listed(whole).constData());

        // A cancel at the first step of the reading ends the job before the next band.
        WriteWholeFile(output, kOldOutput);
        std::atomic<bool> cancel{false};
        QList<int> seen;
        ConversionControl control;
        control.cancel = &cancel;
        // The flag is raised inside the first progress report. Getting exactly one report, equal
        // to the undisturbed run's first step, shows the job checks for a cancel before it reports
        // again.
        control.progress = [&](int percent) {
            seen << percent;
            cancel = true;
        };
        QCOMPARE(ConvertPictureFile(source, output, 3, control).status, PictureJobStatus::Cancelled);
        QCOMPARE(seen, QList<int>{whole.first()});
        QCOMPARE(ReadWholeFile(output), kOldOutput);
        QCOMPARE(Temporaries(), QStringList());
    }

    void pngToPngGivesTheSimulatedPixels_data()
    {
        QTest::addColumn<int>("colorType");
        QTest::addColumn<int>("bitDepth");
        QTest::addColumn<bool>("interlaced");
        // The threads column goes into ConversionControl::threads; 611 rows leave a short last
        // band, as the comment below says.
        QTest::addColumn<unsigned>("threads");
        // Taller than the ring of rows a PNG goes through, with a short last band; an
        // interlaced PNG is read whole instead.
        QTest::newRow("RGB, one thread") << PNG_COLOR_TYPE_RGB << 8 << false << 1u;
        QTest::newRow("RGB, three threads") << PNG_COLOR_TYPE_RGB << 8 << false << 3u;
        QTest::newRow("RGBA") << PNG_COLOR_TYPE_RGB_ALPHA << 8 << false << 2u;
        QTest::newRow("16-bit grey") << PNG_COLOR_TYPE_GRAY << 16 << false << 2u;
        QTest::newRow("palette") << PNG_COLOR_TYPE_PALETTE << 8 << false << 2u;
        QTest::newRow("interlaced RGB") << PNG_COLOR_TYPE_RGB << 8 << true << 2u;
    }

    void pngToPngGivesTheSimulatedPixels()
    {
        QFETCH(int, colorType);
        QFETCH(int, bitDepth);
        QFETCH(bool, interlaced);
        QFETCH(unsigned, threads);
        const QString source = Path(QStringLiteral("in.png"));
        const QString written = WritePng(source, 37, 611, {colorType, bitDepth, interlaced, false});
        QVERIFY2(written.isEmpty(), qPrintable(written));
        // The expected pixels come from Qt's own reading of the same file, converted to 32-bit
        // with or without alpha, then run row by row in place through BlindPixelConverter.
        QImage expected(source);
        const bool alpha = expected.hasAlphaChannel();
        expected.convertTo(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // The 4 matches the third argument given to ConvertPictureFile below, so both sides use
        // the same value.
        const BlindPixelConverter converter(4);
        for (int y = 0; y < expected.height(); ++y)
            converter.Convert(reinterpret_cast<std::uint32_t*>(expected.scanLine(y)),
                              static_cast<std::size_t>(expected.width()));

        ConversionControl control;
        control.threads = threads;
        const QString output = Path(QStringLiteral("out.png"));
        QCOMPARE(ConvertPictureFile(source, output, 4, control).status, PictureJobStatus::Done);
        const QImage converted(output);
        // The output must keep alpha exactly when the source had it.
        QCOMPARE(converted.hasAlphaChannel(), alpha);
        // The output is brought to the expected format first, so only pixel values and size are
        // compared, not how the file stores them.
        QCOMPARE(converted.convertToFormat(expected.format()), expected);
        QCOMPARE(Temporaries(), QStringList());
    }

    void theSourceIsNeverItsOwnOutput_data()
    {
        QTest::addColumn<QString>("spelling");  // how the output names the source "photo.jpg"
        QTest::newRow("the same path") << "photo.jpg";
        QTest::newRow("another spelling") << "sub/../photo.jpg";
        QTest::newRow("a symbolic link") << "link.jpg";
        QTest::newRow("a hard link") << "hard.jpg";
    }

    void theSourceIsNeverItsOwnOutput()
    {
        QFETCH(QString, spelling);
        const QString source = Save(Gradient(20, 10), QStringLiteral("photo.jpg"), "JPEG");
        const QByteArray photo = ReadWholeFile(source);
        // The "sub" folder has to exist for "sub/../photo.jpg" to resolve to the photo.
        QDir(dir_.path()).mkpath(QStringLiteral("sub"));
        // QFile::link and ::link both fail once the name exists, which happens on later rows
        // because dir_ is shared; EEXIST is therefore accepted for the hard link.
        QFile::link(source, Path(QStringLiteral("link.jpg")));
        QVERIFY(::link(QFile::encodeName(source).constData(), QFile::encodeName(Path("hard.jpg")).constData()) == 0 ||
                errno == EEXIST);
        // Both the job and CheckPictureJob must recognise the same file under every spelling, and
        // the photo's bytes must be unchanged.
        const PictureJobResult result = ConvertPictureFile(source, Path(spelling), 1);
        QCOMPARE(result.status, PictureJobStatus::SameFile);
        QCOMPARE(CheckPictureJob(source, Path(spelling)).status, PictureJobStatus::SameFile);
        QCOMPARE(ReadWholeFile(source), photo);
        QCOMPARE(Temporaries(), QStringList());
    }

    void writesTheFormatTheExtensionNames_data()
    {
        QTest::addColumn<QString>("name");
        // The TIFF and WebP rows are added only when this Qt build has writers for those formats.
        QTest::addColumn<QByteArray>("start");  // the file's first bytes; empty: refused
        QTest::newRow("bmp") << "out.bmp" << QByteArray("BM");
        QTest::newRow("png, capitals") << "out.PNG" << QByteArray("\x89PNG", 4);
        QTest::newRow("jpg") << "out.jpg" << QByteArray("\xFF\xD8\xFF", 3);
        QTest::newRow("jpeg") << "out.jpeg" << QByteArray("\xFF\xD8\xFF", 3);
        if (QImageWriter::supportedImageFormats().contains("tif"))
            QTest::newRow("tif") << "out.tif" << QByteArray("II*", 3);
        if (QImageWriter::supportedImageFormats().contains("webp"))
            QTest::newRow("webp") << "out.webp" << QByteArray("RIFF");
        QTest::newRow("an extension nobody writes") << "out.xyz" << QByteArray();
        QTest::newRow("no extension") << "out" << QByteArray();
    }

    void writesTheFormatTheExtensionNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        for (const char* sourceFormat : {"jpg", "png"}) {
            const QString source = Save(Gradient(16, 8), QStringLiteral("in.") + sourceFormat, sourceFormat);
            const QString output = Path(name);
            // The old output is removed before each job, so the existence check below reflects
            // only this job.
            QFile::remove(output);
            const PictureJobResult result = ConvertPictureFile(source, output, 2);
            if (start.isEmpty()) {
                // A refused extension must not even create an empty output file.
                QCOMPARE(result.status, PictureJobStatus::UnknownFormat);
                QVERIFY(!QFile::exists(output));
            } else {
                QCOMPARE(result.status, PictureJobStatus::Done);
                // The first bytes show the format actually written, whatever the source's format,
                // and the size shows the whole 16 x 8 picture came through.
                QCOMPARE(ReadWholeFile(output).left(start.size()), start);
                QCOMPARE(QImage(output).size(), QSize(16, 8));
            }
        }
    }

    void aSourceThatIsNoFileIsNamedForWhatItIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder" << "a folder";
        QTest::newRow("named pipe") << "pipe" << "a named pipe";
        QTest::newRow("link to /dev/zero") << "zero.jpg" << "a device";
    }

    void aSourceThatIsNoFileIsNamedForWhatItIs()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        // Made again on every row; a folder, pipe or link that already exists from an earlier row
        // is kept.
        QDir(dir_.path()).mkpath(QStringLiteral("folder"));
        ::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe"))).constData(), 0600);
        // A link named .jpg that points at a character device, so the job has to look through the
        // link at what it points to.
        QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("zero.jpg")));
        const QString output = Path(QStringLiteral("never-written.bmp"));
        const PictureJobResult result = ConvertPictureFile(Path(name), output, 1);
        QCOMPARE(result.status, PictureJobStatus::SourceNotAFile);
        // The detail is compared as exact text, so it must name the kind of source in these words.
        QCOMPARE(QString::fromStdString(result.detail), kind);
        QVERIFY(!QFile::exists(output));
    }

    void staleTemporaryFilesOfOursGoFromTheOutputFolder()
    {
        // A folder of its own, so the only stale files in the output's folder are the three below;
        // the source itself goes into dir_.
        QTemporaryDir folder;
        const auto path = [&](const char* name) { return std::filesystem::path(folder.filePath(name).toStdString()); };
        const auto age = [&](const char* name, std::chrono::minutes minutes) {
            WriteWholeFile(folder.filePath(name), "left by a killed conversion");
            // Sets the file's modification time back by the given number of minutes.
            std::filesystem::last_write_time(path(name), std::filesystem::file_time_type::clock::now() - minutes);
        };
        age(".~pigmora-Ab3xY9.tmp", std::chrono::minutes(30));  // ours, stale
        age(".~pigmora-Zz0000.tmp", std::chrono::minutes(0));   // ours, maybe a save in progress
        age(".~other-Ab3xY9.tmp", std::chrono::minutes(30));    // not ours
        const QString source = Save(Gradient(8, 8), QStringLiteral("in.png"), "PNG");
        QCOMPARE(ConvertPictureFile(source, folder.filePath(QStringLiteral("out.bmp")), 1).status,
                 PictureJobStatus::Done);
        // After a successful job, only the 30-minute-old file with the job's prefix has gone; the
        // fresh one and the one with another prefix remain.
        QVERIFY(!std::filesystem::exists(path(".~pigmora-Ab3xY9.tmp")));
        QVERIFY(std::filesystem::exists(path(".~pigmora-Zz0000.tmp")));
        QVERIFY(std::filesystem::exists(path(".~other-Ab3xY9.tmp")));
    }
};

// The job needs no widgets, so a QCoreApplication is enough; the moc include supplies the
// meta-object for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(BlindPictureConversionTest)
#include "BlindPictureConversionTest.moc"
