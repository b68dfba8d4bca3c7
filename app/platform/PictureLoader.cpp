/*
 * Reads a picture file as bytes through the core file reader and rejects truncated data. It then
 * decodes from an in-memory buffer with QImageReader, checking the declared size against Qt's
 * allocation limit before decoding. Each failure fills reason with a translated text and returns
 * false, leaving picture untouched. RaisePictureAllocationLimit sets the limit that this size
 * check reads.
 */
#include "app/platform/PictureLoader.h"

#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>
#include <climits>
#include <string>

#include "core/capture/PictureCheck.h"
#include "core/text/SafeFile.h"

namespace pigmora::platform {

void RaisePictureAllocationLimit()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return;
    // Example: 4,194,304 pages of 4096 bytes (16 GiB) give 16 GiB / 4 / 1 MiB = 4096 megabytes.
    // Multiplying as long long keeps the product from overflowing long.
    const long long quarterMegabytes = static_cast<long long>(pages) * pageSize / 4 / (1024 * 1024);
    // Clamped because the allocation limit is an int count of megabytes.
    const int limit = static_cast<int>(std::min<long long>(quarterMegabytes, INT_MAX));
    // Only ever raises the limit; a larger one already set is kept.
    if (limit > QImageReader::allocationLimit())
        QImageReader::setAllocationLimit(limit);
}

namespace {

QString ReaderProblem(QImageReader::ImageReaderError error)
{
    // QT_TRANSLATE_NOOP only marks the texts for the catalogue. The translate call at the end
    // looks up whichever one was chosen, and unlisted errors keep the general text.
    const char* problem = QT_TRANSLATE_NOOP("PictureLoader", "無法讀取圖檔");
    switch (error) {
    case QImageReader::UnsupportedFormatError: problem = QT_TRANSLATE_NOOP("PictureLoader", "不支援這種圖檔格式"); break;
    case QImageReader::InvalidDataError: problem = QT_TRANSLATE_NOOP("PictureLoader", "圖檔資料有誤或已損壞"); break;
    case QImageReader::FileNotFoundError: problem = QT_TRANSLATE_NOOP("PictureLoader", "找不到檔案"); break;
    case QImageReader::DeviceError: problem = QT_TRANSLATE_NOOP("PictureLoader", "無法讀取檔案"); break;
    default: break;
    }
    return QCoreApplication::translate("PictureLoader", problem);
}

}  // namespace

bool LoadPictureFile(const QString& path, QImage& picture, QString& reason)
{
    std::string bytes;
    std::string error;
    ReadProblem problem = ReadProblem::None;
    // ReadProblem::Failed carries the system's own message; every other problem gets the fixed
    // text for its kind.
    if (!ReadFileBytes(path.toStdString(), bytes, &error, &problem)) {
        // The message names the path already.
        reason = QString::fromStdString(problem == ReadProblem::Failed ? error : ReadProblemText(problem));
        return false;
    }
    // Checked on the raw bytes, before any decoder runs.
    if (IsTruncatedPicture(bytes)) {
        reason = QCoreApplication::translate("PictureLoader", "圖檔不完整（檔案被截斷）或已損壞");
        return false;
    }
    QByteArray data = QByteArray::fromStdString(bytes);
    // Frees the string copy so only the QByteArray holds the file's bytes.
    bytes.clear();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // size() reads only the header. It is invalid when the format does not declare a size, and the
    // check below is then skipped, leaving the limit to Qt during read.
    const QSize size = reader.size();
    // The limit is in megabytes; qint64 keeps the byte count from overflowing int.
    const qint64 limitBytes = static_cast<qint64>(QImageReader::allocationLimit()) * 1024 * 1024;
    // Four bytes per pixel. For example, 8000 x 6000 x 4 = 192,000,000 bytes, which is above a 128
    // MB limit of 134,217,728 bytes.
    if (size.isValid() && limitBytes > 0 && qint64(size.width()) * size.height() * 4 > limitBytes) {
        reason = QCoreApplication::translate("PictureLoader", "圖片太大（%1 x %2 像素），超過這部電腦能開啟的大小")
                     .arg(size.width())
                     .arg(size.height());
        return false;
    }
    QImage read = reader.read();
    if (read.isNull()) {
        reason = ReaderProblem(reader.error());
        return false;
    }
    // picture is assigned only here, on success.
    picture = std::move(read);
    return true;
}

}  // namespace pigmora::platform
