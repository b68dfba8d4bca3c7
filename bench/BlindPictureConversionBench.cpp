// A 12-megapixel JPEG converted to a simulated BMP file in the program's own
// process: decoding, conversion and the safe write, without the start of a
// process that bench/simulate_vs_imagemagick.sh adds. Once with one thread
// (decoding and conversion one after the other) and once with every core (the
// conversion hidden behind the decoding).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <random>
#include <thread>

#include "app/tools/BlindPictureConversion.h"
#include "bench/BenchApplication.h"
#include "core/tools/BlindSimulation.h"

namespace {

using namespace pigmora;

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Smooth colour fields with fine noise, saved at quality 90: a photograph's load on
// the decoder.
const QString& SourceJpeg()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        bench::OffscreenApplication();
        QImage picture(kWidth, kHeight, QImage::Format_RGB32);
        std::mt19937 random(13);
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                const int noise = static_cast<int>(random() % 24);
                row[x] = qRgb((x / 16 + noise) % 256, (y / 12 + noise) % 256, ((x + y) / 28 + noise) % 256);
            }
        }
        const QString file = dir.filePath(QStringLiteral("in.jpg"));
        picture.save(file, "JPG", 90);
        return file;
    }();
    return path;
}

void ConvertJpegFile(benchmark::State& state, unsigned threads)
{
    const QString& source = SourceJpeg();
    QTemporaryDir out;
    const QString output = out.filePath(QStringLiteral("out.bmp"));
    ConversionControl control;
    control.threads = threads;
    for (auto _ : state) {
        if (ConvertPictureFile(source, output, kProtanopia, control).status != PictureJobStatus::Done)
            state.SkipWithError("the conversion failed");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kWidth * kHeight);
    state.counters["threads"] = threads;
}

void BM_JpegToBmpFileOneThread(benchmark::State& state) { ConvertJpegFile(state, 1); }
BENCHMARK(BM_JpegToBmpFileOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JpegToBmpFileAllCores(benchmark::State& state)
{
    ConvertJpegFile(state, std::max(1u, std::thread::hardware_concurrency()));
}
BENCHMARK(BM_JpegToBmpFileAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
