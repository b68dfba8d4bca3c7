#pragma once
// The glyphs rendered from their SVG files at build time (tools/glyphs), as premultiplied
// 32-bit pixels compiled into the program: drawing them needs neither an SVG renderer
// nor an image decoder, and asking Qt to decode any picture loads every image plugin.

namespace pigmora::glyphs {

struct RenderedGlyph {
    const char* path;  // the SVG file's path below app/resources, without ".svg"
    int size;          // width and height in pixels
    const unsigned char* pixels;  // size * size premultiplied ARGB words, host byte order
};

// Every rendered glyph at every size; ends with a null path.
extern const RenderedGlyph kRenderedGlyphs[];

}  // namespace pigmora::glyphs
