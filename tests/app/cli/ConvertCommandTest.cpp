// `pigmora convert` run as the real program: every reader into every writer, and
// each way it can fail.
#include <QFile>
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

// Builds a QString from a name or extension in the core format tables. The text is read as
// Latin-1, and its length is passed explicitly, so the view does not have to end in a zero byte.
QString Name(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Twenty items, with every channel kept within 0 to 255. Red climbs by 13 up to 247, green falls
// by 11 down to 46, and blue steps by 37 modulo 256. Item 1, for example, is red 13, green 244 and
// blue 37, which is 0DF425 in hex.
std::vector<std::string> Colors()
{
    std::vector<std::string> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(ColorItemText(MakeColor(i * 13, 255 - i * 11, (i * 37) % 256)));
    return items;
}

}  // namespace

// Each test starts pigmora as a separate process. It then checks the exit status, standard error
// and the files left in dir_.
class ConvertCommandTest : public QObject {
    Q_OBJECT

private slots:
    void convertsEveryReaderIntoEveryWriter_data();
    void convertsEveryReaderIntoEveryWriter();
    void failsWithOneClearLine_data();
    void failsWithOneClearLine();
    void reasonsFollowAnEnglishLocale();
    void failedWriteKeepsTheOldFile();
    void warnsAboutWhatTheFormatLoses();
    void helpListsTheCommandAndFormats();

private:
    // One temporary folder is shared by every test and every data row. The file names built below
    // therefore carry the row's formats, so rows do not overwrite each other's files.
    QTemporaryDir dir_;
};

// Pairs each format that has a read function with every format, including those that can only be
// written. A format without a reader therefore appears only as a target.
void ConvertCommandTest::convertsEveryReaderIntoEveryWriter_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const PaletteFormat& reader : PaletteFormats()) {
        if (reader.read == nullptr)
            continue;
        for (const PaletteFormat& writer : PaletteFormats())
            QTest::addRow("%s-%s", reader.name.data(), writer.name.data()) << Name(reader.name) << Name(writer.name);
    }
}

void ConvertCommandTest::convertsEveryReaderIntoEveryWriter()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    const PaletteFormat* reader = FindPaletteFormat(from.toStdString());
    const PaletteFormat* writer = FindPaletteFormat(to.toStdString());
    // The input gets the reader's extension because the command picks both formats from the
    // extensions it is given.
    const QString input = dir_.filePath(QStringLiteral("in-%1-%2%3").arg(from, to, Name(reader->extension)));
    const QString output = dir_.filePath(QStringLiteral("out-%1-%2%3").arg(from, to, Name(writer->extension)));
    ExportSource source;
    source.items = Colors();
    ExchangeNotes notes;
    // The input is produced by the same format's exporter, so the command has to read exactly what
    // that format writes. The exchange notes collected here are not examined.
    const std::string bytes = ExportPalette(*reader, source, notes);
    WriteWholeFile(input, QByteArray::fromStdString(bytes));

    const ProgramRun run = RunPigmora({QStringLiteral("convert"), input, output});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QByteArray written = ReadWholeFile(output);
    QVERIFY(!written.isEmpty());
    // A readable target must round-trip to the same twenty items in the same order. Otherwise item
    // 1 must appear either as hex 0DF425 or as its red fraction 13/255 = 0.0509803921568627.
    if (writer->read != nullptr) {
        ImportedItems back;
        QVERIFY(writer->read(written.toStdString(), back));
        QCOMPARE(back.items, Colors());
    } else {
        // The export-only formats show each colour's hex code.
        QVERIFY(written.contains("0DF425") || written.contains("0.0509803921568627"));
    }
}

// Each row gives the input name, the bytes to put in it, the output name and a piece of text that
// standard error must contain. An empty byte array leaves the input uncreated, which is how the
// missing-input row works.
void ConvertCommandTest::failsWithOneClearLine_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("inputBytes");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown input") << "a.txt" << QByteArray("x") << "b.aco" << "unknown input extension";
    // A format that can only be written is refused as an input with the same message as an
    // extension the program does not know.
    QTest::newRow("export-only input") << "a.css" << QByteArray("x") << "b.aco" << "unknown input extension";
    QTest::newRow("unknown output") << "a.act" << QByteArray(3, '\x10') << "b.png" << "unknown output extension";
    QTest::newRow("missing input") << "missing.act" << QByteArray() << "b.aco" << "missing.act";
    QTest::newRow("malformed gpl") << "a.gpl" << QByteArray("255 0 0 Red\n") << "b.aco" << "not in the GPL format";
    QTest::newRow("malformed ase") << "a.ase" << QByteArray("ASEX\0\1\0\0", 8) << "b.gpl" << "not in the ASE format";
    QTest::newRow("cut aco") << "a.aco" << QByteArray("\0\1", 2) << "b.gpl" << "the ACO file is cut short";
    QTest::newRow("acf without data") << "a.acf" << QByteArray("ACF 1.0\r\n65535 0 0\r\n") << "b.gpl"
                                      << "not in the ACF format";
    QTest::newRow("ase promising more blocks") << "a.ase" << QByteArray("ASEF\0\1\0\0\0\0\0\5\xC0\2\0\0\0\0", 18)
                                               << "b.gpl" << "the ASE file is cut short";
    QTest::newRow("random bytes as usl") << "a.usl" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "b.gpl"
                                         << "not in the USL format";
    // Here the input reads fine and the write fails, because the folder does not exist. The
    // message must then name the output path.
    QTest::newRow("output folder missing") << "a.act" << QByteArray(3, '\x10') << "no/such/b.aco" << "no/such/b.aco";
}

