// What `pigmora --help`, `pigmora SUBCOMMAND --help`, `pigmora --version` and the
// manual page tell a user, and that the help and the manual page tell the same.
#include <QRegularExpression>
#include <QtTest>

#include "app/cli/CommandLine.h"
#include "support/RunPigmora.h"

using namespace pigmora::testing;

namespace {

// The names a help text lists for a user to choose from: file extensions and the
// words of "one of a, b, c" lists.
QStringList ListedNames(const QString& text)
{
    // A dot and lowercase letters not preceded by a word character, slash or dot: "reads .act and
    // .gpl" gives ".act" and ".gpl", while "file.png" and "a/.x" give nothing.
    static const QRegularExpression extension(QStringLiteral("(?<![\\w/.])\\.[a-z]+\\b"));
    // Captures the comma-and-space list after "one of": "one of html, css-rgb, oklch" splits into
    // html, css-rgb and oklch.
    static const QRegularExpression oneOf(QStringLiteral("one of ((?:[\\w-]+, )*[\\w-]+)"));
    QStringList names;
    for (const QRegularExpressionMatch& match : extension.globalMatch(text)) names << match.captured();
    for (const QRegularExpressionMatch& match : oneOf.globalMatch(text))
        names << match.captured(1).split(QStringLiteral(", "));
    return names;
}

QStringList Lines(const QList<CommandEntry>& entries)
{
    QStringList lines;
    for (const CommandEntry& entry : entries) lines << entry.line;
    return lines;
}

}  // namespace

class CommandLineHelpTest : public QObject {
    Q_OBJECT

private:
    // Filled by initTestCase, which Qt Test runs before any _data function, so the data functions
    // below can read help_ and manual_.
    QList<CommandEntry> help_;
    QList<CommandEntry> manual_;

private slots:
    void initTestCase()
    {
        const ProgramRun help = RunPigmora({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QCOMPARE(help.err, QString());
        // Only the part of the help under "Subcommands:", so the usage lines above it are not
        // compared.
        help_ = CommandEntries(Section(help.out, QStringLiteral("Subcommands:")));

        // The page as `man` shows it, on lines long enough never to break a paragraph;
        // -ww makes every roff mistake a warning.
        const ProgramRun page =
            RunProgram(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-Tascii"),
                                                 QStringLiteral("-P-cbou"), QStringLiteral("-rLL=3000n"),
                                                 QStringLiteral("-ww"), QStringLiteral(PIGMORA_MANUAL_PAGE)});
        // Any warning from groff, made strict by -ww, shows up on stderr and fails here.
        QCOMPARE(page.status, 0);
        QCOMPARE(page.err, QString());
        manual_ = CommandEntries(Section(page.out, QStringLiteral("SUBCOMMANDS")));
    }

    void helpListsEverySubcommandAndOption()
    {
        QStringList names;
        for (const CommandEntry& entry : help_) names << entry.name;
        QStringList expected;
        for (const pigmora::cli::Subcommand& command : pigmora::cli::Subcommands()) expected << command.name;
        // After the subcommands, the help must list SUBCOMMAND, --help and --version, in that
        // order.
        expected << QStringLiteral("SUBCOMMAND") << QStringLiteral("--help") << QStringLiteral("--version");
        QCOMPARE(names, expected);
    }

    // Same entry lines in the same order, which lets the rows below pair help and manual entries
    // by index.
    void manualListsWhatTheHelpLists() { QCOMPARE(Lines(manual_), Lines(help_)); }

    void manualSaysWhatTheHelpSays_data()
    {
        QTest::addColumn<int>("index");
        // One row per help entry, labelled by its line; the index picks the manual entry at the
        // same position.
        for (int i = 0; i < help_.size(); ++i) QTest::newRow(qPrintable(help_[i].line)) << i;
    }

    void manualSaysWhatTheHelpSays()
    {
        QFETCH(int, index);
        // Keeps a shorter manual from being indexed past its end.
        QVERIFY(index < manual_.size());
        const CommandEntry& help = help_[index];
        // Whitespace is collapsed on both sides, since the help and the page wrap their text
        // differently.
        const QString manual = manual_[index].text.simplified();
        QVERIFY2(!help.summary.isEmpty(), qPrintable(help.line));
        QVERIFY2(manual.startsWith(help.summary.simplified()), qPrintable(manual));
        // Every extension and listed choice in the help entry must also appear in the manual's
        // text.
        for (const QString& name : ListedNames(help.text))
            QVERIFY2(manual.contains(name), qPrintable(help.line + QStringLiteral(": ") + name));
    }

    void subcommandHelpAndManualNameTheSameOptions_data()
    {
        QTest::addColumn<QString>("name");
        for (const pigmora::cli::Subcommand& command : pigmora::cli::Subcommands())
            QTest::newRow(qPrintable(command.name)) << command.name;
    }

    void subcommandHelpAndManualNameTheSameOptions()
    {
        QFETCH(QString, name);
        const ProgramRun help = RunPigmora({name, QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        auto entry = std::find_if(manual_.begin(), manual_.end(),
                                  [&](const CommandEntry& e) { return e.name == name; });
        QVERIFY(entry != manual_.end());
        // --help is added to the manual's options for every subcommand, then duplicates are
        // removed and the list sorted before comparing it with the options of the subcommand's own
        // help.
        QStringList manualOptions = OptionsIn(entry->text)
                                    << QStringLiteral("--help");  // every subcommand has it
        manualOptions.removeDuplicates();
        manualOptions.sort();
        QCOMPARE(OptionsIn(help.out), manualOptions);
    }

    void subcommandHelpShowsThatSubcommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("args");
        for (const pigmora::cli::Subcommand& command : pigmora::cli::Subcommands()) {
            QTest::addRow("%s --help", qPrintable(command.name))
                << command.name << QStringList{QStringLiteral("--help")};
            // --help after a positional argument must still show the help rather than run the
            // subcommand.
            QTest::addRow("%s ARG --help", qPrintable(command.name))
                << command.name << QStringList{QStringLiteral("x.png"), QStringLiteral("--help")};
        }
    }

    void subcommandHelpShowsThatSubcommand()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, args);
        const ProgramRun run = RunPigmora(QStringList{name} + args);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QList<CommandEntry> entries = CommandEntries(Section(run.out, QStringLiteral("Usage:")));
        // The Usage section holds the subcommand's own entry and then its --help line.
        QCOMPARE(entries.size(), 2);
        auto inFullHelp =
            std::find_if(help_.begin(), help_.end(), [&](const CommandEntry& e) { return e.name == name; });
        QVERIFY(inFullHelp != help_.end());
        // The entry must match the one in the full help word for word, line and text.
        QCOMPARE(entries[0].line, inFullHelp->line);
        QCOMPARE(entries[0].text, inFullHelp->text);
        QCOMPARE(entries[1].line, QStringLiteral("pigmora %1 --help").arg(name));
    }

