/*
 * Lists and reads the picture files the open dialog offers. The dialog filter is built from the
 * formats the running Qt can read, plus EMF and WMF, which are always offered because they go
 * through the metafile reader. Reading picks the route by file extension. Metafiles are read
 * whole, size-checked, parsed and painted. Every other file goes through QImageReader.
 */
#include "app/capture/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <utility>

#include "app/capture/MetafilePainter.h"

namespace pigmora {

namespace {

// Clip art is small; a larger file is not a metafile worth reading into memory.
constexpr qint64 kMaxMetafileBytes = 64 * 1024 * 1024;

bool IsMetafile(const QString& path)
{
    // The text after the last dot, lowercased: "clip.EMF" counts, while "clip.emf.png" does not.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("emf") || suffix == QLatin1String("wmf");
}

QImage ReadMetafile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    // Checked before readAll, so an oversized file is refused without loading it.
    if (file.size() > kMaxMetafileBytes) {
        *error = QStringLiteral("圖檔太大");
        return {};
    }
    const QByteArray bytes = file.readAll();
    const metafile::Result result =
        metafile::ParseMetafile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!result.ok()) {
        *error = MetafileErrorText(result.error);
        return {};
    }
    return PaintMetafile(result.picture);
}

}  // namespace

QString PictureFileFilter()
{
    static const std::pair<const char*, const char*> kKinds[] = {
        {"jpeg", "*.jpg *.jpeg"}, {"bmp", "*.bmp"}, {"png", "*.png"},
        {"gif", "*.gif"},         {"tiff", "*.tif *.tiff"}, {"webp", "*.webp"},
    };
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    // A kind is offered only when its Qt format name is readable here. Without a webp plugin, for
    // example, "*.webp" is left out.
    for (const auto& [format, suffixes] : kKinds) {
        if (readable.contains(QByteArray(format)))
            patterns << QString::fromLatin1(suffixes);
    }
    patterns << QStringLiteral("*.emf *.wmf");
    return QStringLiteral("圖檔 (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QImage ReadPictureFile(const QString& path, QString* error)
{
    // error must point to a string, since every failed read writes the reason into it.
    if (IsMetafile(path))
        return ReadMetafile(path, error);
    QImageReader reader(path);
    // Applies the orientation stored in the picture's metadata, so a rotated photo comes out
    // upright.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        *error = reader.errorString();
    return picture;
}

}  // namespace pigmora
