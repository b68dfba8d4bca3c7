/*
 * Converts a JPEG to a 24-bit BMP band by band, so the whole picture is never in memory. This
 * thread decodes each band into a buffer taken from a fixed pool and queues it as ready. Helper
 * threads take ready bands, convert them, write them at their own file offset and return the
 * buffer. When no buffer is free, this thread converts one too. The pool, the queue and
 * decodingDone are shared under one mutex; stop ends every loop after a failure or a cancel. The
 * output is committed only after every helper has joined.
 */
#include "app/tools/JpegPictureConversion.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "app/tools/JpegRowReader.h"
#include "core/text/SafeFile.h"
#include "core/tools/BmpEncoding.h"
#include "core/tools/WorkerThreads.h"

namespace pigmora {

namespace {

struct Band {
    std::vector<unsigned char> bytes;  // the rows bottom-up, as they stand in the file
    int first = 0;                     // top row of the picture in the band
    int rows = 0;
};

}  // namespace

// An OutOfMemory status becomes TooLarge; every other failure becomes Unreadable, with the
// reader's message.
PictureJobResult JpegFailure(const JpegRowReader& reader, JpegRowReader::Status status)
{
    return {status == JpegRowReader::Status::OutOfMemory ? PictureJobStatus::TooLarge : PictureJobStatus::Unreadable,
            reader.Message()};
}

bool OpenJpegSource(JpegRowReader& reader, const std::string& source, JpegRowReader::Pixels pixels,
                    std::optional<PictureJobResult>& outcome)
{
    reader.SetMemoryLimit(kPictureMemoryLimit);
    const JpegRowReader::Status status = reader.Open(source, pixels);
    if (status == JpegRowReader::Status::Ready) return true;
    // NotJpeg leaves outcome empty, which tells the caller to read the file another way.
    if (status != JpegRowReader::Status::NotJpeg) outcome = JpegFailure(reader, status);
    return false;
}

std::optional<PictureJobResult> ConvertJpegToBmp(const std::string& source, const std::string& output, int type,
                                                 const ConversionControl& control)
{
    JpegRowReader reader;
    if (std::optional<PictureJobResult> outcome; !OpenJpegSource(reader, source, JpegRowReader::Pixels::Bgr, outcome))
        return outcome;
    const int width = reader.Width();
    const int height = reader.Height();
    const std::string header = BmpHeader24(width, height);
    if (header.empty())
        return PictureJobResult{PictureJobStatus::CannotSave, "too large for a BMP file"};

    SafeFileWriter writer;
    std::string error;
    if (!writer.Open(output, &error)) return PictureJobResult{PictureJobStatus::CannotSave, error};
    writer.WriteAt(0, header);

    const BlindPixelConverter converter(type);
    const std::size_t stride = BmpRowStride24(width);
    // Rounds up, so a short last band counts: were kBandRows 64, a height of 1000 gives 16 bands,
    // the last holding 40 rows.
    const int bandCount = (height + kBandRows - 1) / kBandRows;
    unsigned threads = WorkerThreads(control.threads);
    // No more threads than bands, and at least this one.
    threads = std::clamp(threads, 1u, static_cast<unsigned>(bandCount));

    // Bands go round: free -> decoded by this thread -> ready -> converted and
    // written by any thread -> free.
    std::vector<Band> bands(2 * threads + 2);
    std::vector<Band*> free;
    // The pool holds 2 × threads + 2 band buffers, so memory stays bounded however tall the
    // picture is.
    for (Band& band : bands) {
        // Decoder and converter touch only width × 3 bytes of each row, so the padding up to
        // stride stays zero even when a buffer is reused.
        band.bytes.assign(stride * kBandRows, 0);  // row padding stays zero
        free.push_back(&band);
    }
    std::deque<Band*> ready;
    std::mutex mutex;
    std::condition_variable changed;
    bool decodingDone = false;
    std::atomic<bool> stop{false};
    std::atomic<int> bandsWritten{0};

    const auto cancelled = [&] { return control.cancel != nullptr && control.cancel->load(std::memory_order_relaxed); };
    const auto convertAndWrite = [&](Band& band) {
        for (int row = 0; row < band.rows; ++row)
            converter.ConvertBgr(band.bytes.data() + static_cast<std::size_t>(row) * stride,
                                 static_cast<std::size_t>(width));
        // BMP rows run bottom-up. A band of rows r starting at picture row f lands (height - f -
        // r) rows after the header. With height 100, f = 0 and r = 64, it starts 36 rows in, where
        // file row 36 holds picture row 63.
        const std::uint64_t offset =
            header.size() + static_cast<std::uint64_t>(height - band.first - band.rows) * stride;
        const std::size_t size = static_cast<std::size_t>(band.rows) * stride;
        // A failed write sets stop, so the decoder and the helpers take no more bands.
        if (!writer.WriteAt(offset, {reinterpret_cast<const char*>(band.bytes.data()), size})) stop = true;
        writer.StartFlushing(offset, size);
        bandsWritten.fetch_add(1);
    };
    // With the lock held and a band ready: converts and writes it outside the lock.
    const auto finishReadyBand = [&](std::unique_lock<std::mutex>& lock) {
        // The caller must hold the lock and ready must not be empty. Converting and writing happen
        // unlocked so others can queue or take bands meanwhile. Returning the buffer and notifying
        // wakes a decoder waiting for a free one.
        Band* band = ready.front();
        ready.pop_front();
        lock.unlock();
        convertAndWrite(*band);
        lock.lock();
        free.push_back(band);
        changed.notify_all();
    };
    // Takes ready bands until decoding is over and none is left, or until stopped.
    const auto helper = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            // Wakes for a stop, a ready band, or the end of decoding. It returns on a stop, or
            // once decoding is done and the queue is empty.
            changed.wait(lock, [&] { return stop || !ready.empty() || decodingDone; });
            if (stop || ready.empty()) return;
            finishReadyBand(lock);
        }
    };

    int reported = -1;
    const auto report = [&] {
        // Counts bands written, e.g. 3 of 16 gives 18. Only this thread calls report, so reported
        // needs no lock. 100 is held back until the commit succeeds.
        const int percent = bandsWritten.load() * 100 / bandCount;
        if (control.progress && percent > reported && percent < 100) {
            reported = percent;
            control.progress(percent);
        }
    };

    PictureJobResult result;
    {
        std::vector<std::jthread> helpers;
        // One helper fewer than threads, since this thread decodes and also converts.
        for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(helper);
        for (int next = 0; next < bandCount && !stop;) {
            if (cancelled()) {
                result = {PictureJobStatus::Cancelled, {}};
                break;
            }
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return stop || !free.empty() || !ready.empty(); });
            if (stop) break;
            // With no free buffer the wait ended on a ready band, so finishReadyBand has one to
            // take.
            if (free.empty()) {
                // Every band is waiting or being converted: help, so no core idles.
                finishReadyBand(lock);
                continue;
            }
            Band* band = free.back();
            free.pop_back();
            lock.unlock();

            band->first = next * kBandRows;
            band->rows = std::min(kBandRows, height - band->first);
            // Pointers run in reverse, so the band's top picture row sits at the end of its
            // buffer, in the file's bottom-up order.
            unsigned char* rows[kBandRows];
            for (int row = 0; row < band->rows; ++row)
                rows[row] = band->bytes.data() + static_cast<std::size_t>(band->rows - 1 - row) * stride;
            // Decoding runs outside the lock; only this thread uses the reader.
            if (const JpegRowReader::Status status = reader.ReadRows(rows, band->rows);
                status != JpegRowReader::Status::Ready) {
                result = JpegFailure(reader, status);
                break;
            }
            ++next;
            lock.lock();
            ready.push_back(band);
            changed.notify_all();
            lock.unlock();
            report();
        }
        {
            std::lock_guard lock(mutex);
            decodingDone = true;
            // On failure or cancel, stop makes the helpers leave queued bands unwritten. On
            // success they drain the queue.
            if (result.status != PictureJobStatus::Done) stop = true;
        }
        changed.notify_all();
        // This thread takes its share of what is left.
        if (result.status == PictureJobStatus::Done) {
            // Cancellation is checked after each band this thread writes, as it is before each
            // decoded band.
            for (;;) {
                std::unique_lock lock(mutex);
                if (stop || ready.empty()) break;
                finishReadyBand(lock);
                lock.unlock();
                report();
                if (cancelled()) {
                    result = {PictureJobStatus::Cancelled, {}};
                    stop = true;
                    changed.notify_all();
                }
            }
        }
    }  // the helpers finish their bands here

    if (result.status != PictureJobStatus::Done) return result;  // the writer drops its temporary file
    // Reached only after every band is written and the helpers have joined.
    result = CommitPictureOutput(writer, control);
    if (result.status == PictureJobStatus::Done && control.progress && reported < 100) control.progress(100);
    return result;
}

}  // namespace pigmora
