/*
 * Implements `pigmora code`. Run turns the first argument into one notation or the word "all",
 * then parses each further argument as a colour and writes it in that notation. With "all" it
 * writes the colour in every notation, one block per colour. NameOf and NameList turn ranges of
 * notation values into comma-separated names for the help text and for error messages. Notations
 * below kClassicNotationCount are the classic ones and the rest are the CSS Color 4 ones.
 */
#include "app/cli/CodeCommand.h"

#include <optional>

#include "core/color/ColorCodes.h"

namespace pigmora::cli {

namespace {

QString NameOf(CodeNotation notation)
{
    const std::string_view name = NotationName(notation);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The range is half-open, so names run from `from` up to, but not including, `to`.
QString NameList(int from, int to)
{
    QStringList names;
    for (int n = from; n < to; ++n)
        names << NameOf(static_cast<CodeNotation>(n));
    return names.join(QStringLiteral(", "));
}

QString FormatList() { return NameList(0, kNotationCount); }

QString Details()
{
    return QStringLiteral("      FORMAT is a classic notation (%1),\n"
                          "      a CSS Color 4 one (%2),\n"
                          "      or all (every notation as \"name: text\", a blank line between colours).\n"
                          "      COLOR is anything the paste command takes: #123456, \"rgb(18 52 86)\",\n"
                          "      \"oklch(62.8% 0.2577 29.23)\", a CSS colour name, &H563412 ...\n")
        .arg(NameList(0, kClassicNotationCount), NameList(kClassicNotationCount, kNotationCount));
}

int Run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // At least one format and one colour are needed. Anything less is a command-line error with
    // status 2.
    if (args.size() < 2) {
        err << "pigmora code: expected FORMAT COLOR...; see pigmora code --help\n";
        return 2;
    }
    // "all" matches in any case and is tested separately, because it is not a notation
    // NotationNamed knows.
    const bool all = args[0].compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
    const std::optional<CodeNotation> notation = NotationNamed(args[0].toStdString());
    if (!all && !notation) {
        err << "pigmora code: unknown format \"" << args[0] << "\"; use one of " << FormatList() << ", or all\n";
        return 1;
    }
    int status = 0;
    bool firstBlock = true;
    // A colour that fails to parse gets an error line and sets status 1, but the remaining colours
    // are still written. For example, FORMAT #123456 nope writes one line and returns 1.
    for (const QString& text : args.mid(1)) {
        RgbHsbColor color;
        if (!ParseColorCode(color, text.toStdString())) {
            err << "pigmora code: not a colour: \"" << text << "\"\n";
            status = 1;
            continue;
        }
        if (!all) {
            out << QString::fromStdString(ColorCode(color, *notation)) << '\n';
            continue;
        }
        // The blank line goes between blocks, never before the first one.
        if (!firstBlock)
            out << '\n';
        firstBlock = false;
        for (int n = 0; n < kNotationCount; ++n) {
            const auto each = static_cast<CodeNotation>(n);
            out << NameOf(each) << ": " << QString::fromStdString(ColorCode(color, each)) << '\n';
        }
    }
    return status;
}

}  // namespace

Subcommand CodeSubcommand()
{
    // No drawsText hook is given, so this job runs under a plain QCoreApplication.
    return {QStringLiteral("code"), QStringLiteral("FORMAT COLOR..."),
            QStringLiteral("Writes each colour in a copy notation, one a line."), &Details, &Run};
}

}  // namespace pigmora::cli
