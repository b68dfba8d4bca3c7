#include "app/tools/BlindPictureConversion.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "app/platform/PrefaultedMemory.h"
#include "app/tools/JpegPictureConversion.h"
#include "app/tools/PngBandWriter.h"
#include "app/tools/PngRowReader.h"
#include "core/capture/PictureCheck.h"
#include "core/text/SafeFile.h"
#include "core/tools/BmpEncoding.h"
#include "core/tools/WorkerThreads.h"

namespace pigmora {

namespace {

bool Cancelled(const ConversionControl& control)
{
    return control.cancel != nullptr && control.cancel->load();
}

QString KindOfFile(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

PictureJobResult TooLarge(qint64 width, qint64 height)
{
    return {PictureJobStatus::TooLarge, QStringLiteral("%1 x %2 pixels").arg(width).arg(height)};
}

bool FitsInMemory(qint64 width, qint64 height)
{
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 <= kPictureMemoryLimit;
}

// Rows per read while a cancel is looked for.
constexpr int kBandRows = 16;
// The share of the progress bar that reading the picture takes.
constexpr int kReadPercent = 50;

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

PictureJobResult PngFailure(const PngRowReader& reader, PngRowReader::Status status)
{
    return {status == PngRowReader::Status::OutOfMemory ? PictureJobStatus::TooLarge : PictureJobStatus::Unreadable,
            QString::fromStdString(reader.Message())};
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
    if (!file.open(QIODevice::ReadOnly)) return {PictureJobStatus::Unreadable, file.errorString()};
    if (file.size() == 0) return {PictureJobStatus::Unreadable, QStringLiteral("the file is empty")};
    // Mapped, not read: only the pages the check and the decoder touch come in.
    const uchar* mapped = file.map(0, file.size());
    if (mapped == nullptr) return {PictureJobStatus::Unreadable, file.errorString()};
    const auto* bytes = reinterpret_cast<const char*>(mapped);
    if (IsTruncatedPicture(std::string_view(bytes, static_cast<std::size_t>(file.size()))))
        return {PictureJobStatus::Unreadable, QStringLiteral("the file ends before the picture does")};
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
    if (!reader.read(&image)) return {PictureJobStatus::Unreadable, reader.errorString()};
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
        if (image.isNull()) return {PictureJobStatus::TooLarge, QStringLiteral("no memory to convert the pixels")};
    }
    return {};
}

// A file written piece after piece: each finished megabyte is handed to the system
// to write out at once, so the flush before the rename has little left to wait for.
struct PiecesInOrder {
    SafeFileWriter& writer;
    std::uint64_t offset = 0;
    std::uint64_t flushed = 0;

