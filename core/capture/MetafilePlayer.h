#pragma once
// The drawing state shared by the EMF and WMF readers: the device context (pen,
// brush, font, colours, modes, coordinate mapping, saved states), the object table
// and the commands drawn so far. The readers decode records and call in here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/capture/Metafile.h"

namespace pigmora::metafile {

enum class MapMode { Text = 1, LoMetric, HiMetric, LoEnglish, HiEnglish, Twips, Isotropic, Anisotropic };

struct DeviceContext {
    Pen pen;
    Brush brush;
    Font font;
    ColorRef textColor = 0;
    ColorRef backgroundColor = 0xFFFFFF;
    bool winding = false;
    unsigned align = 0;
    MapMode mapMode = MapMode::Text;
    Point windowOrg;
    Point windowExt{1, 1};
    Point viewportOrg;
    Point viewportExt{1, 1};
    Transform world;
    Point position;
    bool inPath = false;
    std::vector<PathElement> path;
};

enum class ObjectKind { Pen, Brush, Font, Other };
struct GdiObject {
    ObjectKind kind = ObjectKind::Other;
    Pen pen;
    Brush brush;
    Font font;
};

class MetafilePlayer {
public:
    // emf: EMF mapping (window to viewport, in reference device pixels); otherwise
    // WMF mapping (the window onto the whole picture). slots: the object table size.
    MetafilePlayer(bool emf, std::size_t slots, double devicePixelsPerMm);

    DeviceContext dc;

    // The object table. EMF names the slot; WMF takes the lowest free one.
    void CreateObject(std::optional<std::uint32_t> slot, GdiObject object);
    void SelectObject(std::uint32_t slot);
    void SelectStockObject(std::uint32_t stock);
    void DeleteObject(std::uint32_t slot);
    void SaveDC();
    // relative < 0: that many states back; > 0: the state of that number (EMF).
    void RestoreDC(int which);

    void MoveTo(Point p);
    void LineTo(Point p);
    void Polyline(std::vector<Point> points);
    void PolylineTo(const std::vector<Point>& points);
    // Cubic curves: start point then three points a curve.
    void PolyBezier(const std::vector<Point>& points, bool fromCurrent);
    void Polygons(std::vector<std::vector<Point>> polygons);
    void Rectangle(Rect r);
    void RoundRect(Rect r, Point corner);
    void Ellipse(Rect r);
    void FillRect(Rect r, ColorRef color);  // an opaque text background, a pattern blit
    void Text(Point origin, std::string utf8, bool useCurrentPosition);
    void DrawBitmap(Rect destination, Bitmap bitmap, Rect source);

    void BeginPath();
    void EndPath();
    void AbortPath();
    void CloseFigure();
    void DrawPath(bool fill, bool stroke);

    // The mapping of the current state from logical coordinates to the space the
    // commands are first drawn in (before Finish).
    Transform PageTransform() const;

    // Maps every command onto the picture and gives the picture its size.
    Picture Finish(const Transform& toPicture, int width, int height);

    std::size_t CommandCount() const { return picture_.commands.size(); }

private:
    Command Begin(Shape shape) const;
    void AddPathRect(Rect r);

    bool emf_;
    double devicePixelsPerMm_;
    std::vector<std::optional<GdiObject>> objects_;
    std::vector<DeviceContext> saved_;
    Picture picture_;
};

// A COLORREF as the files hold it, and a pen style number of both formats.
ColorRef ColorFromFile(std::uint32_t value);
PenStyle PenStyleFromFile(std::uint32_t style);

// Text in a font's character set: Chinese Big5 and the default set (code page
// 950 here) decoded as code page 950, anything else as Latin-1.
std::string DecodeAnsiText(std::string_view bytes, int charset);
std::string DecodeUtf16Text(std::string_view littleEndianBytes);

Result ReadEmf(std::string_view bytes);
Result ReadWmf(std::string_view bytes);

}  // namespace pigmora::metafile
