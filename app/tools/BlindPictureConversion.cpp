#include "app/tools/BlindPictureConversion.h"

#include <sys/mman.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "app/tools/BandedPictureConversion.h"
#include "app/tools/JpegPictureConversion.h"
#include "app/tools/JpegRowReader.h"
#include "app/tools/PngBandWriter.h"
#include "app/tools/PngRowReader.h"
#include "core/capture/PictureCheck.h"
#include "core/text/SafeFile.h"
#include "core/tools/BmpEncoding.h"

namespace pigmora {

namespace {

bool FitsInMemory(qint64 width, qint64 height)
{
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 <= kPictureMemoryLimit;
}

// A picture's pixels where the system may use huge pages: one page fault for 2 MB
// instead of 512, and the faults were a third of a large PNG's conversion time.
QImage PictureMemory(int width, int height, QImage::Format format)
{
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (bytes < kHugePage) return QImage(width, height, format);
    const std::size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, size);
    if (memory == nullptr) return {};
    ::madvise(memory, size, MADV_HUGEPAGE);  // a hint: without it the pixels are as good
    return QImage(static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(width) * 4, format,
                  [](void* pixels) { std::free(pixels); }, memory);
}

// A writer that follows the reading band by band: told where the pixels are once
// they are allocated, then how many rows from the top are final.
struct RowFollower {
    std::function<void(const QImage& pixels, bool alpha)> start;
    std::atomic<int>* rowsReady = nullptr;
};

// A JPEG as a whole picture for the outputs that are not written in bands, by the
// same reader, so every output takes and refuses the same JPEG files.
std::optional<PictureJobResult> ReadJpegPicture(const QString& source, QImage& image, const ConversionControl& control)
{
    JpegRowReader reader;
    std::optional<PictureJobResult> outcome;
    if (!OpenJpegSource(reader, QFile::encodeName(source).toStdString(), JpegRowReader::Pixels::Bgrx, outcome))
        return outcome;
    QImage rows;
    if (FitsInMemory(reader.Width(), reader.Height()))
        rows = QImage(reader.Width(), reader.Height(), QImage::Format_RGB32);
    if (rows.isNull()) return TooLarge(reader.Width(), reader.Height());
    ProgressShare progress(control.progress, 0, 100);
    for (int first = 0; first < rows.height(); first += kBandRows) {
        if (Cancelled(control)) return PictureJobResult{PictureJobStatus::Cancelled, {}};
        unsigned char* band[kBandRows];
        const int count = std::min(kBandRows, rows.height() - first);
        for (int row = 0; row < count; ++row) band[row] = rows.scanLine(first + row);
        if (const JpegRowReader::Status status = reader.ReadRows(band, count); status != JpegRowReader::Status::Ready)
            return JpegFailure(reader, status);
        progress.Report(static_cast<std::uint64_t>(first + count), static_cast<std::uint64_t>(rows.height()));
    }
    image = std::move(rows);
    return PictureJobResult{};
}

std::optional<PictureJobResult> ReadPngPicture(const QString& source, QImage& image, const ConversionControl& control,
                                               const RowFollower* follower)
{
    PngRowReader reader;
    reader.SetMemoryLimit(kPictureMemoryLimit);
    const auto failure = [&reader](PngRowReader::Status status) { return PngFailure(reader, status); };
    const PngRowReader::Status opened = reader.Open(QFile::encodeName(source).toStdString());
    if (opened == PngRowReader::Status::NotPng) return std::nullopt;
    if (opened != PngRowReader::Status::Ready) return failure(opened);
    QImage rows = PictureMemory(reader.Width(), reader.Height(), QImage::Format_ARGB32);
    if (rows.isNull()) return TooLarge(reader.Width(), reader.Height());
    // A band at a time, pass after pass for an interlaced picture; the bar follows the
    // pixels decoded, which the passes share out unevenly.
    std::vector<unsigned char*> lines(static_cast<std::size_t>(kBandRows));
    const auto pixels = static_cast<std::uint64_t>(rows.width()) * static_cast<std::uint64_t>(rows.height());
    ProgressShare progress(control.progress, 0, 100);
    if (follower != nullptr) follower->start(rows, reader.HasAlpha());
    for (int pass = 0; pass < reader.Passes(); ++pass) {
        for (int first = 0; first < rows.height(); first += kBandRows) {
            if (Cancelled(control)) return PictureJobResult{PictureJobStatus::Cancelled, {}};
            const int count = std::min(kBandRows, rows.height() - first);
            for (int row = 0; row < count; ++row) lines[static_cast<std::size_t>(row)] = rows.scanLine(first + row);
            if (const PngRowReader::Status status = reader.ReadRows(lines.data(), count);
                status != PngRowReader::Status::Ready)
                return failure(status);
            progress.Report(reader.PixelsRead(), pixels);
            if (follower != nullptr && pass == reader.Passes() - 1) {
                follower->rowsReady->store(first + count, std::memory_order_release);
                follower->rowsReady->notify_all();
            }
        }
    }
    if (!reader.HasAlpha()) rows.reinterpretAsFormat(QImage::Format_RGB32);
    image = std::move(rows);
    return PictureJobResult{};
}

// Every other format, through Qt's plugins, after a look at the bytes: decoders fill
// a cut BMP with black and call it a picture.
PictureJobResult ReadPictureWithQt(const QString& source, QImage& image)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return {PictureJobStatus::Unreadable, file.errorString().toStdString()};
    if (file.size() == 0) return {PictureJobStatus::Unreadable, "the file is empty"};
    // Mapped, not read: only the pages the check and the decoder touch come in.
    const uchar* mapped = file.map(0, file.size());
    if (mapped == nullptr) return {PictureJobStatus::Unreadable, file.errorString().toStdString()};
    const auto* bytes = reinterpret_cast<const char*>(mapped);
    if (IsTruncatedPicture(std::string_view(bytes, static_cast<std::size_t>(file.size()))))
        return {PictureJobStatus::Unreadable, "the file ends before the picture does"};
    const QByteArray data = QByteArray::fromRawData(bytes, static_cast<qsizetype>(file.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Qt refuses pictures over 256 MB by default; our own limit stands instead.
    QImageReader::setAllocationLimit(0);
    const QSize size = reader.size();
    if (size.isValid()) {
        if (!FitsInMemory(size.width(), size.height())) return TooLarge(size.width(), size.height());
        // Try the allocation first, so that a picture too large for the memory is told apart
        // from a broken file; the reader can then decode straight into it.
        image = QImage(size, QImage::Format_RGB32);
        if (image.isNull()) return TooLarge(size.width(), size.height());
    }
    if (!reader.read(&image)) return {PictureJobStatus::Unreadable, reader.errorString().toStdString()};
    return {};
}

// Reads the picture as 32-bit pixels 0xAARRGGBB, one row after another with no gap.
PictureJobResult ReadPicture(const QString& source, bool keepAlpha, QImage& image, const ConversionControl& control,
                             const RowFollower* follower = nullptr)
{
    std::optional<PictureJobResult> read = ReadJpegPicture(source, image, control);
    if (!read) read = ReadPngPicture(source, image, control, follower);
    if (!read) read = ReadPictureWithQt(source, image);
    if (read->status != PictureJobStatus::Done) return *read;
    const QImage::Format format = keepAlpha && image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (image.format() != format) {
        image.convertTo(format);
        if (image.isNull()) return {PictureJobStatus::TooLarge, "no memory to convert the pixels"};
    }
    return {};
}

// PNG output of a source that is not read in a ring: the bands are converted and
// deflated on every core while the picture is still being read (an interlaced PNG
// tells the writer each band its last pass finished), and go to the file as they
// come, with no copy of the whole file.
PictureJobResult ConvertToPng(const QString& source, const QString& output, int type, const ConversionControl& control)
{
    SafeFileWriter writer;
    std::string error;
    if (!writer.Open(QFile::encodeName(output).toStdString(), &error)) return {PictureJobStatus::CannotSave, error};
    const BlindPixelConverter converter(type);
    std::atomic<int> rowsReady{0};
    const uchar* encoding = nullptr;  // the pixels the encoder works on
    bool encoded = false;
    PiecesInOrder pieces{writer};
    std::function<void()> encode;
    std::thread encoder;
    const auto start = [&](const QImage& pixels, bool alpha) {
        encoding = pixels.constBits();
        PngBandOptions options;
        options.alpha = alpha;
        options.threads = control.threads;
        options.rowsReady = &rowsReady;
        options.transform = [&converter](std::uint32_t* row, std::size_t count) { converter.Convert(row, count); };
        encode = [&, words = reinterpret_cast<const std::uint32_t*>(encoding), width = pixels.width(),
                  height = pixels.height(), options] {
            encoded = WritePngInBands(words, width, height, options,
                                      [&pieces](std::string_view piece) { pieces.Put(piece); });
        };
        try {
            encoder = std::thread(encode);
        } catch (const std::system_error&) {
            // no thread to spare: the encoding runs once the picture is read
        }
    };
    // Tells the encoder how many rows are final (-1: none, stop) and waits for it.
    const auto finish = [&](int rows) {
        rowsReady.store(rows, std::memory_order_release);
        rowsReady.notify_all();
        if (encoder.joinable())
            encoder.join();
        else if (rows >= 0 && encode)
            encode();
    };

    QImage image;
    ProgressShare readShare(control.progress, 0, kReadPercent);
    ConversionControl reading = control;
    reading.progress = readShare.AsCallback();
    const RowFollower follower{start, &rowsReady};
    PictureJobResult read;
    try {
        read = ReadPicture(source, true, image, reading, &follower);
    } catch (...) {
        finish(-1);
        throw;
    }
    if (read.status != PictureJobStatus::Done || Cancelled(control)) {
        finish(-1);
        if (read.status != PictureJobStatus::Done) return read;
        return {PictureJobStatus::Cancelled, {}};
    }
    if (encoding != nullptr && encoding != image.constBits()) {
        // The reader's pixels were replaced after all: encode those that stand.
        finish(-1);
        encode = nullptr;
        rowsReady.store(0);
    }
    if (encoding == nullptr || !encode) start(image, image.format() == QImage::Format_ARGB32);  // read whole
    finish(image.height());
    ProgressShare(control.progress, kReadPercent, 100).Report(1, 1);
    if (!encoded) return {PictureJobStatus::TooLarge, "no memory for the output file"};
    image = QImage();
    if (Cancelled(control)) return {PictureJobStatus::Cancelled, {}};
    return CommitPictureOutput(writer, control);
}

}  // namespace

QByteArray OutputPictureFormat(const QString& output)
{
    // Written by our own code: asking Qt would load every image plugin and the
    // libraries behind them, a good part of a large PNG's conversion time.
    if (const std::string own = OwnOutputFormat(QFile::encodeName(output).toStdString()); !own.empty())
        return QByteArray::fromStdString(own);
    const QByteArray suffix = QFileInfo(output).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix)) return {};
    return suffix;
}

