#pragma once
// PNG files of every kind libpng writes, made with libpng itself, as fixtures for
// the readers.

#include <QString>

namespace pigmora::testing {

struct PngKind {
    int colorType;  // PNG_COLOR_TYPE_*
    int bitDepth;
    bool interlaced;
    bool transparency;  // a tRNS chunk
};

// Writes a picture of the kind whose samples change along both axes and per channel,
// over the whole range; an empty string when it went well, else what failed.
QString WritePng(const QString& path, int width, int height, const PngKind& kind);

}  // namespace pigmora::testing
