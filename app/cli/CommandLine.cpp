#include "app/cli/CommandLine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <memory>

#include "app/cli/CodeCommand.h"
#include "app/cli/ConvertCommand.h"
#include "app/cli/PaletteCommand.h"
#include "app/cli/SimulateCommand.h"
#include "app/platform/Language.h"

namespace pigmora::cli {

const QList<Subcommand>& Subcommands()
{
    // Each job lives in a file of its own in this folder; add its entry here, and its
    // entry to the manual page (docs/pigmora.1) and the bash completion
    // (packaging/bash-completion/pigmora), whose tests compare them with this help.
    static const QList<Subcommand> subcommands = {
        ConvertCommand(),
        PaletteCommand(),
        SimulateSubcommand(),
        CodeSubcommand(),
    };
    return subcommands;
}

namespace {

const char* const kLicenceNotice =
    "Copyright (C) 2026 The Pigmora developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

const char* const kExitStatuses =
    "Exit status: 0 when the job is done, 1 when it fails, 2 when the command line is wrong.\n";

void PrintSubcommand(QTextStream& out, const Subcommand& command)
{
    out << "  pigmora " << command.name << ' ' << command.usage << '\n' << "      " << command.summary << '\n';
    if (command.details != nullptr) out << command.details();
}

void PrintHelp(QTextStream& out)
{
    out << "Usage: pigmora [SUBCOMMAND ARGS...]\n"
        << "Without arguments Pigmora opens its main window.\n\n"
        << "Subcommands:\n";
    for (const Subcommand& command : Subcommands()) PrintSubcommand(out, command);
    out << "  pigmora SUBCOMMAND --help\n      Shows the help of one subcommand.\n"
        << "  pigmora --help\n      Shows the help of every subcommand.\n"
        << "  pigmora --version\n      Shows the program's version and licence.\n\n"
        << kExitStatuses;
}

void PrintSubcommandHelp(QTextStream& out, const Subcommand& command)
{
    out << "Usage:\n";
    PrintSubcommand(out, command);
    out << "  pigmora " << command.name << " --help\n      Shows the help of one subcommand.\n\n" << kExitStatuses;
}

}  // namespace

bool IsCommandLineCall(int argc, char* argv[])
{
    // Options Qt itself reads (-platform, -style ...) start with one dash and still mean the windows.
    if (argc < 2) return false;
    const QString first = QString::fromLocal8Bit(argv[1]);
    return !first.startsWith(QLatin1Char('-')) || first.startsWith(QLatin1String("--"));
}

int RunCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString called = QString::fromLocal8Bit(argv[1]);
    const bool drawsText = std::any_of(Subcommands().begin(), Subcommands().end(), [&](const Subcommand& command) {
        return command.name == called && command.drawsText != nullptr && command.drawsText(arguments);
    });
    if (drawsText)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> application =
        drawsText ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pigmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PIGMORA_VERSION));
    // The command line's own messages are English; under an English locale the reasons
    // core and the picture readers give inside them are English too. Other locales
    // keep Qt's texts untranslated, as the command line always had them.
    if (InterfaceLanguageFromEnvironment() == InterfaceLanguage::English)
        platform::InstallTranslations(InterfaceLanguage::English);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = QCoreApplication::arguments().mid(1);
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("help")) {
        PrintHelp(out);
        return 0;
    }
    if (name == QLatin1String("--version")) {
        out << "Pigmora " << PIGMORA_VERSION << '\n' << kLicenceNotice;
        return 0;
    }
    for (const Subcommand& command : Subcommands()) {
        if (command.name != name) continue;
        if (args.contains(QLatin1String("--help"))) {
            PrintSubcommandHelp(out, command);
            return 0;
        }
        return command.run(args, out, err);
    }
    err << "pigmora: unknown subcommand \"" << name << "\"; see pigmora --help\n";
    return 2;
}

}  // namespace pigmora::cli
