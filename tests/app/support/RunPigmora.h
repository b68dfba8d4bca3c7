#pragma once
// The real program run as a user runs it from a shell, without a display, and the
// help text it prints, split into its entries.

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

namespace pigmora::testing {

struct ProgramRun {
    int status = -1;  // -1 when it crashed or did not finish
    QString out;
    QString err;
};

inline ProgramRun RunProgram(const QString& program, const QStringList& args,
                             const QString& folder = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

inline ProgramRun RunPigmora(const QStringList& args)
{
    return RunProgram(QStringLiteral(PIGMORA_PROGRAM), args);
}

// One "pigmora ..." entry of a list of commands: `pigmora --help`'s, or the manual
// page's as rendered text.
struct CommandEntry {
    QString name;     // the word after "pigmora": a subcommand, SUBCOMMAND or an option
    QString line;     // "pigmora convert INPUT OUTPUT"
    QString summary;  // the first line below it
    QString text;     // all lines below it, joined into one with single spaces
};

inline qsizetype Indent(const QString& line)
{
    qsizetype indent = 0;
    while (indent < line.size() && line[indent] == QLatin1Char(' ')) ++indent;
    return indent;
}

// The lines below the heading, up to the next line indented no more than it.
inline QStringList Section(const QString& text, const QString& heading)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype start = lines.indexOf(heading);
    QStringList section;
    if (start < 0)
        return section;
    for (const QString& line : lines.mid(start + 1)) {
        if (line.trimmed().isEmpty())
            continue;
        if (Indent(line) <= Indent(heading))
            break;
        section << line;
    }
    return section;
}

// The entries of a section: its least indented lines start them, the lines below
// each belong to it.
inline QList<CommandEntry> CommandEntries(const QStringList& section)
{
    QList<CommandEntry> entries;
    for (const QString& line : section) {
        if (entries.isEmpty() || Indent(line) <= Indent(section.first())) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            entries.append({words.value(0) == QLatin1String("pigmora") ? words.value(1) : QString(),
                            line.trimmed(),
                            {},
                            {}});
        } else {
            if (entries.last().text.isEmpty())
                entries.last().summary = line.trimmed();
            entries.last().text = (entries.last().text + QLatin1Char(' ') + line.trimmed()).trimmed();
        }
    }
    return entries;
}

// The options ("--help", "--count") named in a text.
inline QStringList OptionsIn(const QString& text)
{
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
    QStringList options;
    for (const QRegularExpressionMatch& match : option.globalMatch(text)) options << match.captured();
    options.removeDuplicates();
    options.sort();
    return options;
}

}  // namespace pigmora::testing