PictureJobResult CheckPictureJob(const QString& source, const QString& output)
{
    return CheckPictureJob(QFile::encodeName(source).toStdString(), QFile::encodeName(output).toStdString(),
                           OutputPictureFormat(output).toStdString());
}

PictureJobResult ConvertPictureFile(const QString& source, const QString& output, int type,
                                    const ConversionControl& control)
{
    const std::string sourceFile = QFile::encodeName(source).toStdString();
    const std::string outputFile = QFile::encodeName(output).toStdString();
    const QByteArray format = OutputPictureFormat(output);
    if (PictureJobResult start = StartPictureJob(sourceFile, outputFile, format.toStdString());
        start.status != PictureJobStatus::Done)
        return start;
    if (std::optional<PictureJobResult> done =
            ConvertStartedJobInBands(sourceFile, outputFile, format.toStdString(), type, control))
        return *done;
    const bool bmp = format == "bmp";
    if (format == "png") return ConvertToPng(source, output, type, control);

    QImage image;
    const bool keepAlpha = !bmp && format != "jpg" && format != "jpeg";
    // The reading is the first half of the bar, the conversion the second.
    ProgressShare readShare(control.progress, 0, kReadPercent);
    ConversionControl reading = control;
    reading.progress = readShare.AsCallback();
    if (PictureJobResult read = ReadPicture(source, keepAlpha, image, reading); read.status != PictureJobStatus::Done)
        return read;
    if (Cancelled(control)) return {PictureJobStatus::Cancelled, {}};

    // 32-bit rows are never padded, so the picture is one run of pixels.
    auto* pixels = reinterpret_cast<std::uint32_t*>(image.bits());
    const auto count = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    ProgressShare convertShare(control.progress, kReadPercent, 100);
    ConversionControl converting = control;
    converting.progress = convertShare.AsCallback();
    if (ConvertPixelsForBlindness(pixels, count, type, converting) == ConversionOutcome::Cancelled)
        return {PictureJobStatus::Cancelled, {}};

    std::string bytes;
    try {
        if (bmp) {
            bytes = EncodeBmp24(pixels, image.width(), image.height());
            if (bytes.empty()) return {PictureJobStatus::CannotSave, "too large for a BMP file"};
        } else {
            QByteArray encoded;
            QBuffer buffer(&encoded);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, format);
            if (!writer.write(image)) return {PictureJobStatus::CannotSave, writer.errorString().toStdString()};
            bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        }
    } catch (const std::bad_alloc&) {
        return {PictureJobStatus::TooLarge, "no memory for the output file"};
    }
    image = QImage();  // give the pixels back before the write
    if (Cancelled(control)) return {PictureJobStatus::Cancelled, {}};

    SafeFileWriter writer;
    std::string error;
    if (!writer.Open(QFile::encodeName(output).toStdString(), &error)) return {PictureJobStatus::CannotSave, error};
    writer.WriteAt(0, bytes);  // a failure here is reported by the commit
    return CommitPictureOutput(writer, control);
}

}  // namespace pigmora
