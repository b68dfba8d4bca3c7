// `pigmora simulate` run as a user runs it: the real program, no display, pictures
// in a temporary folder; each failure exits non-zero with one line on stderr.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "core/tools/BlindSimulation.h"
#include "support/RunPigmora.h"

using namespace pigmora;

namespace {

// Puts "simulate" in front of the given arguments and runs the real program.
pigmora::testing::ProgramRun Simulate(const QStringList& args)
{
    return pigmora::testing::RunPigmora(QStringList{QStringLiteral("simulate")} + args);
}

// Computes the expected pixel with the same core function the command uses. The test therefore
// checks how the command handles pictures, not the simulation arithmetic.
QRgb Expected(QRgb pixel, int type)
{
    const Rgb rgb = SplitColor(SimulateBlindColor(MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel)), type));
    return qRgb(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

class SimulateCommandTest : public QObject {
    Q_OBJECT

private:
    // picture_ keeps the source in memory, so results are compared pixel by pixel without reading
    // in.png back.
    QTemporaryDir dir_;
    QString input_;
    QImage picture_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        // The picture is 7 × 3 with every channel within 0 to 255. Red is x * 37 and reaches 222,
        // green falls by 60 per row to 135, and blue is 26 + x * y and reaches 38.
        picture_ = QImage(7, 3, QImage::Format_RGB32);
        for (int y = 0; y < picture_.height(); ++y)
            for (int x = 0; x < picture_.width(); ++x) picture_.setPixel(x, y, qRgb(x * 37, 255 - y * 60, 26 + x * y));
        input_ = Path(QStringLiteral("in.png"));
        QVERIFY(picture_.save(input_));

        // Inputs that are no picture file, or a damaged one.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.jpg")));
        // mkfifo returns 0 on success, and mode 0600 lets the owner read and write the pipe.
        QCOMPARE(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.jpg"))).constData(), 0600), 0);
        // zero.jpg points at /dev/zero, which never ends, so the command has to reject it as a
        // device instead of reading it.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("zero.jpg"))));
        // link.png points at the input, so an output given through this link is the input itself.
        QVERIFY(QFile::link(input_, Path(QStringLiteral("link.png"))));
        // The sub folder exists so that sub/../in.png resolves to the input.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("sub")));
        QFile whole(input_);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(Path(QStringLiteral("cut.png")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // cut.png receives the first half of in.png's bytes. Both files close when they go out of
        // scope at the end of this function, which flushes the write.
        cut.write(whole.read(whole.size() / 2));
    }

    // A PNG to a BMP goes through the whole picture, a PNG to a PNG in bands.
    void convertsUnderEachType_data()
    {
        // Each of types 1 to 8 is given both by name and by number, for BMP and PNG outputs, which
        // makes 32 rows. Both the whole-picture path and the banded path are run for every type.
        QTest::addColumn<QString>("typeArgument");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("format");
        for (const char* format : {"bmp", "png"}) {
            for (int type = 1; type <= 8; ++type) {
                const std::string_view name = BlindTypeName(type);
                const QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
                QTest::addRow("%s %s", qPrintable(text), format) << text << type << QString::fromLatin1(format);
                QTest::addRow("%d %s", type, format) << QString::number(type) << type << QString::fromLatin1(format);
            }
        }
    }

    void convertsUnderEachType()
    {
        QFETCH(QString, typeArgument);
        QFETCH(int, type);
        QFETCH(QString, format);
        // The name carries the type argument and the format, so each row writes its own file.
        const QString output = Path(QStringLiteral("out-%1.%2").arg(typeArgument, format));
        const auto run = Simulate({typeArgument, input_, output});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());

        QImage result(output, format.toLatin1().constData());
        QCOMPARE(result.size(), picture_.size());
        // Exact equality per pixel is possible because BMP and PNG store pixels without loss.
        for (int y = 0; y < picture_.height(); ++y)
            for (int x = 0; x < picture_.width(); ++x)
                QCOMPARE(result.pixel(x, y), Expected(picture_.pixel(x, y), type));
    }

    void writesTheFormatTheExtensionNames_data()
    {
        // Only the output's extension, in any letter case, chooses the format. Each file's first
        // bytes are compared with the start its row names.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("png, capitals") << "out.PNG" << QByteArray("\x89PNG", 4);
        QTest::newRow("jpg") << "out.jpg" << QByteArray("\xFF\xD8\xFF", 3);
        QTest::newRow("bmp") << "out.bmp" << QByteArray("BM");
    }

    void writesTheFormatTheExtensionNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        const QString output = Path(name);
        QCOMPARE(Simulate({QStringLiteral("protanopia"), input_, output}).status, 0);
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(start.size()), start);
        // The written file must also load back at the source's size.
        QCOMPARE(QImage(output).size(), picture_.size());
    }

    // The jobs that go in bands load neither the windows' module nor any Qt library,
    // which take longer to load than a small picture takes to convert; the others do.
    void loadsTheWindowsOnlyForWholePictures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("loadsWindows");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("PNG to PNG") << "in.png" << "banded.png" << false << 0;
        QTest::newRow("JPEG to BMP") << "in.jpg" << "banded.bmp" << false << 0;
        QTest::newRow("PNG to BMP") << "in.png" << "whole.bmp" << true << 0;
        QTest::newRow("JPEG to PNG") << "in.jpg" << "whole.png" << true << 0;
        QTest::newRow("a cut PNG, told by the whole program") << "cut.png" << "failed.png" << true << 1;
    }

    void loadsTheWindowsOnlyForWholePictures()
    {
        QFETCH(QString, source);
        QFETCH(QString, output);
        QFETCH(bool, loadsWindows);
        QFETCH(int, exitCode);
        // in.jpg is saved at quality 100 before each row so that the JPEG rows have an input.
        QVERIFY(picture_.save(Path(QStringLiteral("in.jpg")), "JPG", 100));
        // QProcess is used directly rather than RunPigmora so that the child's environment can be
        // changed.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LD_DEBUG=files makes the glibc dynamic loader report each library it loads on standard
        // error. Searching stderr then shows what the run loaded.
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));  // each library as it loads
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PIGMORA_PROGRAM),
                      {QStringLiteral("simulate"), QStringLiteral("2"), Path(source), Path(output)});
        // The run may take up to 60 seconds before the test gives up.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), exitCode);
        const QByteArray loaded = process.readAllStandardError();
        // The GUI module and Qt Core must be loaded together or not at all, as the row says.
        QCOMPARE(loaded.contains("libpigmora-gui.so"), loadsWindows);
        QCOMPARE(loaded.contains("libQt6Core.so"), loadsWindows);
    }

    void neverReplacesItsInput_data()
    {
        QTest::addColumn<QString>("output");
        // Three ways of naming the input as the output: the same path, a path through sub/.., and
        // a symbolic link.
        QTest::newRow("the same path") << "in.png";
        QTest::newRow("another spelling") << "sub/../in.png";
        QTest::newRow("a link to the input") << "link.png";
    }

    void neverReplacesItsInput()
    {
        QFETCH(QString, output);
        QFile file(input_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // Each spelling must be refused with status 1 and one line. The input must stay equal to
        // the bytes read before the run.
        const auto run = Simulate({QStringLiteral("1"), input_, Path(output)});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("is the input file itself")), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void failsClearly_data()
    {
        // Argument mistakes (an unknown type, type 0 or too few arguments) exit 2. Problems with
        // files exit 1.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString out = dir_.filePath(QStringLiteral("failed.bmp"));
        QTest::newRow("missing input") << QStringList{"1", dir_.filePath("nothing.jpg"), out} << 1 << "no such file";
        // text.jpg is created by the test function before each run.
        QTest::newRow("not a picture") << QStringList{"1", dir_.filePath("text.jpg"), out} << 1 << "cannot read";
        QTest::newRow("unwritable output") << QStringList{"1", input_, dir_.filePath("no/such/folder/x.bmp")} << 1
                                           << "cannot write";
        QTest::newRow("a folder") << QStringList{"1", dir_.filePath("folder.jpg"), out} << 1 << "is a folder";
        QTest::newRow("a named pipe") << QStringList{"1", dir_.filePath("pipe.jpg"), out} << 1 << "is a named pipe";
        QTest::newRow("a link to /dev/zero") << QStringList{"1", dir_.filePath("zero.jpg"), out} << 1 << "is a device";
        QTest::newRow("a cut PNG") << QStringList{"1", dir_.filePath("cut.png"), out} << 1 << "cannot read";
        // A test-data file whose header claims 65000 × 65000 must be refused as unreadable.
        QTest::newRow("a JPEG claiming 65000 x 65000")
            << QStringList{"1", QStringLiteral(PIGMORA_TEST_DATA_DIR "/pictures/huge-header.jpg"), out} << 1
            << "cannot read";
        QTest::newRow("an output format nobody writes")
            << QStringList{"1", input_, dir_.filePath("failed.xyz")} << 1 << "cannot write pictures named";
        // A shortened type name and the number 0 are both refused as unknown types.
        QTest::newRow("unknown type") << QStringList{"protan", input_, out} << 2 << "unknown type";
        QTest::newRow("type 0") << QStringList{"0", input_, out} << 2 << "unknown type";
        QTest::newRow("too few arguments") << QStringList{"1", input_} << 2 << "expected TYPE INPUT OUTPUT";
    }

    void failsClearly()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // The text file is rewritten for every row, so the row that reads it always finds it.
        QFile text(Path(QStringLiteral("text.jpg")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture\n");
        text.close();

        const auto run = Simulate(args);
        QCOMPARE(run.status, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        // No failure may leave either named output behind.
        QVERIFY(!QFile::exists(Path(QStringLiteral("failed.bmp"))));
        QVERIFY(!QFile::exists(Path(QStringLiteral("failed.xyz"))));
    }

    void keepsAProtectedOutputAsItWas()
    {
        const QString output = Path(QStringLiteral("protected.bmp"));
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
        file.close();
        // Only owner and group may read the file, and nobody may write it, so the command's write
        // fails.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));

        const auto run = Simulate({QStringLiteral("2"), input_, output});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("cannot write")), qPrintable(run.err));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old contents must survive the failed write.
        QCOMPARE(file.readAll(), QByteArray("old"));
    }
};

QTEST_GUILESS_MAIN(SimulateCommandTest)
#include "SimulateCommandTest.moc"
