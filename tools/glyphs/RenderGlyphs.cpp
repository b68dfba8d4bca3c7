// Renders the interface's SVG glyphs at the sizes they are shown and writes them as a
// C++ source of premultiplied 32-bit pixels (app/resources/RenderedGlyphs.h), so that
// the program draws its buttons, cursor and window icon without an SVG renderer or any
// of Qt's image plugins at start-up.
//
//   render_glyphs OUTPUT.cpp SVG_FOLDER PATH.svg:SIZE[,SIZE...] ...
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: render_glyphs OUTPUT.cpp SVG_FOLDER PATH.svg:SIZE[,SIZE...] ...\n");
        return 2;
    }
    const QDir sources(arguments[2]);
    QString pixels, table;
    int count = 0;
    for (const QString& argument : arguments.mid(3)) {
        const QString path = argument.section(QLatin1Char(':'), 0, 0);
        for (const QString& size : argument.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
            QImageReader reader(sources.filePath(path));
            reader.setScaledSize(QSize(size.toInt(), size.toInt()));
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (image.isNull()) {
                std::fprintf(stderr, "render_glyphs: cannot render %s at %s: %s\n", qPrintable(path),
                             qPrintable(size), qPrintable(reader.errorString()));
                return 1;
            }
            pixels += QStringLiteral("alignas(4) const unsigned char kGlyph%1[] = {").arg(count);
            const auto* bytes = image.constBits();
            for (qsizetype i = 0; i < image.sizeInBytes(); ++i)
                pixels += QString::number(bytes[i]) + (i % 32 == 31 ? QStringLiteral(",\n") : QStringLiteral(","));
            pixels += QStringLiteral("};\n");
            table += QStringLiteral("    {\"%1\", %2, kGlyph%3},\n").arg(path.chopped(4), size).arg(count);
            ++count;
        }
    }
    QFile output(arguments[1]);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QTextStream(&output) << "// Written by render_glyphs; do not edit.\n#include \"app/resources/RenderedGlyphs.h\"\n\n"
                         << "namespace pigmora::glyphs {\nnamespace {\n" << pixels << "}  // namespace\n\n"
                         << "const RenderedGlyph kRenderedGlyphs[] = {\n" << table << "    {nullptr, 0, nullptr},\n};\n\n"
                         << "}  // namespace pigmora::glyphs\n";
    return 0;
}
