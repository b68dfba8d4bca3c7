#include "app/cli/ConvertCommand.h"

#include <QDate>
#include <QLocale>
#include <filesystem>

#include "core/interchange/PaletteFormats.h"
#include "core/text/Cp950.h"
#include "core/text/SafeFile.h"

namespace pigmora::cli {

namespace {

namespace fs = std::filesystem;

QString FormatList(bool reading)
{
    QStringList names;
    for (const PaletteFormat& format : PaletteFormats())
        if (!reading || format.read != nullptr)
            names << QString::fromLatin1(format.extension.data(), static_cast<qsizetype>(format.extension.size()));
    return names.join(QLatin1Char(' '));
}

QString Details()
{
    return QStringLiteral("      Reads:  %1\n      Writes: %2\n").arg(FormatList(true), FormatList(false));
}

QString Name(const PaletteFormat& format)
{
    return QString::fromLatin1(format.name.data(), static_cast<qsizetype>(format.name.size()));
}

QString NoteText(const ExchangeNote& note, const PaletteFormat& input, const PaletteFormat& output)
{
    switch (note.kind) {
    case ExchangeNoteKind::CaptionsDropped:
        return QStringLiteral("%1 does not keep %2 caption(s) of the palette; left out").arg(Name(output)).arg(note.count);
    case ExchangeNoteKind::SeparatorsDropped:
        return QStringLiteral("%1 does not keep %2 separator line(s) of the palette; left out")
            .arg(Name(output)).arg(note.count);
    case ExchangeNoteKind::ActBeyond256:
        return QStringLiteral("%1 colours are more than a standard ACT table holds (256); "
                              "written as a plain table that only some programs read").arg(note.count);
    case ExchangeNoteKind::AcoBeyond65535:
        return QStringLiteral("ACO holds at most 65535 colours; the last %1 were left out").arg(note.count);
    case ExchangeNoteKind::UnsupportedSpace:
        return QStringLiteral("%1 colour(s) of %2 in a colour space Pigmora cannot convert were skipped")
            .arg(note.count).arg(Name(input));
    case ExchangeNoteKind::FileNameNotInCp950:
        return QStringLiteral("%1 character(s) of the output's name that code page 950 cannot hold were written as "
                              "\"?\" in its header").arg(note.count);
    case ExchangeNoteKind::NamesNotInCp950:
        return QStringLiteral("%1 character(s) of names that code page 950 cannot hold were left out").arg(note.count);
    }
    return {};
}

QString RefusalText(ImportRefusal refusal, const PaletteFormat& format)
{
    switch (refusal) {
    case ImportRefusal::NotThisFormat: return QStringLiteral("it is not in the %1 format").arg(Name(format));
    case ImportRefusal::CutShort: return QStringLiteral("the %1 file is cut short").arg(Name(format));
    case ImportRefusal::Damaged: return QStringLiteral("the %1 file is damaged").arg(Name(format));
    }
    return {};
}

int Run(const QStringList& args, QTextStream&, QTextStream& err)
{
    const auto fail = [&err](const QString& message) {
        err << "pigmora convert: " << message << '\n';
        return 1;
    };
    if (args.size() != 2) {
        fail(QStringLiteral("expected INPUT OUTPUT; see pigmora convert --help"));
        return 2;
    }
    const fs::path input = args[0].toStdString();
    const fs::path output = args[1].toStdString();
    const PaletteFormat* from = PaletteFormatOfPath(input);
    if (from == nullptr || from->read == nullptr)
        return fail(QStringLiteral("cannot read \"%1\": unknown input extension (reads %2)").arg(args[0], FormatList(true)));
    const PaletteFormat* to = PaletteFormatOfPath(output);
    if (to == nullptr)
        return fail(QStringLiteral("cannot write \"%1\": unknown output extension (writes %2)").arg(args[1], FormatList(false)));

    std::string bytes, error;
    if (!ReadFileBytes(input, bytes, &error))
        return fail(QStringLiteral("cannot read \"%1\": %2").arg(args[0], QString::fromStdString(error)));
    ImportedItems imported;
    if (!from->read(bytes, imported)) {
        return fail(QStringLiteral("cannot read \"%1\": %2")
                        .arg(args[0], RefusalText(imported.refusal.value_or(ImportRefusal::NotThisFormat), *from)));
    }

    ExchangeNotes notes = std::move(imported.notes);
    ExportSource source;
    source.items = std::move(imported.items);
    source.setName = Utf8ToCp950(input.stem().string()).bytes;
    source.fileName = FileNameForHeader(*to, output, notes);
    source.date = Utf8ToCp950(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()).bytes;
    const std::string written = ExportPalette(*to, source, notes);
    if (!WriteFileSafely(output, written, &error))
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(args[1], QString::fromStdString(error)));
    for (const ExchangeNote& note : notes)
        err << "pigmora convert: warning: " << NoteText(note, *from, *to) << '\n';
    return 0;
}

}  // namespace

Subcommand ConvertCommand()
{
    return {QStringLiteral("convert"), QStringLiteral("INPUT OUTPUT"),
            QStringLiteral("Converts a palette file into another format, both chosen by extension."), Details, Run};
}

}  // namespace pigmora::cli
