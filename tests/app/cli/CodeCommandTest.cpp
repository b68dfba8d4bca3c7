// `pigmora code` run as a user runs it: the real program without a display; each
// colour on a line of its own, and bad input named on stderr.
#include <QtTest>

#include "core/color/ColorCodes.h"
#include "support/RunPigmora.h"

using namespace pigmora;
using pigmora::testing::ProgramRun;
using pigmora::testing::RunPigmora;

namespace {

// Puts the code subcommand before the given arguments and runs the real program.
ProgramRun Code(const QStringList& args) { return RunPigmora(QStringList{QStringLiteral("code")} + args); }

}  // namespace

class CodeCommandTest : public QObject {
    Q_OBJECT

private slots:
    void writesEachColorInTheFormat_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::newRow("oklch of red") << QStringList{"oklch", "#FF0000"} << "oklch(62.8% 0.2577 29.23)\n";
        // Three input forms of the same colour, the last with surrounding spaces and a mixed-case
        // function name, each give one line of #123456.
        QTest::newRow("classic and css forms in")
            << QStringList{"html", "rgb(18 52 86)", "&H563412", "  Oklch(31.92% 0.0725 251.17) "}
            << "#123456\n#123456\n#123456\n";
        // Both the format name and the colour name match regardless of case.
        QTest::newRow("name in any case") << QStringList{"CSS", "rebeccapurple"} << "RGB(102,51,153)\n";
        // Display-p3 red lies outside sRGB and comes out gamut-mapped rather than as plain 255 0
        // 0.
        QTest::newRow("display-p3 gamut mapped")
            << QStringList{"css-rgb", "color(display-p3 1 0 0)"} << "rgb(255 11 12)\n";
        QTest::newRow("hsl") << QStringList{"hsl", "#123456"} << "hsl(210 65.38% 20.39%)\n";
    }
    void writesEachColorInTheFormat()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        const ProgramRun run = Code(args);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, out);
    }

    void allWritesEveryNotationByName()
    {
        const ProgramRun run = Code({QStringLiteral("all"), QStringLiteral("#123456"), QStringLiteral("white")});
        QCOMPARE(run.status, 0);
        // One block per colour, separated by a blank line; two colours must give exactly two
        // blocks.
        const QStringList blocks = run.out.split(QStringLiteral("\n\n"));
        QCOMPARE(blocks.size(), 2);
        const QStringList lines = blocks[0].split(QLatin1Char('\n'));
        // The first block has one "name: code" line for each notation, starting with html.
        QCOMPARE(lines.size(), kNotationCount);
        QCOMPARE(lines.first(), QStringLiteral("html: #123456"));
        QVERIFY(lines.contains(QStringLiteral("vb: &H563412")));
        QVERIFY(lines.contains(QStringLiteral("oklch: oklch(31.92% 0.0725 251.17)")));
        QVERIFY(blocks[1].startsWith(QStringLiteral("html: #FFFFFF\n")));
    }

    void badColorsAreNamedAndTheOthersStillWritten()
    {
        const ProgramRun run = Code({QStringLiteral("rgb"), QStringLiteral("nonsense"), QStringLiteral("#010203"),
                              QStringLiteral("rgb(1 2)")});
        // A bad colour makes the exit status 1, yet the good one between the bad ones is still
        // written to stdout.
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QStringLiteral("1,2,3\n"));
        // One stderr line per bad colour, in argument order, each quoting the input as typed.
        const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains(QStringLiteral("\"nonsense\"")), qPrintable(lines[0]));
        QVERIFY2(lines[1].contains(QStringLiteral("\"rgb(1 2)\"")), qPrintable(lines[1]));
    }

    void failsClearly_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("named");
        // An unknown format exits 1 and quotes the format; a missing colour or format is a usage
        // error, exit 2, whose message names FORMAT COLOR.
        QTest::newRow("unknown format") << QStringList{"rgba", "#123456"} << 1 << "\"rgba\"";
        QTest::newRow("no colour") << QStringList{"html"} << 2 << "FORMAT COLOR";
        QTest::newRow("nothing") << QStringList{} << 2 << "FORMAT COLOR";
    }
    void failsClearly()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, named);
        const ProgramRun run = Code(args);
        QCOMPARE(run.status, exitCode);
        QCOMPARE(run.out, QString());
        // Exactly one line on stderr and nothing on stdout.
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
    }

    void helpListsTheFormats()
    {
        const ProgramRun run = RunPigmora({QStringLiteral("--help")});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(QStringLiteral("pigmora code FORMAT COLOR...")));
        // The top-level help must name every notation a user can pass as FORMAT.
        for (int n = 0; n < kNotationCount; ++n) {
            const std::string_view name = NotationName(static_cast<CodeNotation>(n));
            QVERIFY2(run.out.contains(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))),
                     name.data());
        }
    }
};

QTEST_GUILESS_MAIN(CodeCommandTest)
#include "CodeCommandTest.moc"
