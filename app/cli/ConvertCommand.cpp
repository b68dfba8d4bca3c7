/*
 * Implements `pigmora convert`. Run picks the input and output formats from the file extensions,
 * reads the input file's bytes and parses them with the input format's read function. It then
 * writes the items through WritePaletteFile. A wrong argument count returns 2, and every other
 * failure prints one line and returns 1. Notes collected while reading and writing are printed as
 * warnings after a successful write.
 */
#include "app/cli/ConvertCommand.h"

#include <filesystem>

#include "app/cli/PaletteOutput.h"
#include "core/interchange/PaletteFormats.h"
#include "core/text/Cp950.h"
#include "core/text/SafeFile.h"

namespace pigmora::cli {

namespace {

namespace fs = std::filesystem;

QString Details()
{
    return QStringLiteral("      Reads:  %1\n      Writes: %2\n").arg(PaletteExtensions(true), PaletteExtensions(false));
}

QString RefusalText(ImportRefusal refusal, const PaletteFormat& format)
{
    switch (refusal) {
    case ImportRefusal::NotThisFormat: return QStringLiteral("it is not in the %1 format").arg(PaletteFormatName(format));
    case ImportRefusal::CutShort: return QStringLiteral("the %1 file is cut short").arg(PaletteFormatName(format));
    case ImportRefusal::Damaged: return QStringLiteral("the %1 file is damaged").arg(PaletteFormatName(format));
    }
    // This is reached only for a value that is not one of the listed enumerators.
    return {};
}

int Run(const QStringList& args, QTextStream&, QTextStream& err)
{
    // fail prints the message and yields 1.
    const auto fail = [&err](const QString& message) {
        err << "pigmora convert: " << message << '\n';
        return 1;
    };
    if (args.size() != 2) {
        // The message is printed through fail, but a wrong argument count is a command-line error,
        // so the status is 2.
        fail(QStringLiteral("expected INPUT OUTPUT; see pigmora convert --help"));
        return 2;
    }
    const fs::path input = args[0].toStdString();
    const fs::path output = args[1].toStdString();
    const PaletteFormat* from = PaletteFormatOfPath(input);
    // Formats without a read function can only be written. They appear in PaletteExtensions(false)
    // but not in PaletteExtensions(true).
    if (from == nullptr || from->read == nullptr)
        return fail(QStringLiteral("cannot read \"%1\": unknown input extension (reads %2)").arg(args[0], PaletteExtensions(true)));
    const PaletteFormat* to = PaletteFormatOfPath(output);
    if (to == nullptr)
        return fail(QStringLiteral("cannot write \"%1\": unknown output extension (writes %2)").arg(args[1], PaletteExtensions(false)));

    std::string bytes, error;
    if (!ReadFileBytes(input, bytes, &error))
        return fail(QStringLiteral("cannot read \"%1\": %2").arg(args[0], QString::fromStdString(error)));
    ImportedItems imported;
    if (!from->read(bytes, imported)) {
        // If read fails without giving a reason, NotThisFormat is assumed.
        return fail(QStringLiteral("cannot read \"%1\": %2")
                        .arg(args[0], RefusalText(imported.refusal.value_or(ImportRefusal::NotThisFormat), *from)));
    }

    // Notes from reading are carried into the write, so one list reports both.
    ExchangeNotes notes = std::move(imported.notes);
    QString writeError;
    // The palette title is the input file's stem converted to code page 950.
    if (!WritePaletteFile(*to, output, std::move(imported.items), Utf8ToCp950(input.stem().string()).bytes, notes,
                          &writeError))
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(args[1], writeError));
    // The warnings do not change the exit status.
    for (const ExchangeNote& note : notes)
        err << "pigmora convert: warning: " << PaletteNoteText(note, PaletteFormatName(*from), *to) << '\n';
    return 0;
}

}  // namespace

Subcommand ConvertCommand()
{
    return {QStringLiteral("convert"), QStringLiteral("INPUT OUTPUT"),
            QStringLiteral("Converts a palette file into another format, both chosen by extension."), Details, Run};
}

}  // namespace pigmora::cli
