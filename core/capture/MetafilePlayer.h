#pragma once
// The drawing state shared by the EMF and WMF readers: the device context (pen,
// brush, font, colours, modes, coordinate mapping, saved states), the object table
// and the commands drawn so far. The readers decode records and call in here.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/capture/Metafile.h"

namespace pigmora::metafile {

// The path being built between BeginPath and EndPath. SaveDC keeps the whole state,
// path included, and a file can save a long path a thousand times: the saved states
// share one buffer. A path only grows until it is begun anew, so a state needs the
// buffer and its own length; when a state is restored, nothing that is still kept
// reaches past that length, and the buffer is cut back to it.
class SharedPath {
public:
    std::size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }
    const PathElement& back() const { return (*buffer_)[length_ - 1]; }
    void push_back(const PathElement& element);
    void clear();
    // The restored state's length becomes the buffer's.
    void CutBackShared();
    std::vector<PathElement> Elements() const;

private:
    std::shared_ptr<std::vector<PathElement>> buffer_;
    std::size_t length_ = 0;
};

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
    SharedPath path;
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
    // workLimit: the work units (MetafileLimits.h) the file may take.
    MetafilePlayer(bool emf, std::size_t slots, double devicePixelsPerMm, std::uint64_t workLimit);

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

    // Maps every command onto the picture and gives the picture its size; commands
    // that cannot be drawn there are left out, outlines clipped to it.
    Picture Finish(const Transform& toPicture, int width, int height);
    // Finish into the result of a reading that ended at `end`, or refuses the file
    // there when drawing it went over the work limit.
    void FinishInto(Result& result, const Transform& toPicture, int width, int height, std::size_t end);

    std::size_t CommandCount() const { return picture_.commands.size(); }

    // Counts work done; past the limit the file is refused (the readers look after
    // every record).
    void Spend(std::uint64_t units) { work_ += units; }
    bool OverLimit() const { return work_ > workLimit_; }
    std::uint64_t Work() const { return work_; }

    // Records and commands left out because they exceed what can be drawn.
    void Skip() { ++skipped_; }
    std::size_t Skipped() const { return skipped_; }

private:
    Command Begin(Shape shape) const;
    void Add(Command command);
    void AddToPath(const PathElement& element);
    void AddPathRect(Rect r);

    bool emf_;
    double devicePixelsPerMm_;
    std::uint64_t workLimit_;
    std::uint64_t work_ = 0;
    std::size_t skipped_ = 0;
    // Only the objects there are take memory, however large the table is said to be.
    std::size_t slots_;
    std::unordered_map<std::uint32_t, GdiObject> objects_;
    // WMF fills the lowest free slot: slots below nextSlot_ that were freed, smallest first.
    std::uint32_t nextSlot_ = 0;
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> freedSlots_;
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

Result ReadEmf(std::string_view bytes, const std::atomic<bool>* cancel = nullptr);
Result ReadWmf(std::string_view bytes, const std::atomic<bool>* cancel = nullptr);

}  // namespace pigmora::metafile
