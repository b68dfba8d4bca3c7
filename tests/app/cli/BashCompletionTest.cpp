// The bash completion run by bash itself: what it offers after each word of a
// pigmora command line, checked against what the program knows.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "app/cli/CommandLine.h"
#include "core/color/ColorCodes.h"
#include "core/interchange/PaletteFormats.h"
#include "core/tools/BlindSimulation.h"
#include "support/RunPigmora.h"
#include "support/WholeFiles.h"

using namespace pigmora;
using namespace pigmora::testing;

namespace {

// Builds the QString from the view's pointer and length, so the view need not end in a null; the
// names come from the program's own tables, taken as Latin-1.
QString Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Sorts a copy; Complete sorts its output too, so comparisons never depend on the order bash or
// the tables give, and each expected literal list is written already in sorted order.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

}  // namespace

class BashCompletionTest : public QObject {
    Q_OBJECT

private:
    // The default working folder for every bash run, filled by initTestCase; file completion lists
    // the current folder, so the offered names come from here.
    QTemporaryDir dir_;

    // What the completion offers when `words` are typed, the last one being completed,
    // in the folder `folder`.
    QStringList Complete(const QStringList& words, const QString& folder = QString()) const
    {
        // Sources the completion file passed as $1 (exit 9 if it fails), shifts so the remaining
        // arguments are the typed words, and sets COMP_CWORD to the last index. It then calls
        // _pigmora with the command, current and previous word as bash does. For {"pigmora",
        // "convert", ""}, COMP_CWORD is 2, current "" and previous "convert". The (( )) guard
        // keeps printf from writing one empty line when nothing is offered, and exit 0 keeps that
        // guard's false status from becoming the exit code.
        const QString script = QStringLiteral(
            "source \"$1\" || exit 9; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
            "_pigmora pigmora \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"; "
            "(( ${#COMPREPLY[@]} )) && printf '%s\\n' \"${COMPREPLY[@]}\"; exit 0");
        // --norc and --noprofile keep startup files from defining their own completions; after -c,
        // "bash" becomes $0 and the completion file $1, so the words start at $2.
        const ProgramRun run = RunProgram(
            QStringLiteral("bash"),
            QStringList{QStringLiteral("--norc"), QStringLiteral("--noprofile"), QStringLiteral("-c"), script,
                        QStringLiteral("bash"), QStringLiteral(PIGMORA_BASH_COMPLETION)} +
                words,
            folder.isEmpty() ? dir_.path() : folder);
        // Only warns; the caller's comparison then shows what was or was not offered.
        if (run.status != 0 || !run.err.isEmpty())
            qWarning("bash: %d %s", run.status, qPrintable(run.err));
        // SkipEmptyParts drops the piece after the final newline, so a run that offers nothing
        // gives an empty list.
        return Sorted(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The mixed-case extension, the space in a name and the file inside a subfolder test
        // case-blind matching, quoting and folder completion.
        for (const char* name :
             {"a.act", "b.ACO", "c.css", "d.png", "e.jpg", "f.txt", "with space.gpl", "sub/g.bmp"}) {
            // Makes "sub" for sub/g.bmp; for the other names the parent is dir_ itself, which
            // already exists.
            QVERIFY(QDir(dir_.path()).mkpath(QFileInfo(dir_.filePath(name)).path()));
            WriteWholeFile(dir_.filePath(name), "x");
        }
    }

    void firstWordIsASubcommandOrOption()
    {
        QStringList expected{QStringLiteral("--help"), QStringLiteral("--version")};
        // Expected first words: --help, --version and every subcommand name.
        for (const cli::Subcommand& command : cli::Subcommands()) expected << command.name;
        QCOMPARE(Complete({QStringLiteral("pigmora"), QString()}), Sorted(expected));
        QCOMPARE(Complete({QStringLiteral("pigmora"), QStringLiteral("--v")}),
                 QStringList{QStringLiteral("--version")});
    }

    void eachSubcommandOffersTheOptionsItsHelpNames_data()
    {
        QTest::addColumn<QString>("name");
        for (const cli::Subcommand& command : cli::Subcommands())
            QTest::newRow(qPrintable(command.name)) << command.name;
    }

    void eachSubcommandOffersTheOptionsItsHelpNames()
    {
        QFETCH(QString, name);
        const ProgramRun help = RunPigmora({name, QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        // "--" as the word being completed asks for options; the program's own subcommand help is
        // the reference they are checked against.
        QCOMPARE(Complete({QStringLiteral("pigmora"), name, QStringLiteral("--")}), OptionsIn(help.out));
    }

    void simulateOffersTheDeficiencies()
    {
        QStringList names;
        // Every deficiency name from type 1 up to kAchromatomaly.
        for (int type = 1; type <= kAchromatomaly; ++type) names << Text(BlindTypeName(type));
        QCOMPARE(Complete({QStringLiteral("pigmora"), QStringLiteral("simulate"), QString()}), Sorted(names));
        QCOMPARE(
            Complete({QStringLiteral("pigmora"), QStringLiteral("simulate"), QStringLiteral("deuteran")}),
            (QStringList{QStringLiteral("deuteranomaly"), QStringLiteral("deuteranopia")}));
    }

    void codeOffersEveryNotation()
    {
        QStringList names{QStringLiteral("all")};
        // "all" plus the name of each notation from 0 to kNotationCount - 1.
        for (int n = 0; n < kNotationCount; ++n)
            names << QString::fromLatin1(NotationName(static_cast<CodeNotation>(n)));
        QCOMPARE(Complete({QStringLiteral("pigmora"), QStringLiteral("code"), QString()}), Sorted(names));
        QCOMPARE(Complete({QStringLiteral("pigmora"), QStringLiteral("code"), QStringLiteral("ok")}),
                 (QStringList{QStringLiteral("oklab"), QStringLiteral("oklch")}));
    }

    void convertOffersEveryPaletteFormatItReadsOrWrites()
    {
        // A folder of its own, so only the palette files and picture.png can be offered.
        QTemporaryDir formats;
        QStringList readable, writable;
        for (const PaletteFormat& format : PaletteFormats()) {
            const QString name = QStringLiteral("palette") + Text(format.extension);
            WriteWholeFile(formats.filePath(name), "x");
            writable << name;
            // Every format counts as writable; only one with a read function counts as readable,
            // and picture.png must appear in neither list.
            if (format.read != nullptr)
                readable << name;
        }
        WriteWholeFile(formats.filePath(QStringLiteral("picture.png")), "x");
        QCOMPARE(Complete({QStringLiteral("pigmora"), QStringLiteral("convert"), QString()}, formats.path()),
                 Sorted(readable));
        // The input word need not name an existing file; only its position matters.
        QCOMPARE(Complete({QStringLiteral("pigmora"), QStringLiteral("convert"), QStringLiteral("in.act"),
                           QString()},
                          formats.path()),
                 Sorted(writable));
    }

    void filesByWhatEachArgumentTakes_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");
        // c.css is missing from the input row but present in the output row, and b.ACO is offered
        // in both, so the extension matches regardless of case.
        QTest::newRow("convert input") << QStringList{"pigmora", "convert", ""}
                                       << QStringList{"a.act", "b.ACO", "sub", "with space.gpl"};
        QTest::newRow("convert output") << QStringList{"pigmora", "convert", "a.act", ""}
                                        << QStringList{"a.act", "b.ACO", "c.css", "sub", "with space.gpl"};
        QTest::newRow("convert input, begun")
            << QStringList{"pigmora", "convert", "w"} << QStringList{"with space.gpl"};
        QTest::newRow("inside a folder")
            << QStringList{"pigmora", "simulate", "1", "sub/"} << QStringList{"sub/g.bmp"};
        QTest::newRow("simulate input")
            << QStringList{"pigmora", "simulate", "protanopia", ""} << QStringList{"d.png", "e.jpg", "sub"};
        QTest::newRow("simulate output")
            << QStringList{"pigmora", "simulate", "1", "d.png", ""} << QStringList{"d.png", "e.jpg", "sub"};
        // An option before the input does not use up the input position.
        QTest::newRow("option before the input") << QStringList{"pigmora", "convert", "--help", ""}
                                                 << QStringList{"a.act", "b.ACO", "sub", "with space.gpl"};
        QTest::newRow("palette picture") << QStringList{"pigmora", "palette", ""}
                                         << QStringList{"d.png", "e.jpg", "sub"};
        QTest::newRow("palette picture after the count")
            << QStringList{"pigmora", "palette", "--count", "6", ""} << QStringList{"d.png", "e.jpg", "sub"};
        // The word after --count is the number, so no files are offered.
        QTest::newRow("palette count") << QStringList{"pigmora", "palette", "--count", ""} << QStringList{};
        QTest::newRow("palette output")
            << QStringList{"pigmora", "palette", "--count", "6", "d.png", ""}
            << QStringList{"a.act", "b.ACO", "c.css", "sub", "with space.gpl"};
        // convert takes two files; a third position offers nothing.
        QTest::newRow("after the last argument")
            << QStringList{"pigmora", "convert", "a.act", "b.aco", ""} << QStringList{};
        QTest::newRow("unknown subcommand") << QStringList{"pigmora", "paint", ""} << QStringList{};
    }

    void filesByWhatEachArgumentTakes()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, offered);
        QCOMPARE(Complete(words), offered);
    }
};

QTEST_GUILESS_MAIN(BashCompletionTest)
#include "BashCompletionTest.moc"
