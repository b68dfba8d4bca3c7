/*
 * Implements `pigmora simulate`. Run checks for three arguments, parses the deficiency type and
 * hands the rest to ConvertPictureFile. It then turns the result status into an exit code and at
 * most one error line. Argument errors return 2, job failures return 1, and Done or Cancelled
 * return 0. TypeList names the types from 1 to kAchromatomaly for the help text and for the
 * unknown-type message.
 */
#include "app/cli/SimulateCommand.h"

#include "app/tools/BlindPictureConversion.h"
#include "core/tools/BlindSimulation.h"

namespace pigmora::cli {

namespace {

QString TypeList()
{
    QStringList names;
    // Types are numbered from 1, and every number up to kAchromatomaly is listed.
    for (int type = 1; type <= kAchromatomaly; ++type) {
        const std::string_view name = BlindTypeName(type);
        names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    return names.join(QStringLiteral(", "));
}

QString Details()
{
    return QStringLiteral("      TYPE is one of %1, or its number 1 to 8.\n"
                          "      INPUT is any picture Qt reads; OUTPUT is written in the format its extension\n"
                          "      names (.bmp, .png, .jpg, .webp, .tif ...) and must not be INPUT itself.\n")
        .arg(TypeList());
}

int Run(const QStringList& args, QTextStream&, QTextStream& err)
{
    if (args.size() != 3) {
        err << "pigmora simulate: expected TYPE INPUT OUTPUT; see pigmora simulate --help\n";
        return 2;
    }
    // The type may be given as a name or as its number, as the help text says.
    const std::optional<int> type = ParseBlindType(args[0].toStdString());
    if (!type) {
        err << "pigmora simulate: unknown type \"" << args[0] << "\"; use one of " << TypeList() << ", or 1 to 8\n";
        return 2;
    }
    const QString& input = args[1];
    const QString& output = args[2];
    const PictureJobResult result = ConvertPictureFile(input, output, *type);
    // The detail is converted once because several cases below use it.
    const QString detail = QString::fromStdString(result.detail);
    switch (result.status) {
    case PictureJobStatus::Done:
    case PictureJobStatus::Cancelled:  // nothing here cancels
        return 0;
    case PictureJobStatus::MissingSource:
        err << "pigmora simulate: no such file: " << input << '\n';
        break;
    case PictureJobStatus::SourceNotAFile:
        err << "pigmora simulate: " << input << " is " << detail << ", not a picture file\n";
        break;
    case PictureJobStatus::SameFile:
        err << "pigmora simulate: " << output << " is the input file itself; choose another output\n";
        break;
    case PictureJobStatus::UnknownFormat:
        err << "pigmora simulate: cannot write pictures named \"" << output
            << "\"; end OUTPUT in .bmp, .png, .jpg, .webp or .tif\n";
        break;
    case PictureJobStatus::Unreadable:
        err << "pigmora simulate: cannot read " << input << " as a picture: " << detail << '\n';
        break;
    case PictureJobStatus::TooLarge:
        err << "pigmora simulate: " << input << " is too large for the memory (" << detail << ")\n";
        break;
    case PictureJobStatus::CannotSave:
        err << "pigmora simulate: cannot write " << output << ": " << detail << '\n';
        break;
    }
    // Every failing status breaks out of the switch after its message and ends here with 1.
    return 1;
}

}  // namespace

Subcommand SimulateSubcommand()
{
    // No drawsText hook is given, so this job runs under a plain QCoreApplication.
    return {QStringLiteral("simulate"), QStringLiteral("TYPE INPUT OUTPUT"),
            QStringLiteral("Writes the picture INPUT as seen under a colour-vision deficiency to OUTPUT."), &Details,
            &Run};
}

}  // namespace pigmora::cli
