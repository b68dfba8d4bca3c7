/*
 * Holds the helpers that `convert` and `palette` share. PaletteExtensions and PaletteFormatName
 * turn format entries into text for the help and for messages. WritePaletteFile fills an
 * ExportSource with the items, the set name, the file name for the header and today's date,
 * renders it with ExportPalette and writes the result through WriteFileSafely. PaletteNoteText
 * turns each note collected along the way into one English line.
 */
#include "app/cli/PaletteOutput.h"

#include <QDate>
#include <QLocale>

#include "core/text/Cp950.h"
#include "core/text/SafeFile.h"

namespace pigmora::cli {

// With readable set, only formats that have a read function are listed. Formats are listed in the
// order PaletteFormats() gives them.
QString PaletteExtensions(bool readable)
{
    QStringList names;
    for (const PaletteFormat& format : PaletteFormats())
        if (!readable || format.read != nullptr)
            names << QString::fromLatin1(format.extension.data(), static_cast<qsizetype>(format.extension.size()));
    return names.join(QLatin1Char(' '));
}

QString PaletteFormatName(const PaletteFormat& format)
{
    return QString::fromLatin1(format.name.data(), static_cast<qsizetype>(format.name.size()));
}

bool WritePaletteFile(const PaletteFormat& format, const std::filesystem::path& output,
                      std::vector<std::string> items, std::string setName, ExchangeNotes& notes, QString* error)
{
    ExportSource source;
    source.items = std::move(items);
    source.setName = std::move(setName);
    // FileNameForHeader gets the notes too, so characters it cannot encode are reported.
    source.fileName = FileNameForHeader(format, output, notes);
    // The date uses the default locale's short format, converted to code page 950.
    source.date = Utf8ToCp950(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()).bytes;
    const std::string written = ExportPalette(format, source, notes);
    std::string reason;
    // *error is written only on failure, so the caller needs a non-null pointer only for that
    // case.
    if (WriteFileSafely(output, written, &reason))
        return true;
    *error = QString::fromStdString(reason);
    return false;
}

QString PaletteNoteText(const ExchangeNote& note, const QString& input, const PaletteFormat& output)
{
    switch (note.kind) {
    case ExchangeNoteKind::CaptionsDropped:
        // The first arg fills %1 with the format name and the second fills %2 with the count.
        return QStringLiteral("%1 does not keep %2 caption(s) of the palette; left out").arg(PaletteFormatName(output)).arg(note.count);
    case ExchangeNoteKind::SeparatorsDropped:
        return QStringLiteral("%1 does not keep %2 separator line(s) of the palette; left out")
            .arg(PaletteFormatName(output)).arg(note.count);
    case ExchangeNoteKind::ActBeyond256:
        return QStringLiteral("%1 colours are more than a standard ACT table holds (256); "
                              "written as a plain table that only some programs read").arg(note.count);
    case ExchangeNoteKind::AcoBeyond65535:
        return QStringLiteral("ACO holds at most 65535 colours; the last %1 were left out").arg(note.count);
    case ExchangeNoteKind::UnsupportedSpace:
        // input is empty when called from the palette command, so the format name is then left
        // blank.
        return QStringLiteral("%1 colour(s) of %2 in a colour space Pigmora cannot convert were skipped")
            .arg(note.count).arg(input);
    case ExchangeNoteKind::FileNameNotInCp950:
        return QStringLiteral("%1 character(s) of the output's name that code page 950 cannot hold were written as "
                              "\"?\" in its header").arg(note.count);
    case ExchangeNoteKind::NamesNotInCp950:
        return QStringLiteral("%1 character(s) of names that code page 950 cannot hold were left out").arg(note.count);
    }
    // This is reached only for a note kind that is not listed above.
    return {};
}

}  // namespace pigmora::cli
