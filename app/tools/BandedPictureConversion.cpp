/*
 * Sends a picture job to a conversion that never holds the whole picture: a PNG output goes to the
 * ring conversion below, a BMP output goes to ConvertJpegToBmp, and any other format returns empty
 * so that the caller can take another path. In the ring, the calling thread decodes bands of rows
 * into shared memory while an encoder thread filters and writes them. Two atomic counters pass the
 * slots back and forth: rowsReady tells the encoder which rows are decoded, and rowsReleased tells
 * the reader which slots are free again.
 */
#include "app/tools/BandedPictureConversion.h"

#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "app/platform/PrefaultedMemory.h"
#include "app/tools/JpegPictureConversion.h"
#include "app/tools/PngBandWriter.h"
#include "core/text/SafeFile.h"
#include "core/tools/WorkerThreads.h"

namespace pigmora {

namespace {

// A PNG in one pass to a PNG: the rows go through a ring that the reader fills again
// once the writer has filtered them, so no page of a whole picture is touched (where
// fresh pages are slow to come, as in virtual machines, they cost as much as the
// decoding). Nothing when the source is no PNG or comes in passes.
std::optional<PictureJobResult> ConvertPngThroughRing(const std::string& source, const std::string& output,
                                                      int type, const ConversionControl& control)
{
    PngRowReader reader;
    reader.SetMemoryLimit(kPictureMemoryLimit);
    const PngRowReader::Status opened = reader.Open(source);
    // Returning empty lets the caller read the picture another way. An interlaced PNG has no final
    // rows until its last pass, so it cannot feed a ring that is refilled behind the writer.
    if (opened == PngRowReader::Status::NotPng ||
        (opened == PngRowReader::Status::Ready && reader.Interlaced()))
        return std::nullopt;
    if (opened != PngRowReader::Status::Ready)
        return PngFailure(reader, opened);
    SafeFileWriter writer;
    if (std::string error; !writer.Open(output, &error))
        return PictureJobResult{PictureJobStatus::CannotSave, error};
    const BlindPixelConverter converter(type);
    const int width = reader.Width();
    const int height = reader.Height();
    const unsigned threads = WorkerThreads(control.threads);
    // Room for every thread's band, and as many again for the reader to run ahead.
    const int ringRows = std::min(height, kPngBandRows * static_cast<int>(2 * threads + 2));
    // The ring uses four bytes a pixel. With 4 worker threads it holds min(height, kPngBandRows ×
    // 10) rows, and a null ring is reported as TooLarge.
    const PrefaultedMemory ringMemory(static_cast<std::size_t>(width) * static_cast<std::size_t>(ringRows) *
                                      4);
    std::uint32_t* const ring = ringMemory.words();
    if (ring == nullptr)
        return TooLarge(width, height);

    std::atomic<int> rowsReady{0};
    std::atomic<int> rowsReleased{0};
    PngBandOptions options;
    options.alpha = reader.HasAlpha();
    options.threads = control.threads;
    options.rowsReady = &rowsReady;
    options.ringRows = ringRows;
    options.rowsReleased = &rowsReleased;
    options.transform = [&converter](std::uint32_t* row, std::size_t count) {
        converter.Convert(row, count);
    };
    bool encoded = false;
    PiecesInOrder pieces{writer};
    std::thread encoder;
    try {
        // The encoder takes rows as rowsReady advances and advances rowsReleased as it frees
        // slots. Each piece of file it produces goes to pieces.Put, and its result lands in
        // encoded.
        encoder = std::thread([&] {
            encoded = WritePngInBands(ring, width, height, options,
                                      [&pieces](std::string_view piece) { pieces.Put(piece); });
        });
    } catch (const std::system_error&) {
        return std::nullopt;  // no thread to spare: the whole picture is read first
    }
    // Every exit after the thread starts goes through stop. A negative count tells the encoder to
    // give up, and the height tells it that all rows are in. The join must come before the thread
    // object, the ring and the counters it uses leave scope, since destroying a joinable
    // std::thread ends the program.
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
        // A band may be read only once first + count ≤ released + ringRows. For example, a 16-row
        // band at row 160 in a 160-row ring waits until released reaches 16. The loop below widens
        // these sums to 64 bits.
        const int count = std::min(kBandRows, height - first);
        // The slots of the rows about to be read must be released by the writer.
        for (int released = rowsReleased.load(std::memory_order_acquire);
             static_cast<std::int64_t>(first) + count > static_cast<std::int64_t>(released) + ringRows;
             released = rowsReleased.load(std::memory_order_acquire))
            rowsReleased.wait(released, std::memory_order_acquire);
        for (int row = 0; row < count; ++row)
            lines[static_cast<std::size_t>(row)] = reinterpret_cast<unsigned char*>(
                ring + static_cast<std::size_t>((first + row) % ringRows) * static_cast<std::size_t>(width));
        if (const PngRowReader::Status status = reader.ReadRows(lines.data(), count);
            status != PngRowReader::Status::Ready) {
            stop(-1);
            return PngFailure(reader, status);
        }
        progress.Report(reader.PixelsRead(), pixels);
        // Storing with release order after the rows are decoded publishes their pixels to the
        // encoder before it sees the new count.
        rowsReady.store(first + count, std::memory_order_release);
        rowsReady.notify_all();
    }
    stop(height);
    // After the join, the rest of the bar, from kReadPercent to 100, is filled at once.
    ProgressShare(control.progress, kReadPercent, 100).Report(1, 1);
    if (!encoded)
        return PictureJobResult{PictureJobStatus::TooLarge, "no memory for the output file"};
    if (Cancelled(control))
        return PictureJobResult{PictureJobStatus::Cancelled, {}};
    return CommitPictureOutput(writer, control);
}

}  // namespace

PictureJobResult PngFailure(const PngRowReader& reader, PngRowReader::Status status)
{
    // Only OutOfMemory counts as too large; every other status marks the source unreadable, with
    // the reader's message.
    return {status == PngRowReader::Status::OutOfMemory ? PictureJobStatus::TooLarge
                                                        : PictureJobStatus::Unreadable,
            reader.Message()};
}

std::optional<PictureJobResult> ConvertPictureInBands(const std::string& source, const std::string& output,
                                                      int type, const ConversionControl& control)
{
    // An empty format means our own code does not write this output, so nothing is started here.
    const std::string format = OwnOutputFormat(output);
    if (format.empty())
        return std::nullopt;
    if (PictureJobResult start = StartPictureJob(source, output, format);
        start.status != PictureJobStatus::Done)
        return start;
    return ConvertStartedJobInBands(source, output, format, type, control);
}

std::optional<PictureJobResult> ConvertStartedJobInBands(const std::string& source, const std::string& output,
                                                         const std::string& format, int type,
                                                         const ConversionControl& control)
{
    if (format == "png")
        return ConvertPngThroughRing(source, output, type, control);
    if (format == "bmp")
        return ConvertJpegToBmp(source, output, type, control);
    return std::nullopt;
}

}  // namespace pigmora
