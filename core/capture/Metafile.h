#pragma once
// Windows metafile pictures (EMF and WMF) read into a list of drawing commands that
// a painter can play. Only the common records are understood: pens, brushes, fonts,
// lines, polylines, polygons, rectangles, ellipses, text, paths and device-
// independent bitmaps; other records are skipped, and so are commands that no
// painter can draw (MetafileLimits.h). Every size and count in the file
// is checked against the bytes that are really there, so a damaged file gives an
// error, never a read past its end or a loop without end.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pigmora::metafile {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps a command's own coordinates to picture pixels:
// x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
struct Transform {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

    Point Map(Point p) const { return {m11 * p.x + m21 * p.y + dx, m12 * p.x + m22 * p.y + dy}; }
    // This transform followed by `then`.
    Transform Then(const Transform& then) const;
};

// Colours are 0x00BBGGRR, red in the low byte, as the files hold them.
using ColorRef = std::uint32_t;

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };
struct Pen {
    PenStyle style = PenStyle::Solid;
    double width = 0;  // in the command's coordinates; 0 draws one pixel wide
    ColorRef color = 0;
};

enum class BrushStyle { Solid, Null, Hatched };
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    ColorRef color = 0xFFFFFF;
    int hatch = 0;  // 0 horizontal, 1 vertical, 2 forward diagonal, 3 backward, 4 cross, 5 diagonal cross
};

struct Font {
    std::string face;      // UTF-8
    double height = 12;    // in the command's coordinates; the em height when negative in the file
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    double angle = 0;      // degrees counter-clockwise
    int charset = 1;       // how text of 8-bit records is read (136 and 1: code page 950)
};

// Text alignment bits as the files hold them.
enum TextAlign : unsigned {
    kAlignLeft = 0, kAlignRight = 2, kAlignCenter = 6, kAlignHorizontalMask = 6,
    kAlignTop = 0, kAlignBottom = 8, kAlignBaseline = 24, kAlignVerticalMask = 24,
};

enum class PathOp { MoveTo, LineTo, CubicTo, Close };
struct PathElement {
    PathOp op = PathOp::MoveTo;
    Point p;   // end point
    Point c1;  // control points of CubicTo
    Point c2;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, rows top to bottom
};

enum class Shape { Polyline, Polygon, Rectangle, RoundRect, Ellipse, Path, Text, Bitmap };

struct Command {
    Shape shape = Shape::Polyline;
    Transform transform;
    Pen pen;      // Null when the outline is not drawn
    Brush brush;  // Null when the inside is not filled
    bool winding = false;  // fill rule of polygons and paths

    std::vector<std::vector<Point>> polygons;  // Polyline: one line; Polygon: one or more
    std::vector<PathElement> path;             // Path
    Rect rect;                                 // Rectangle, RoundRect, Ellipse; Bitmap destination
    Point corner;                              // RoundRect: corner ellipse width and height

    // Text, drawn at `origin` with the alignment bits.
    Point origin;
    std::string text;  // UTF-8
    Font font;
    ColorRef textColor = 0;
    unsigned align = 0;

    // Bitmap: an index into Picture::bitmaps and the part of it drawn.
    int bitmap = -1;
    Rect source;
};

struct Picture {
    int width = 0;   // pixels
    int height = 0;
    std::vector<Command> commands;
    std::vector<Bitmap> bitmaps;
};

enum class Error {
    None,
    NotAMetafile,  // neither header is there
    Truncated,     // the file ends before its header or a record says it should
    BadRecord,     // a record whose sizes or counts do not fit its bytes
    NoSize,        // the picture has no usable size
    TooComplex,    // playing it would take more work or memory than its size allows (MetafileLimits.h)
    Cancelled,     // the cancel flag was set while reading
};

struct Result {
    Picture picture;
    Error error = Error::None;
    std::size_t end = 0;     // the offset just past the end-of-file record
    std::uint64_t work = 0;  // the work units reading and painting it take
    std::size_t skipped = 0; // records and commands left out as beyond what can be drawn
    bool ok() const { return error == Error::None; }
};

// Reads an EMF or a WMF (with or without the placeable header), chosen by the bytes.
// Setting *cancel (from another thread) stops the reading at the next record.
Result ParseMetafile(std::string_view bytes, const std::atomic<bool>* cancel = nullptr);

// Pictures larger than this on a side are scaled down to fit.
inline constexpr int kMaxPictureSide = 4096;
// A picture's size in pixels: its own, scaled down to fit kMaxPictureSide, at least 1.
struct PictureSize {
    int width = 1;
    int height = 1;
};
PictureSize FittedPictureSize(double width, double height);
// Bitmaps inside a metafile with more pixels than this are refused.
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t(1) << 25;

}  // namespace pigmora::metafile
