// Export and import of a 65,535-colour set in every palette format: each
// direction should stay well under 50 ms.
#include <benchmark/benchmark.h>

#include "core/interchange/PaletteFormats.h"
#include "core/swatch/SwatchItem.h"

namespace {

using namespace pigmora;

// Builds 65,535 colours with a caption before each 256th, so 256 captions sit at i = 0, 256, …,
// 65280, as the reserve below counts.
ExportSource LargeSet()
{
    ExportSource source;
    source.setName = "Large";
    source.fileName = "large.pal";
    source.date = "2026/12/16";
    source.items.reserve(65535 + 256);
    for (int i = 0; i < 65535; ++i) {
        // A caption every 256 colours, so the formats that keep names have some.
        if (i % 256 == 0)
            source.items.push_back(TextItemText("Group " + std::to_string(i / 256)));
        // The channels are i mod 256, the 256-block index mod 256 and 7i mod 256; i = 300 gives
        // (44, 1, 52).
        source.items.push_back(ColorItemText(MakeColor(i % 256, (i / 256) % 256, (i * 7) % 256)));
    }
    return source;
}

const ExportSource& Source()
{
    // Built once, on the first call, then reused by every export and import benchmark.
    static const ExportSource source = LargeSet();
    return source;
}

void Export(benchmark::State& state, const PaletteFormat* format)
{
    for (auto _ : state) {
        ExchangeNotes notes;
        benchmark::DoNotOptimize(ExportPalette(*format, Source(), notes));
    }
}

void Import(benchmark::State& state, const PaletteFormat* format)
{
    ExchangeNotes notes;
    // Each format reads back its own export, made once before the loop so that only the read is
    // timed.
    const std::string bytes = ExportPalette(*format, Source(), notes);
    for (auto _ : state) {
        ImportedItems imported;
        benchmark::DoNotOptimize(format->read(bytes, imported));
        benchmark::DoNotOptimize(imported.items.data());
    }
}

// Runs as this file's statics are initialised: it registers an export for every format, and an
// import only for formats that have a reader.
const bool registered = [] {
    for (const PaletteFormat& format : PaletteFormats()) {
        const std::string name(format.name);
        benchmark::RegisterBenchmark(("Export/" + name).c_str(), Export, &format)->Unit(benchmark::kMillisecond);
        if (format.read != nullptr)
            benchmark::RegisterBenchmark(("Import/" + name).c_str(), Import, &format)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
