/*
 * Implements `pigmora palette`. Run removes an optional --count N, checks the remaining two
 * arguments and picks the output format from the extension. It then reads the picture, raster or
 * metafile, and computes its dominant colours. Each colour is printed with its share of the
 * picture and all of them are written as a palette. ReadsMetafile is the drawsText hook, so a
 * metafile job runs under a GUI application on the offscreen platform.
 */
#include "app/cli/PaletteCommand.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "app/capture/PictureOrMetafile.h"
#include "app/cli/PaletteOutput.h"
#include "app/tools/PictureAnalysisTool.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/Cp950.h"

namespace pigmora::cli {

namespace {

namespace fs = std::filesystem;

QString Details()
{
    return QStringLiteral("      N is 2 to %1 (default %2). PICTURE is any picture the image picker reads;\n"
                          "      OUTPUT is written in the format its extension names: %3\n"
                          "      Each colour is also printed with its share of the picture.\n")
        .arg(kMaxDominantColors)
        .arg(kDefaultDominantColors)
        .arg(PaletteExtensions(false));
}

// Metafiles may hold text, and text needs fonts.
bool ReadsMetafile(const QStringList& args)
{
    // Every argument is checked, not only PICTURE. For example, `x.EMF out.gpl` matches because
    // case is ignored.
    return std::any_of(args.begin(), args.end(), [](const QString& arg) {
        return arg.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive) ||
               arg.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive);
    });
}

int Run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const auto usage = [&err](const QString& message) {
        err << "pigmora palette: " << message << "; see pigmora palette --help\n";
        return 2;
    };
    const auto fail = [&err](const QString& message) {
        err << "pigmora palette: " << message << '\n';
        return 1;
    };
    QStringList args = arguments;
    int count = kDefaultDominantColors;
    // Only the first --count is taken. A second one stays in args and is rejected as an unknown
    // option below.
    const int option = args.indexOf(QStringLiteral("--count"));
    if (option >= 0) {
        if (option + 1 >= args.size())
            return usage(QStringLiteral("--count needs a number"));
        bool ok = false;
        // A value that is not a number, such as "five", leaves ok false. The range test then also
        // rejects, for example, 1 or anything above kMaxDominantColors.
        count = args[option + 1].toInt(&ok);
        if (!ok || count < kMinDominantColors || count > kMaxDominantColors)
            return usage(QStringLiteral("--count must be a number from %1 to %2, not \"%3\"")
                             .arg(kMinDominantColors)
                             .arg(kMaxDominantColors)
                             .arg(args[option + 1]));
        // The option and its value are removed, so only the positional arguments remain.
        args.remove(option, 2);
    }
    // This also catches a stray --help, although RunCommandLine answers --help before Run is
    // called.
    for (const QString& arg : args)
        if (arg.startsWith(QLatin1String("--")))
            return usage(QStringLiteral("unknown option \"%1\"").arg(arg));
    if (args.size() != 2)
        return usage(QStringLiteral("expected [--count N] PICTURE OUTPUT"));

    const QString& picturePath = args[0];
    const fs::path output = args[1].toStdString();
    // The output extension is checked before the picture is read, so an unknown extension fails
    // without decoding anything.
    const PaletteFormat* format = PaletteFormatOfPath(output);
    if (format == nullptr)
        return fail(QStringLiteral("cannot write \"%1\": unknown output extension (writes %2)")
                        .arg(args[1], PaletteExtensions(false)));
    // Existence is tested on its own so a missing file gets a plain "no such file" message rather
    // than a reader's reason.
    if (!QFileInfo::exists(picturePath))
        return fail(QStringLiteral("no such file: %1").arg(picturePath));
    QString error;
    const QImage picture = ReadPictureOrMetafile(picturePath, &error);
    if (picture.isNull())
        return fail(QStringLiteral("cannot read %1 as a picture: %2").arg(picturePath, error));

    const std::vector<DominantColor> colors = DominantColorsOf(picture, count);
    // An empty result means the picture has no visible pixels.
    if (colors.empty())
        return fail(QStringLiteral("%1 has no visible pixels").arg(picturePath));
    std::vector<std::string> items;
    for (const DominantColor& color : colors) {
        items.push_back(ColorItemText(color.color));
        const Rgb c = SplitColor(color.color);
        // The hex code is in upper case and the share is a percentage with one decimal. For
        // example, a colour with share 0.4567 prints as "#1A2B3C 45.7 %".
        out << QColor(c.red, c.green, c.blue).name(QColor::HexRgb).toUpper() << ' '
            << QString::number(color.share * 100, 'f', 1) << " %\n";
    }
    ExchangeNotes notes;
    QString writeError;
    // Characters of the picture's stem that code page 950 cannot hold become '?'.
    const std::string name = Utf8ToCp950(fs::path(picturePath.toStdString()).stem().string(), '?').bytes;
    if (!WritePaletteFile(*format, output, std::move(items), name, notes, &writeError))
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(args[1], writeError));
    for (const ExchangeNote& note : notes)
        err << "pigmora palette: warning: " << PaletteNoteText(note, QString(), *format) << '\n';
    return 0;
}

}  // namespace

Subcommand PaletteCommand()
{
    return {QStringLiteral("palette"), QStringLiteral("[--count N] PICTURE OUTPUT"),
            QStringLiteral("Writes the dominant colours of PICTURE, largest share first, to the palette file OUTPUT."),
            &Details, &Run, &ReadsMetafile};
}

}  // namespace pigmora::cli
