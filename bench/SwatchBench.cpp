// A large swatch set of 100,000 items: opening it, adding one colour (a full save
// of the file) and painting the block view of its colours; and a set with one
// caption of 50 MB painted in the list view.
#include <benchmark/benchmark.h>

#include <QScrollArea>
#include <QTemporaryDir>

#include "app/swatch/BlockPicture.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "bench/BenchApplication.h"
#include "core/swatch/SwatchFile.h"

namespace {

using namespace pigmora;

constexpr int kItems = 100000;

std::vector<std::string> LargeSet()
{
    std::vector<std::string> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i)
        items.push_back(i % 50 == 0 ? std::string("Caption ") : std::to_string((i * 2654435761u) & 0xFFFFFF));
    return items;
}

struct LargeSetFile {
    LargeSetFile() { SaveSwatchFile(path, LargeSet()); }
    QTemporaryDir folder;
    std::filesystem::path path = std::filesystem::path(folder.path().toStdString()) / "large.color";
};

void BM_OpenLargeSet(benchmark::State& state)
{
    bench::OffscreenApplication();
    LargeSetFile file;
    SwatchListWidget list;
    list.resize(193, 147);
    list.show();
    for (auto _ : state) {
        list.LoadItems(file.path);
        benchmark::DoNotOptimize(list.Items().Count());
    }
}
BENCHMARK(BM_OpenLargeSet)->Unit(benchmark::kMillisecond);

void BM_AddColorToLargeSet(benchmark::State& state)
{
    bench::OffscreenApplication();
    LargeSetFile file;
    SwatchListWidget list;
    list.LoadItems(file.path);
    list.Items().FileName = file.path;
    for (auto _ : state) {
        list.AddColorItem(MakeColor(18, 52, 86));  // inserts and rewrites the whole file
        state.PauseTiming();
        list.Items().DeleteAt(list.Items().Count() - 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddColorToLargeSet)->Unit(benchmark::kMillisecond);

void BM_PaintBlocksOfLargeSet(benchmark::State& state)
{
    bench::OffscreenApplication();
    SwatchListWidget list;
    list.resize(193, 147);
    list.Items().SetItems(LargeSet());
    list.SetStyle(4);
    list.show();
    for (auto _ : state) {
        list.PaintBlocks();
        // What reaches the screen: the visible part of the picture.
        benchmark::DoNotOptimize(list.ScrollBox1()->viewport()->grab());
    }
}
BENCHMARK(BM_PaintBlocksOfLargeSet)->Unit(benchmark::kMillisecond);

// A set holding one caption of 50 MB: the list paints only the start of it.
void BM_PaintListWithHugeCaption(benchmark::State& state)
{
    bench::OffscreenApplication();
    SwatchListWidget list;
    list.resize(193, 147);
    list.Items().SetItems({"255", std::string(50u << 20, 'W') + " ", "-"});
    list.SetStyle(1);
    list.show();
    for (auto _ : state)
        benchmark::DoNotOptimize(list.ListBox()->viewport()->grab());
}
BENCHMARK(BM_PaintListWithHugeCaption)->Unit(benchmark::kMillisecond);

}  // namespace
