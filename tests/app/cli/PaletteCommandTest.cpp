// `pigmora palette` run as the real program: the dominant colours of a picture in
// every palette format, the count, and each way it can fail.
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "core/interchange/PaletteFormats.h"
#include "core/swatch/SwatchItem.h"
#include "support/RunPigmora.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using pigmora::testing::ProgramRun;
using pigmora::testing::ReadWholeFile;
using pigmora::testing::RunPigmora;
using pigmora::testing::WriteWholeFile;

namespace {

// Every call in this file goes through this wrapper.
ProgramRun Pigmora(const QStringList& args) { return RunPigmora(args); }

// Same conversion as in the convert test: Latin-1 text with an explicit length, so no terminating
// zero is needed.
QString Name(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Orange on 5 of 8 columns, teal on 2, white on 1.
QImage ThreeColours()
{
    // The picture has 8 × 3 = 24 pixels. Columns 0 to 4 give 15 orange pixels (62.5 %), columns 5
    // and 6 give 6 teal pixels (25 %), and column 7 gives 3 white pixels (12.5 %). These are the
    // shares the command prints.
    QImage picture(8, 3, QImage::Format_RGB32);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 3; ++y)
            picture.setPixel(x, y, x < 5 ? qRgb(255, 128, 0) : x < 7 ? qRgb(0, 128, 128) : qRgb(255, 255, 255));
    return picture;
}

// A Windows metafile of 200 x 100 units holding one red line of text; drawing its
// text needs fonts, which the command line has without a display.
QByteArray MetafileWithText()
{
    QByteArray records;
    QDataStream out(&records, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Each record starts with its size in 16-bit words. The 32-bit size and the 16-bit function
    // code make 3 words, and the parameters add half their byte count, so SetWindowOrg with two
    // parameters is 5 words.
    const auto record = [&out](quint16 function, const QByteArray& parameters) {
        out << quint32(3 + parameters.size() / 2) << function;
        out.writeRawData(parameters.constData(), static_cast<int>(parameters.size()));
    };
    // Each value becomes two bytes, low byte first, matching the little-endian stream used for the
    // other fields.
    const auto words = [](std::initializer_list<qint16> values) {
        QByteArray bytes;
        for (const qint16 value : values)
            bytes.append(static_cast<char>(value & 0xFF)).append(static_cast<char>((value >> 8) & 0xFF));
        return bytes;
    };
    record(0x020B, words({0, 0}));        // SetWindowOrg
    record(0x020C, words({100, 200}));    // SetWindowExt
    record(0x0209, words({0x00FF, 0}));   // SetTextColor: red
    // The parameters are the length 5, the text padded to an even 6 bytes by its zero, and two
    // coordinates. That is 12 bytes, so the record is 3 + 6 = 9 words; an odd byte count would not
    // halve evenly in record.
    record(0x0521, words({5}) + QByteArray("Hello\0", 6) + words({20, 10}));  // TextOut
    record(0x0000, {});                   // end
    QByteArray file;
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    // The header fields written here add up to 18 bytes, so the fourth field is the whole file's
    // length in words. The records are 5 + 5 + 5 + 9 + 3 = 27 words, or 54 bytes, which gives (18
    // + 54) / 2 = 36.
    header << quint16(1) << quint16(9) << quint16(0x0300) << quint32((18 + records.size()) / 2) << quint16(0)
           << quint32(40) << quint16(0);
    return file + records;
}

// The expected items are ordered by share, largest first, like the printed lines.
const std::vector<std::string> kExpected = {ColorItemText(MakeColor(255, 128, 0)), ColorItemText(MakeColor(0, 128, 128)),
                                            ColorItemText(MakeColor(255, 255, 255))};

}  // namespace

class PaletteCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The picture is saved once, and every test reads it from the shared folder.
    void initTestCase() { QVERIFY(ThreeColours().save(dir_.filePath(QStringLiteral("three.png")))); }

    // There is one row per format, including the export-only ones.
    void writesTheColoursLargestShareFirstInEveryFormat_data()
    {
        QTest::addColumn<QString>("format");
        for (const PaletteFormat& format : PaletteFormats())
            QTest::newRow(format.name.data()) << Name(format.name);
    }

    void writesTheColoursLargestShareFirstInEveryFormat()
    {
        QFETCH(QString, format);
        const PaletteFormat* writer = FindPaletteFormat(format.toStdString());
        const QString output = dir_.filePath(QStringLiteral("out-%1%2").arg(format, Name(writer->extension)));
        const ProgramRun run = Pigmora({QStringLiteral("palette"), dir_.filePath(QStringLiteral("three.png")), output});
        QCOMPARE(run.status, 0);
        // Each colour is printed with its share of the 24 pixels to one decimal place.
        QCOMPARE(run.out, QStringLiteral("#FF8000 62.5 %\n#008080 25.0 %\n#FFFFFF 12.5 %\n"));
        const QByteArray written = ReadWholeFile(output);
        QVERIFY(!written.isEmpty());
        if (writer->read != nullptr) {
            ImportedItems back;
            QVERIFY(writer->read(written.toStdString(), back));
            QCOMPARE(back.items, kExpected);
        } else {
            // The export-only formats show each colour as a code or, in AI, as fractions.
            const bool ai = format == QLatin1String("AI");
            const qsizetype orange = written.indexOf(ai ? "1 0.501960784313725 0 " : "FF8000");
            const qsizetype teal = written.indexOf(ai ? "0 0.501960784313725 0.501960784313725 " : "008080");
            QVERIFY(orange >= 0 && teal > orange);
        }
    }

