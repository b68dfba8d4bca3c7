#pragma once
// Shared by the EMF and WMF harnesses: a metafile is read and, when it is accepted,
// painted into an image the way the image picker shows it. Beyond "no crash":
// an accepted file took no more work than its size allows, holds no more than that
// work in memory, has only commands a painter can draw, paints at its own size,
// and the same file cut short of its end record is refused.
#include <QGuiApplication>
#include <QImage>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "app/capture/MetafilePainter.h"
#include "core/capture/MetafileLimits.h"
#include "core/capture/MetafilePlayer.h"
#include "fuzz/FuzzCheck.h"

// fontconfig keeps what it loads for the first text of a face in caches that
// LeakSanitizer cannot reach; they are not leaks of ours. (Defined here, not
// inline, so that the sanitizer finds it: each harness includes this header once.)
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libfreetype.so\n";
}

namespace pigmora::fuzzing {

// Fonts need a GUI application; the offscreen platform needs no display.
inline void NeedGuiApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_metafile";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// The bytes the picture's points, path elements, text and bitmaps hold, in the
// units the work limit counts.
inline std::uint64_t HeldUnits(const metafile::Picture& picture)
{
    std::uint64_t bytes = 0;
    for (const metafile::Command& command : picture.commands) {
        bytes += command.path.size() * sizeof(metafile::PathElement) + command.text.size();
        for (const auto& polygon : command.polygons)
            bytes += polygon.size() * sizeof(metafile::Point);
    }
    for (const metafile::Bitmap& bitmap : picture.bitmaps)
        bytes += bitmap.pixels.size() * sizeof(std::uint32_t);
    return bytes / metafile::kBytesPerWorkUnit;
}

// read: ReadEmf or ReadWmf.
using MetafileReader = metafile::Result (*)(std::string_view, const std::atomic<bool>*);

inline void CheckMetafile(std::string_view bytes, MetafileReader read)
{
    using namespace metafile;
    NeedGuiApplication();
    const Result result = read(bytes, nullptr);
    if (!result.ok()) {
        FUZZ_CHECK(result.picture.commands.empty());
        return;
    }
    const Picture& picture = result.picture;
    FUZZ_CHECK(picture.width >= 1 && picture.width <= kMaxPictureSide);
    FUZZ_CHECK(picture.height >= 1 && picture.height <= kMaxPictureSide);
    FUZZ_CHECK(result.work <= WorkLimit(bytes.size()));
    FUZZ_CHECK(HeldUnits(picture) <= result.work);
    for (const Command& command : picture.commands) {
        FUZZ_CHECK(IsDrawable(command.transform));
        if (command.shape == Shape::Text)
            FUZZ_CHECK(TextFits(command));
        for (const auto& polygon : command.polygons) {
            for (const Point& p : polygon) {
                const Point onPicture = command.transform.Map(p);
                FUZZ_CHECK(std::isfinite(onPicture.x) && std::isfinite(onPicture.y));
            }
        }
    }
    FUZZ_CHECK(result.end > 0 && result.end <= bytes.size());
    FUZZ_CHECK(!read(bytes.substr(0, result.end - 1), nullptr).ok());

    const QImage image = PaintMetafile(picture);
    FUZZ_CHECK(image.width() == picture.width && image.height() == picture.height);
}

}  // namespace pigmora::fuzzing
