/*
 * Serves the image picker's open dialog, drop handling and reading. The readable kinds come from
 * one pattern list, which is used both for the dialog filter and for checking a dropped file's
 * name. Metafiles are read as bytes, parsed and painted, and a shared cancel flag can stop them
 * part way. Other pictures are handed whole to the platform loader.
 */
#include "app/capture/PictureOrMetafile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <utility>

#include "app/capture/MetafilePainter.h"
#include "app/platform/PictureLoader.h"
#include "core/text/SafeFile.h"

namespace pigmora {

namespace {

// Clip art is small; a larger file is not a metafile worth reading into memory.
constexpr qint64 kMaxMetafileBytes = 64 * 1024 * 1024;

bool IsMetafile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("emf") || suffix == QLatin1String("wmf");
}

QImage ReadMetafile(const QString& path, QString* error, const std::atomic<bool>* cancel, QString* warning)
{
    std::string bytes;
    std::string why;
    ReadProblem problem = ReadProblem::None;
    // A plain I/O failure reports the system's own reason from why. The other problems are turned
    // into text by ReadProblemText.
    if (!ReadFileBytes(path.toStdString(), bytes, &why, &problem)) {
        *error = QString::fromStdString(problem == ReadProblem::Failed ? why : ReadProblemText(problem));
        return {};
    }
    // This limit is applied after the bytes are read, so an oversized file is still loaded once
    // before being refused.
    if (static_cast<qint64>(bytes.size()) > kMaxMetafileBytes) {
        *error = QCoreApplication::translate("PictureOrMetafile", "圖檔太大");
        return {};
    }
    const metafile::Result result = metafile::ParseMetafile(bytes, cancel);
    if (!result.ok()) {
        *error = MetafileErrorText(result.error);
        return {};
    }
    QImage picture = PaintMetafile(result.picture, cancel);
    // Parsing has already succeeded here, so a null picture can only come from the cancel flag
    // stopping the painting.
    if (picture.isNull())
        *error = MetafileErrorText(metafile::Error::Cancelled);
    else if (warning)
        *warning = MetafileSkippedText(result.skipped);
    return picture;
}

}  // namespace

namespace {

// "*.jpg *.jpeg", "*.bmp", ...: the patterns of every kind that can be read here.
QStringList PicturePatterns()
{
    static const std::pair<const char*, const char*> kKinds[] = {
        {"jpeg", "*.jpg *.jpeg"}, {"bmp", "*.bmp"}, {"png", "*.png"},
        {"gif", "*.gif"},         {"tiff", "*.tif *.tiff"}, {"webp", "*.webp"},
    };
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const auto& [format, suffixes] : kKinds) {
        if (readable.contains(QByteArray(format)))
            patterns << QString::fromLatin1(suffixes);
    }
    patterns << QStringLiteral("*.emf *.wmf");
    return patterns;
}

}  // namespace

QString PictureOrMetafileFilter()
{
    return QCoreApplication::translate("PictureOrMetafile", "圖檔 (%1)")
        .arg(PicturePatterns().join(QLatin1Char(' ')));
}

bool IsPictureOrMetafileName(const QString& path)
{
    const QString suffix = QStringLiteral("*.") + QFileInfo(path).suffix().toLower();
    // Join and split break entries such as "*.jpg *.jpeg" into single patterns. "Photo.JPEG"
    // becomes "*.jpeg", which is found; a name with no dot becomes "*.", which never matches.
    return PicturePatterns().join(QLatin1Char(' ')).split(QLatin1Char(' ')).contains(suffix);
}

QString DroppedPictureFile(const QMimeData* mime)
{
    // Only a drop of exactly one local file qualifies. Several files or a remote URL give an empty
    // result.
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return {};
    const QString path = mime->urls().first().toLocalFile();
    return IsPictureOrMetafileName(path) ? path : QString();
}

QImage ReadPictureOrMetafile(const QString& path, QString* error, const std::atomic<bool>* cancel, QString* warning)
{
    if (IsMetafile(path))
        return ReadMetafile(path, error, cancel, warning);
    // Regular files only, damaged and oversized pictures refused with the reason.
    QImage picture;
    // cancel and warning play no part here: the loader fills picture and *error itself.
    platform::LoadPictureFile(path, picture, *error);
    return picture;
}

}  // namespace pigmora
