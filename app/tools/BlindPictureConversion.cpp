#include "app/tools/BlindPictureConversion.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <new>

#include "app/tools/JpegPictureConversion.h"
#include "core/text/SafeFile.h"
#include "core/tools/BmpEncoding.h"

namespace pigmora {

namespace {

bool Cancelled(const ConversionControl& control)
{
    return control.cancel != nullptr && control.cancel->load();
}

// Reads the picture as 32-bit pixels 0xAARRGGBB, one row after another with no gap.
PictureJobResult ReadPicture(const QString& source, bool keepAlpha, QImage& image, const ConversionControl& control)
{
    if (std::optional<PictureJobResult> jpeg = ReadJpegPicture(source, image, control)) return *jpeg;
    QImageReader reader(source);
    reader.setAutoTransform(true);
    // Qt refuses pictures over 256 MB by default; here any picture the memory holds is fine.
    QImageReader::setAllocationLimit(0);
    const QSize size = reader.size();
    if (size.isValid()) {
        // Try the allocation first, so that a picture too large for the memory is told apart
        // from a broken file; the reader can then decode straight into it.
        image = QImage(size, QImage::Format_RGB32);
        if (image.isNull()) return {PictureJobStatus::TooLarge, QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height())};
    }
    if (!reader.read(&image)) return {PictureJobStatus::Unreadable, reader.errorString()};
    const QImage::Format format = keepAlpha && image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (image.format() != format) {
        image.convertTo(format);
        if (image.isNull()) return {PictureJobStatus::TooLarge, QStringLiteral("no memory to convert the pixels")};
    }
    return {};
}

}  // namespace

PictureJobResult ConvertPictureFile(const QString& source, const QString& output, int type,
                                    const ConversionControl& control)
{
    if (!QFileInfo(source).isFile()) return {PictureJobStatus::MissingSource, source};
    const bool png = output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    if (!png) {
        if (std::optional<PictureJobResult> done = ConvertJpegToBmp(source, output, type, control)) return *done;
    }

    QImage image;
    if (PictureJobResult read = ReadPicture(source, png, image, control); read.status != PictureJobStatus::Done) return read;
    if (Cancelled(control)) return {PictureJobStatus::Cancelled, {}};

    // 32-bit rows are never padded, so the picture is one run of pixels.
    auto* pixels = reinterpret_cast<std::uint32_t*>(image.bits());
    const auto count = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    if (ConvertPixelsForBlindness(pixels, count, type, control) == ConversionOutcome::Cancelled)
        return {PictureJobStatus::Cancelled, {}};

    std::string bytes;
    try {
        if (png) {
            QByteArray encoded;
            QBuffer buffer(&encoded);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            if (!writer.write(image)) return {PictureJobStatus::CannotSave, writer.errorString()};
            bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        } else {
            bytes = EncodeBmp24(pixels, image.width(), image.height());
            if (bytes.empty()) return {PictureJobStatus::CannotSave, QStringLiteral("too large for a BMP file")};
        }
    } catch (const std::bad_alloc&) {
        return {PictureJobStatus::TooLarge, QStringLiteral("no memory for the output file")};
    }
    image = QImage();  // give the pixels back before the write
    if (Cancelled(control)) return {PictureJobStatus::Cancelled, {}};

    std::string error;
    if (!WriteFileSafely(QFile::encodeName(output).toStdString(), bytes, &error))
        return {PictureJobStatus::CannotSave, QString::fromStdString(error)};
    return {};
}

}  // namespace pigmora
