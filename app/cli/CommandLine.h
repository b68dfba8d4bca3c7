#pragma once

#include <QStringList>
#include <QTextStream>

namespace pigmora::cli {

// One job run from the command line without a window: `pigmora NAME ARGS...`.
struct Subcommand {
    QString name;
    QString usage;    // the arguments after the name, for --help
    QString summary;  // one line for --help
    // Extra lines for --help (the formats a command knows, say); may be null.
    QString (*details)() = nullptr;
    // Runs the job with the arguments after the name; returns the exit status.
    // Errors go to err as one clear line each; the status is then non-zero.
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err) = nullptr;
    // Whether the job with these arguments draws text (a metafile's): it then runs
    // under a GUI application on Qt's offscreen platform, which has fonts and needs
    // no display. May be null (never).
    bool (*drawsText)(const QStringList& args) = nullptr;
};

// Every subcommand the program knows, in the order --help lists them.
const QList<Subcommand>& Subcommands();

// True when the arguments ask for a command-line job rather than the windows.
bool IsCommandLineCall(int argc, char* argv[]);

// Runs the job the arguments name under a QCoreApplication and returns the exit status.
int RunCommandLine(int argc, char* argv[]);

}  // namespace pigmora::cli
