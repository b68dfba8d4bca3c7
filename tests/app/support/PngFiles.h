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
    int filters = 0;    // PNG_FILTER_* flags for libpng to choose from; 0 for its own choice
    int idatBytes = 0;  // the image data in IDAT chunks of at most this many bytes; 0 for libpng's size
};

// Writes a picture of the kind whose samples change along both axes and per channel,
// over the whole range; an empty string when it went well, else what failed.
QString WritePng(const QString& path, int width, int height, const PngKind& kind);

}  // namespace pigmora::testing
