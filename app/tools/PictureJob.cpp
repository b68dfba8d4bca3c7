#include "app/tools/PictureJob.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "core/text/SafeFile.h"

namespace pigmora {

namespace {

QString KindOfFile(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

}  // namespace

QByteArray OwnOutputFormat(const QString& output)
{
    const QByteArray suffix = QFileInfo(output).suffix().toLower().toLatin1();
    return suffix == "bmp" || suffix == "png" ? suffix : QByteArray();
}

PictureJobResult CheckPictureJob(const QString& source, const QString& output, const QByteArray& format)
{
    struct stat sourceInfo {};
    if (::stat(QFile::encodeName(source).constData(), &sourceInfo) != 0)
        return {PictureJobStatus::MissingSource, source};
    if (!S_ISREG(sourceInfo.st_mode)) return {PictureJobStatus::SourceNotAFile, KindOfFile(sourceInfo.st_mode)};
    if (format.isEmpty()) return {PictureJobStatus::UnknownFormat, QFileInfo(output).suffix()};
    struct stat outputInfo {};
    if (::stat(QFile::encodeName(output).constData(), &outputInfo) == 0 && outputInfo.st_dev == sourceInfo.st_dev &&
        outputInfo.st_ino == sourceInfo.st_ino)
        return {PictureJobStatus::SameFile, output};
    return {};
}

bool Cancelled(const ConversionControl& control)
{
    return control.cancel != nullptr && control.cancel->load();
}

PictureJobResult TooLarge(std::int64_t width, std::int64_t height)
{
    return {PictureJobStatus::TooLarge, QStringLiteral("%1 x %2 pixels").arg(width).arg(height)};
}

PictureJobResult CommitPictureOutput(SafeFileWriter& writer, const ConversionControl& control)
{
    if (control.atCommit) control.atCommit(CommitPoint::BeforeRename);
    if (Cancelled(control)) return {PictureJobStatus::Cancelled, {}};  // the writer drops its temporary file
    std::string error;
    if (!writer.Commit(&error)) return {PictureJobStatus::CannotSave, QString::fromStdString(error)};
    if (control.atCommit) control.atCommit(CommitPoint::AfterRename);
    return {};
}

void PiecesInOrder::Put(std::string_view piece)
{
    writer.WriteAt(offset, piece);  // a failure is reported by the commit
    offset += piece.size();
    constexpr std::uint64_t kFlushStep = std::uint64_t{1} << 20;
    if (offset - flushed >= kFlushStep) {
        writer.StartFlushing(flushed, offset - flushed);
        flushed = offset;
    }
}

}  // namespace pigmora