    // The option may come before or after the files. Asking for 32 colours still gives the 3 the
    // picture has, and so does the default of 8 named in the help.
    void countLimitsTheColours_data()
    {
        QTest::addColumn<QStringList>("args");  // "@" stands for the folder
        QTest::addColumn<int>("colours");
        QTest::newRow("two") << QStringList{"--count", "2", "@/three.png", "@/count.act"} << 2;
        QTest::newRow("option after the files") << QStringList{"@/three.png", "@/count.act", "--count", "2"} << 2;
        QTest::newRow("more than the picture has") << QStringList{"--count", "32", "@/three.png", "@/count.act"} << 3;
        QTest::newRow("default") << QStringList{"@/three.png", "@/count.act"} << 3;
    }

    void countLimitsTheColours()
    {
        QFETCH(QStringList, args);
        QFETCH(int, colours);
        // Each "@" is replaced by the temporary folder's path.
        args.replaceInStrings(QStringLiteral("@"), dir_.path());
        const ProgramRun run = Pigmora(QStringList{QStringLiteral("palette")} + args);
        QCOMPARE(run.status, 0);
        ImportedItems back;
        // Every row writes count.act, and the ACT reader counts the colours that were actually
        // written.
        QVERIFY(FindPaletteFormat("ACT")->read(ReadWholeFile(dir_.filePath(QStringLiteral("count.act"))).toStdString(),
                                               back));
        QCOMPARE(static_cast<int>(back.items.size()), colours);
        QCOMPARE(run.out.count(QLatin1Char('\n')), colours);  // each printed with its share
    }

    // Status 2 marks a mistake in the arguments. Status 1 marks a failure to read the picture or
    // write the output.
    void failsWithOneClearLine_data()
    {
        QTest::addColumn<QStringList>("args");  // "@" stands for the folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << 2 << "expected [--count N] PICTURE OUTPUT";
        QTest::newRow("one file") << QStringList{"@/three.png"} << 2 << "expected [--count N] PICTURE OUTPUT";
        QTest::newRow("count 1") << QStringList{"--count", "1", "@/three.png", "@/o.act"} << 2
                                 << "--count must be a number from 2 to 32, not \"1\"";
        // A count outside 2 to 32, or one that is not a number, is quoted back in the message.
        QTest::newRow("count 33") << QStringList{"--count", "33", "@/three.png", "@/o.act"} << 2 << "not \"33\"";
        QTest::newRow("count words") << QStringList{"--count", "many", "@/three.png", "@/o.act"} << 2 << "not \"many\"";
        QTest::newRow("count without number") << QStringList{"@/three.png", "@/o.act", "--count"} << 2
                                              << "--count needs a number";
        QTest::newRow("unknown option") << QStringList{"--colours", "3", "@/three.png", "@/o.act"} << 2
                                        << "unknown option \"--colours\"";
        QTest::newRow("missing picture") << QStringList{"@/none.png", "@/o.act"} << 1 << "no such file";
        QTest::newRow("not a picture") << QStringList{"@/text.png", "@/o.act"} << 1 << "as a picture";
        QTest::newRow("unknown output") << QStringList{"@/three.png", "@/o.png"} << 1 << "unknown output extension";
        QTest::newRow("output folder missing") << QStringList{"@/three.png", "@/no/such/o.act"} << 1 << "no/such/o.act";
    }

    void failsWithOneClearLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        // text.png holds plain text, so the "not a picture" row fails while decoding rather than
        // while finding the file. The file is rewritten before each row.
        WriteWholeFile(dir_.filePath(QStringLiteral("text.png")), "this is no picture");
        args.replaceInStrings(QStringLiteral("@"), dir_.path());
        const ProgramRun run = Pigmora(QStringList{QStringLiteral("palette")} + args);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.startsWith(QStringLiteral("pigmora palette: ")), qPrintable(run.err));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        // Neither output named by the rows may be left behind. o.png covers the unknown-extension
        // row.
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("o.act"))));
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("o.png"))));
    }

    void readsMetafilesWithText()
    {
        // The metafile is drawn into a picture before its colours are counted. The largest share,
        // printed first, must be the white page around the red text.
        WriteWholeFile(dir_.filePath(QStringLiteral("text.wmf")), MetafileWithText());
        const QString output = dir_.filePath(QStringLiteral("text.gpl"));
        const ProgramRun run = Pigmora({QStringLiteral("palette"), dir_.filePath(QStringLiteral("text.wmf")), output});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(QStringLiteral("#FFFFFF ")), qPrintable(run.out));  // the page around the text
        QVERIFY(QFile::exists(output));
    }

    void helpListsTheCommand()
    {
        const ProgramRun run = Pigmora({QStringLiteral("--help")});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(QStringLiteral("pigmora palette [--count N] PICTURE OUTPUT")));
        // The help must state the allowed range and the default count.
        QVERIFY(run.out.contains(QStringLiteral("N is 2 to 32 (default 8)")));
    }

private:
    // The folder is shared by every test in the class and removed when the object is destroyed.
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(PaletteCommandTest)
#include "PaletteCommandTest.moc"