void ConvertCommandTest::failsWithOneClearLine()
{
    QFETCH(QString, input);
    QFETCH(QByteArray, inputBytes);
    QFETCH(QString, output);
    QFETCH(QString, message);
    if (!inputBytes.isEmpty())
        WriteWholeFile(dir_.filePath(input), inputBytes);
    const ProgramRun run = RunPigmora({QStringLiteral("convert"), dir_.filePath(input), dir_.filePath(output)});
    // Every failure must give a non-zero status and start with the command's prefix. QVERIFY2
    // prints the whole of stderr if a check fails.
    QVERIFY(run.status != 0);
    QVERIFY2(run.err.startsWith(QStringLiteral("pigmora convert: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Exactly one newline means one message and no extra warning or second line. The last check
    // makes sure a failed run leaves no output file behind.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFile::exists(dir_.filePath(output)));
}

// The messages are English; core's reason inside is English under an English locale
// and as it always was under any other.
void ConvertCommandTest::reasonsFollowAnEnglishLocale()
{
    // The input is never created, so both runs fail while reading it.
    const QString missing = dir_.filePath(QStringLiteral("missing.act"));
    const QStringList args = {QStringLiteral("convert"), missing, dir_.filePath(QStringLiteral("b.aco"))};
    // LC_ALL is changed for the first run only and then restored from the value saved here. The
    // second run therefore sees the environment the test started with.
    const QByteArray before = qgetenv("LC_ALL");
    qputenv("LC_ALL", "en_US.UTF-8");
    const ProgramRun english = RunPigmora(args);
    qputenv("LC_ALL", before);
    const ProgramRun other = RunPigmora(args);
    // The frame is English with the path quoted. Only the reason after the second colon follows
    // the locale, and the reason repeats the path at its end.
    QCOMPARE(english.err, QStringLiteral("pigmora convert: cannot read \"%1\": File not found: %1\n").arg(missing));
    QCOMPARE(other.err, QStringLiteral("pigmora convert: cannot read \"%1\": 找不到檔案：%1\n").arg(missing));
}

void ConvertCommandTest::failedWriteKeepsTheOldFile()
{
    const QString input = dir_.filePath(QStringLiteral("keep.act"));
    const QString output = dir_.filePath(QStringLiteral("keep.aco"));
    // The output already exists and is made readable by its owner only, so the command cannot
    // replace it.
    WriteWholeFile(input, QByteArray(6, '\x20'));
    WriteWholeFile(output, "precious");
    QFile::setPermissions(output, QFileDevice::ReadOwner);
    const ProgramRun run = RunPigmora({QStringLiteral("convert"), input, output});
    QVERIFY(run.status != 0);
    QVERIFY2(run.err.contains(QStringLiteral("keep.aco")), qPrintable(run.err));
    // After the failed run, the old contents must still be there byte for byte.
    QCOMPARE(ReadWholeFile(output), QByteArray("precious"));
    // Leaving out the output argument must also give a non-zero status.
    QVERIFY(RunPigmora({QStringLiteral("convert"), input}).status != 0);
}

void ConvertCommandTest::warnsAboutWhatTheFormatLoses()
{
    const QString input = dir_.filePath(QStringLiteral("named.gpl"));
    // The GPL palette has two named colours. ACT cannot keep the names, so it warns about both
    // while still exiting 0. ACO keeps the names and prints nothing.
    WriteWholeFile(input, "GIMP Palette\nName: x\n#\n255 0 0 Red\n0 0 255 Blue\n");
    const ProgramRun toAct =
        RunPigmora({QStringLiteral("convert"), input, dir_.filePath(QStringLiteral("named.act"))});
    QCOMPARE(toAct.status, 0);
    QVERIFY2(toAct.err.contains(
                 QStringLiteral("warning: ACT does not keep 2 caption(s) of the palette; left out")),
             qPrintable(toAct.err));
    const ProgramRun toAco =
        RunPigmora({QStringLiteral("convert"), input, dir_.filePath(QStringLiteral("named.aco"))});
    QCOMPARE(toAco.status, 0);
    QCOMPARE(toAco.err, QString());

    // Headings above a separator, as the related-colours tool saves its blocks.
    const QString blocks = dir_.filePath(QStringLiteral("blocks.color"));
    // The file has two headings, "Tints " and "Shades ", and four lines holding only "-". These
    // give the counts 2 and 4 in the warnings below; the other lines are the colours.
    WriteWholeFile(blocks, "Tints \r\n-\r\n255\r\n65280\r\nShades \r\n-\r\n16711680\r\n-\r\n-\r\n0\r\n");
    const ProgramRun toGpl =
        RunPigmora({QStringLiteral("convert"), blocks, dir_.filePath(QStringLiteral("blocks.gpl"))});
    QCOMPARE(toGpl.status, 0);
    // The whole of stderr is compared. The caption warning must therefore come before the
    // separator warning, and nothing else may be printed.
    QCOMPARE(
        toGpl.err,
        QStringLiteral("pigmora convert: warning: GPL does not keep 2 caption(s) of the palette; left out\n"
                       "pigmora convert: warning: GPL does not keep 4 separator line(s) of the palette; "
                       "left out\n"));
}

void ConvertCommandTest::helpListsTheCommandAndFormats()
{
    const ProgramRun run = RunPigmora({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains(QStringLiteral("pigmora convert INPUT OUTPUT")));
    // The Reads line leaves out .ai, .css and .html, which can only be written.
    QVERIFY(run.out.contains(QStringLiteral("Reads:  .color .act .acf .aco .usl .gpl .ase")));
    QVERIFY(run.out.contains(QStringLiteral("Writes: .color .act .acf .aco .ai .usl .css .html .gpl .ase")));
}

QTEST_GUILESS_MAIN(ConvertCommandTest)
#include "ConvertCommandTest.moc"