    void versionNamesTheLicence()
    {
        const ProgramRun run = RunPigmora({QStringLiteral("--version")});
        QCOMPARE(run.status, 0);
        // The first line is "Pigmora" followed by the version text.
        QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Pigmora " PIGMORA_VERSION_TEXT));
        QVERIFY2(run.out.contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(run.out));
        QVERIFY(run.out.contains(QStringLiteral("NO WARRANTY")));
    }

    void wrongCommandLinesExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("pointer");
        QTest::newRow("unknown subcommand") << QStringList{"paint"} << "see pigmora --help";
        QTest::newRow("convert with one file")
            << QStringList{"convert", "a.act"} << "see pigmora convert --help";
        QTest::newRow("convert with three files")
            << QStringList{"convert", "a.act", "b.aco", "c.gpl"} << "see pigmora convert --help";
        QTest::newRow("code without colours") << QStringList{"code", "html"} << "see pigmora code --help";
        // 40 is refused as a palette count, so the command line is wrong even though both files
        // are named.
        QTest::newRow("palette with a bad count")
            << QStringList{"palette", "--count", "40", "a.png", "a.gpl"} << "see pigmora palette --help";
        QTest::newRow("simulate without output")
            << QStringList{"simulate", "1", "a.png"} << "see pigmora simulate --help";
    }

    void wrongCommandLinesExitWithTwo()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, pointer);
        const ProgramRun run = RunPigmora(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        // A wrong command line writes exactly one stderr line, pointing to the matching help, and
        // nothing on stdout.
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.err.contains(pointer), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(CommandLineHelpTest)
#include "CommandLineHelpTest.moc"