    void Put(std::string_view piece)
    {
        writer.WriteAt(offset, piece);  // a failure is reported by the commit
        offset += piece.size();
        constexpr std::uint64_t kFlushStep = std::uint64_t{1} << 20;
        if (offset - flushed >= kFlushStep) {
            writer.StartFlushing(flushed, offset - flushed);
            flushed = offset;
        }
    }
};

// A PNG in one pass to a PNG: the rows go through a ring that the reader fills again
// once the writer has filtered them, so no page of a whole picture is touched (where
// fresh pages are slow to come, as in virtual machines, they cost as much as the
// decoding). Nothing when the source is no PNG or comes in passes.
std::optional<PictureJobResult> ConvertPngThroughRing(const QString& source, SafeFileWriter& writer,
                                                      const BlindPixelConverter& converter,
                                                      const ConversionControl& control)
{
    PngRowReader reader;
    reader.SetMemoryLimit(kPictureMemoryLimit);
    const PngRowReader::Status opened = reader.Open(QFile::encodeName(source).toStdString());
    if (opened == PngRowReader::Status::NotPng || (opened == PngRowReader::Status::Ready && reader.Interlaced()))
        return std::nullopt;
    if (opened != PngRowReader::Status::Ready) return PngFailure(reader, opened);
    const int width = reader.Width();
    const int height = reader.Height();
    const unsigned threads = WorkerThreads(control.threads);
    // Room for every thread's band, and as many again for the reader to run ahead.
    const int ringRows = std::min(height, kPngBandRows * static_cast<int>(2 * threads + 2));
    const PrefaultedMemory ringMemory(static_cast<std::size_t>(width) * static_cast<std::size_t>(ringRows) * 4);
    std::uint32_t* const ring = ringMemory.words();
    if (ring == nullptr) return TooLarge(width, height);

    std::atomic<int> rowsReady{0};
    std::atomic<int> rowsReleased{0};
    PngBandOptions options;
    options.alpha = reader.HasAlpha();
    options.threads = control.threads;
    options.rowsReady = &rowsReady;
    options.ringRows = ringRows;
    options.rowsReleased = &rowsReleased;
    options.transform = [&converter](std::uint32_t* row, std::size_t count) { converter.Convert(row, count); };
    bool encoded = false;
    PiecesInOrder pieces{writer};
    std::thread encoder;
    try {
        encoder = std::thread([&] {
            encoded = WritePngInBands(ring, width, height, options,
                                      [&pieces](std::string_view piece) { pieces.Put(piece); });
        });
    } catch (const std::system_error&) {
        return std::nullopt;  // no thread to spare: the whole picture is read first
    }
    const auto stop = [&](int rows) {
        rowsReady.store(rows, std::memory_order_release);
        rowsReady.notify_all();
        encoder.join();
    };

    ProgressShare progress(control.progress, 0, kReadPercent);
    const auto pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    std::vector<unsigned char*> lines(static_cast<std::size_t>(kBandRows));
    for (int first = 0; first < height; first += kBandRows) {
        if (Cancelled(control)) {
            stop(-1);
            return PictureJobResult{PictureJobStatus::Cancelled, {}};
        }
        const int count = std::min(kBandRows, height - first);
        // The slots of the rows about to be read must be released by the writer.
        for (int released = rowsReleased.load(std::memory_order_acquire);
             static_cast<std::int64_t>(first) + count > static_cast<std::int64_t>(released) + ringRows;
             released = rowsReleased.load(std::memory_order_acquire))
            rowsReleased.wait(released, std::memory_order_acquire);
        for (int row = 0; row < count; ++row)
            lines[static_cast<std::size_t>(row)] =
                reinterpret_cast<unsigned char*>(ring + static_cast<std::size_t>((first + row) % ringRows) *
                                                                  static_cast<std::size_t>(width));
        if (const PngRowReader::Status status = reader.ReadRows(lines.data(), count); status != PngRowReader::Status::Ready) {
            stop(-1);
            return PngFailure(reader, status);
        }
        progress.Report(reader.PixelsRead(), pixels);
        rowsReady.store(first + count, std::memory_order_release);
        rowsReady.notify_all();
    }
    stop(height);
    ProgressShare(control.progress, kReadPercent, 100).Report(1, 1);
    if (!encoded) return PictureJobResult{PictureJobStatus::TooLarge, QStringLiteral("no memory for the output file")};
    if (Cancelled(control)) return PictureJobResult{PictureJobStatus::Cancelled, {}};
    return CommitPictureOutput(writer, control);
}

// PNG output: the bands are converted and deflated on every core while the picture
// is still being read (a PNG source tells the writer each band it finished), and go
// to the file as they come, with no copy of the whole file.
PictureJobResult ConvertToPng(const QString& source, const QString& output, int type, const ConversionControl& control)
{
    SafeFileWriter writer;
    std::string error;
    if (!writer.Open(QFile::encodeName(output).toStdString(), &error))
        return {PictureJobStatus::CannotSave, QString::fromStdString(error)};
    const BlindPixelConverter converter(type);
    if (std::optional<PictureJobResult> done = ConvertPngThroughRing(source, writer, converter, control)) return *done;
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
    if (!encoded) return {PictureJobStatus::TooLarge, QStringLiteral("no memory for the output file")};
    image = QImage();
    if (Cancelled(control)) return {PictureJobStatus::Cancelled, {}};
    return CommitPictureOutput(writer, control);
}

}  // namespace

QByteArray OutputPictureFormat(const QString& output)
{
    const QByteArray suffix = QFileInfo(output).suffix().toLower().toLatin1();
    // Written by our own code: asking Qt would load every image plugin and the
    // libraries behind them, a good part of a large PNG's conversion time.
    if (suffix == "bmp" || suffix == "png") return suffix;
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix)) return {};
    return suffix;
}

PictureJobResult CheckPictureJob(const QString& source, const QString& output)
{
    struct stat sourceInfo {};
    if (::stat(QFile::encodeName(source).constData(), &sourceInfo) != 0)
        return {PictureJobStatus::MissingSource, source};
    if (!S_ISREG(sourceInfo.st_mode)) return {PictureJobStatus::SourceNotAFile, KindOfFile(sourceInfo.st_mode)};
    if (OutputPictureFormat(output).isEmpty())
        return {PictureJobStatus::UnknownFormat, QFileInfo(output).suffix()};
    struct stat outputInfo {};
    if (::stat(QFile::encodeName(output).constData(), &outputInfo) == 0 && outputInfo.st_dev == sourceInfo.st_dev &&
        outputInfo.st_ino == sourceInfo.st_ino)
        return {PictureJobStatus::SameFile, output};
    return {};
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

PictureJobResult ConvertPictureFile(const QString& source, const QString& output, int type,
                                    const ConversionControl& control)
{
    if (PictureJobResult check = CheckPictureJob(source, output); check.status != PictureJobStatus::Done) return check;
    // A conversion killed midway left its temporary file, as large as the output.
    RemoveStaleTemporaryFiles(std::filesystem::path(QFile::encodeName(QFileInfo(output).absolutePath()).toStdString()));
    const QByteArray format = OutputPictureFormat(output);
    const bool bmp = format == "bmp";
    if (bmp) {
        if (std::optional<PictureJobResult> done = ConvertJpegToBmp(source, output, type, control)) return *done;
    }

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
            if (bytes.empty()) return {PictureJobStatus::CannotSave, QStringLiteral("too large for a BMP file")};
        } else {
            QByteArray encoded;
            QBuffer buffer(&encoded);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, format);
            if (!writer.write(image)) return {PictureJobStatus::CannotSave, writer.errorString()};
            bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        }
    } catch (const std::bad_alloc&) {
        return {PictureJobStatus::TooLarge, QStringLiteral("no memory for the output file")};
    }
    image = QImage();  // give the pixels back before the write
    if (Cancelled(control)) return {PictureJobStatus::Cancelled, {}};

    SafeFileWriter writer;
    std::string error;
    if (!writer.Open(QFile::encodeName(output).toStdString(), &error))
        return {PictureJobStatus::CannotSave, QString::fromStdString(error)};
    writer.WriteAt(0, bytes);  // a failure here is reported by the commit
    return CommitPictureOutput(writer, control);
}

}  // namespace pigmora
