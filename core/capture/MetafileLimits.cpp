/*
 * Puts the limits of MetafileLimits.h into effect, and fits each command to the picture once its
 * transform reaches picture pixels. FitToPicture first refuses transforms that are singular,
 * non-finite or too strong, and pens that are too wide. It then clips polylines and polygons to
 * the picture, grown by half the pen plus two pixels, and maps the clipped points back through the
 * inverse transform so the command keeps its own transform. Last, it prices the fill and stroke it
 * would paint in work units. The clipping helpers work in picture space.
 */
#include "core/capture/MetafileLimits.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pigmora::metafile {

namespace {

// The determinant of the linear part; zero means the plane is folded onto a line or a point, which
// no inverse can undo.
double Determinant(const Transform& t)
{
    return t.m11 * t.m22 - t.m12 * t.m21;
}

std::optional<Transform> Inverse(const Transform& t)
{
    const double det = Determinant(t);
    // NaN passes the first test because NaN != 0 holds, so the finiteness check is what refuses
    // it.
    if (!(det != 0) || !std::isfinite(det))
        return std::nullopt;
    // The 2x2 inverse with entries in the struct's own order: m11' = m22/det, m12' = -m12/det,
    // m21' = -m21/det, m22' = m11/det.
    Transform inverse{t.m22 / det, -t.m12 / det, -t.m21 / det, t.m11 / det, 0, 0};
    // The inverse translation is minus the inverse linear part applied to (dx, dy), so Map(t)
    // followed by Map(inverse) returns the point.
    inverse.dx = -(inverse.m11 * t.dx + inverse.m21 * t.dy);
    inverse.dy = -(inverse.m12 * t.dx + inverse.m22 * t.dy);
    // A finite determinant can still be tiny enough to make the entries overflow, so every entry
    // is checked as well.
    const double entries[] = {inverse.m11, inverse.m12, inverse.m21, inverse.m22, inverse.dx, inverse.dy};
    if (!std::all_of(std::begin(entries), std::end(entries), [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    return inverse;
}

// How far one unit of the command's space reaches in the picture at most: the
// larger singular value of the linear part.
double LargestStretch(const Transform& t)
{
    const double sum = t.m11 * t.m11 + t.m12 * t.m12 + t.m21 * t.m21 + t.m22 * t.m22;
    const double det = Determinant(t);
    // The squared singular values are (S ± sqrt(S² - 4 det²)) / 2, with S the sum of the squared
    // entries. For a scale of 2 by 3: S = 13, det = 6, sqrt(169 - 144) = 5, (13 + 5) / 2 = 9,
    // stretch 3. The max with 0 keeps rounding from taking the root of a negative.
    return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
}

bool Inside(Point p, const Rect& box)
{
    // Points on an edge count as inside.
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

double Length(Point a, Point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The part of the segment inside the box (Liang-Barsky), if any.
bool ClipSegment(Point& a, Point& b, const Rect& box)
{
    // The segment is a + t (b - a) for t in [t0, t1]. For a = (-10, 5), b = (10, 5) and a box from
    // 0 to 20, the left edge raises t0 to 0.5 and the right edge leaves t1 at 1, so a becomes (0,
    // 5) and b stays.
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the segment is either wholly outside it, and nothing is left, or
        // the edge does not cut it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        // A negative p means the segment enters across this edge, which can only raise the start;
        // a positive p means it leaves, which can only lower the end.
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    // Both new ends are computed from the first end as it was, because a is overwritten before b
    // is.
    const Point start = a;
    if (t0 > 0)
        a = {start.x + t0 * dx, start.y + t0 * dy};
    if (t1 < 1)
        b = {start.x + t1 * dx, start.y + t1 * dy};
    return true;
}

// One edge of the box for Sutherland-Hodgman: inside is where `Keep` holds.
template <typename Keep, typename Cross>
std::vector<Point> ClipAgainst(const std::vector<Point>& in, Keep keep, Cross cross)
{
    std::vector<Point> out;
    if (in.empty())
        return out;
    out.reserve(in.size() + 4);
    // Starting from the last point makes the closing edge, from last back to first, part of the
    // pass.
    Point previous = in.back();
    bool previousIn = keep(previous);
    for (const Point& p : in) {
        const bool pIn = keep(p);
        // The edge crosses the clip line, so the crossing point is added; an inside point is then
        // added as it is.
        if (pIn != previousIn)
            out.push_back(cross(previous, p));
        if (pIn)
            out.push_back(p);
        previous = p;
        previousIn = pIn;
    }
    return out;
}

Point AtX(Point a, Point b, double x)
{
    // Called only when the two points lie on opposite sides of x, so b.x != a.x and the divisor is
    // never zero; AtY does the same for y.
    return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}

Point AtY(Point a, Point b, double y)
{
    return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}

// The area of the box's part within the picture.
double VisibleArea(Rect box, int width, int height)
{
    // The box cut to [0, width] x [0, height]. For example (-10, -10, 50, 30) on a 100 x 20
    // picture gives 50 x 20 = 1000; a box wholly off the picture gives 0.
    const double w = std::min<double>(box.right, width) - std::max(box.left, 0.0);
    const double h = std::min<double>(box.bottom, height) - std::max(box.top, 0.0);
    return w > 0 && h > 0 ? w * h : 0;
}

Rect Bounds(const std::vector<Point>& points)
{
    // Needs at least one point; every caller here passes a non-empty list.
    Rect box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

Rect Grown(Rect box, double by)
{
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

std::vector<Point> Mapped(const std::vector<Point>& points, const Transform& t)
{
    std::vector<Point> out;
    out.reserve(points.size());
    for (const Point& p : points)
        out.push_back(t.Map(p));
    return out;
}

std::uint64_t Units(double pixels)
{
    if (!(pixels > 0))
        return 0;
    // One unit per 64 pixels, for example 640 pixels give 10. NaN and non-positive pixel counts
    // give 0, and the cap keeps the conversion to an integer in range.
    return static_cast<std::uint64_t>(std::min(pixels / kPixelsPerWorkUnit, 1e18));
}

}  // namespace

std::uint64_t WorkLimit(std::size_t fileBytes)
{
    // For a 1000-byte file: 4194304 + 8 x 1000 = 4202304 units.
    return kBaseWork + kWorkPerByte * static_cast<std::uint64_t>(fileBytes);
}

bool IsDrawable(const Transform& t)
{
    const double linear[] = {t.m11, t.m12, t.m21, t.m22};
    if (!std::all_of(std::begin(linear), std::end(linear), [](double v) { return std::abs(v) <= kMaxScale; }))
        return false;  // also false for NaN
    // Only the translation is left to check for infinity; the linear entries are already bounded,
    // and invertibility rules out folded transforms.
    return std::isfinite(t.dx) && std::isfinite(t.dy) && Inverse(t).has_value();
}

Point TextEmPixels(const Command& text)
{
    const Transform& t = text.transform;
    // The font height times the length of the image of a unit step along x (across) and along y
    // (up).
    return {text.font.height * std::hypot(t.m11, t.m12), text.font.height * std::hypot(t.m21, t.m22)};
}

bool TextFits(const Command& text)
{
    const Point em = TextEmPixels(text);
    const double small = std::min(em.x, em.y), large = std::max(em.x, em.y);
    // A 12-unit font under a scale of 2 by 0.1 has an em of 24 x 1.2 pixels: 1.2 is at least 0.5,
    // 24 is at most 4096, and 24 is at most 1.2 x 64 = 76.8, so it fits.
    return small >= kMinTextPixels && large <= kMaxTextPixels && large <= small * kMaxTextStretch;
}

std::vector<Point> ClipPolygon(const std::vector<Point>& polygon, const Rect& box)
{
    // One Sutherland-Hodgman pass per edge: left, right, top, bottom. A polygon wholly outside
    // comes back empty.
    std::vector<Point> out = ClipAgainst(
        polygon, [&](Point p) { return p.x >= box.left; }, [&](Point a, Point b) { return AtX(a, b, box.left); });
    out = ClipAgainst(
        out, [&](Point p) { return p.x <= box.right; }, [&](Point a, Point b) { return AtX(a, b, box.right); });
    out = ClipAgainst(
        out, [&](Point p) { return p.y >= box.top; }, [&](Point a, Point b) { return AtY(a, b, box.top); });
    return ClipAgainst(
        out, [&](Point p) { return p.y <= box.bottom; }, [&](Point a, Point b) { return AtY(a, b, box.bottom); });
}

std::vector<std::vector<Point>> ClipPolyline(const std::vector<Point>& line, const Rect& box)
{
    std::vector<std::vector<Point>> pieces;
    // A single point has no segment to clip; it is kept whole or not at all.
    if (line.size() == 1) {
        if (Inside(line.front(), box))
            pieces.push_back(line);
        return pieces;
    }
    bool open = false;  // the last piece ends where the next segment starts
    for (std::size_t i = 1; i < line.size(); ++i) {
        Point a = line[i - 1], b = line[i];
        if (!ClipSegment(a, b, box)) {
            open = false;
            continue;
        }
        if (!open)
            pieces.push_back({a});
        pieces.back().push_back(b);
        // ClipSegment leaves b untouched when the segment runs to its end inside the box, so the
        // equality holds exactly. For (-5,5) → (5,5) → (5,-5) in a 0..10 box, the pieces are one
        // list, (0,5), (5,5), (5,0).
        open = b == line[i];
    }
    return pieces;
}

Fit FitToPicture(Command& command, int width, int height, std::uint64_t& work)
{
    // The command itself costs one unit even when it is left out.
    work = 1;
    const Transform& t = command.transform;
    if (!IsDrawable(t))
        return Fit::Undrawable;
    // Dereferencing is sound here, because IsDrawable has already required the inverse to exist.
    const Transform toCommand = *Inverse(t);
    const bool stroked = command.pen.style != PenStyle::Null;
    const bool filled = command.brush.style != BrushStyle::Null;
    const double stretch = LargestStretch(t);
    // A pen is at least one pixel wide, as width 0 draws. A width of 3 under a stretch of 2 gives
    // 6 pixels.
    const double penPixels = stroked ? std::max(1.0, command.pen.width * stretch) : 0;
    // Text and bitmap costs never use the pen, so a wide pen rules out only the other shapes.
    if (penPixels > kMaxPenPixels && command.shape != Shape::Text && command.shape != Shape::Bitmap)
        return Fit::Undrawable;
    // Beyond this box nothing of the command shows, its pen and smoothing included.
    const Rect box = Grown(Rect{0, 0, double(width), double(height)}, penPixels / 2 + 2);
    const double pictureArea = double(width) * height;

    // Filling costs the visible part of the bounds; stroking the pen's width along
    // the visible length, but never more than covering the picture.
    const auto cost = [&](const Rect& bounds, double visibleLength) {
        // For example, a filled and stroked shape whose bounds show 100 x 50 pixels, with a
        // 6-pixel pen along 300 pixels of outline, costs (5000 + 1800) / 64, which is 106 units.
        double pixels = filled ? VisibleArea(bounds, width, height) : 0;
        if (stroked)
            pixels += std::min(visibleLength * penPixels, pictureArea);
        return Units(pixels);
    };

    switch (command.shape) {
    case Shape::Polyline:
    case Shape::Polygon: {
        const bool closed = command.shape == Shape::Polygon;
        std::vector<std::vector<Point>> kept;
        double length = 0;
        Rect bounds{0, 0, 0, 0};
        bool any = false;
        for (const auto& figure : command.polygons) {
            if (figure.empty())
                continue;
            // Mapping the figure onto the picture costs one unit per point.
            work += figure.size();
            std::vector<Point> onPicture = Mapped(figure, t);
            const bool whole = std::all_of(onPicture.begin(), onPicture.end(), [&](Point p) { return Inside(p, box); });
            std::vector<std::vector<Point>> pieces;
            // A figure wholly inside the box is kept unclipped. A closed figure clips to one
            // polygon, which may be empty. An open one may break into several pieces, each kept as
            // its own entry of polygons.
            if (whole)
                pieces.push_back(std::move(onPicture));
            else if (closed)
                pieces.push_back(ClipPolygon(onPicture, box));
            else
                pieces = ClipPolyline(onPicture, box);
            for (auto& piece : pieces) {
                if (piece.empty())
                    continue;
                for (std::size_t i = 1; i < piece.size(); ++i)
                    length += Length(piece[i - 1], piece[i]);
                if (closed && piece.size() > 1)
                    length += Length(piece.back(), piece.front());
                const Rect b = Bounds(piece);
                bounds = any ? Rect{std::min(bounds.left, b.left), std::min(bounds.top, b.top),
                                    std::max(bounds.right, b.right), std::max(bounds.bottom, b.bottom)}
                             : b;
                any = true;
                work += piece.size();
                // Clipped pieces are in picture pixels, so they are mapped back through the
                // inverse; whole figures keep their original points, with no round trip.
                kept.push_back(whole ? figure : Mapped(piece, toCommand));
            }
        }
        // Every figure was empty or lay wholly outside the box.
        if (kept.empty())
            return Fit::Hidden;
        command.polygons = std::move(kept);
        work += cost(bounds, length);
        return Fit::Drawn;
    }
    case Shape::Rectangle:
    case Shape::RoundRect:
    case Shape::Ellipse:
    case Shape::Bitmap: {
        const Rect& r = command.rect;
        // These shapes are not clipped and are always Drawn. The clipped perimeter of the mapped
        // rectangle prices the outline of rounded and elliptic shapes too.
        const std::vector<Point> corners =
            Mapped({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}, t);
        double length = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Point a = corners[i], b = corners[(i + 1) % corners.size()];
            if (ClipSegment(a, b, box))
                length += Length(a, b);
        }
        // A bitmap costs only the area of it that shows; its pen and brush do not count.
        if (command.shape == Shape::Bitmap) {
            work += Units(VisibleArea(Bounds(corners), width, height));
            return Fit::Drawn;
        }
        work += cost(Bounds(corners), length);
        return Fit::Drawn;
    }
    case Shape::Path: {
        if (command.path.empty())
            return Fit::Hidden;
        std::vector<Point> points;
        points.reserve(command.path.size() * 3);
        double length = 0;
        // The first element's point starts the length. The control points of curves are included,
        // and a Bézier curve lies inside its control points' hull and is no longer than the line
        // through them, so area and length are upper bounds.
        Point last = t.Map(command.path.front().p);
        for (const PathElement& e : command.path) {
            std::vector<Point> through;
            if (e.op == PathOp::CubicTo)
                through = {t.Map(e.c1), t.Map(e.c2)};
            through.push_back(t.Map(e.p));
            for (const Point& p : through) {
                points.push_back(p);
                // Stroking a path costs its whole length, inside the picture or not.
                if (e.op != PathOp::MoveTo)
                    length += Length(last, p);
                last = p;
            }
        }
        work += command.path.size();
        // Unlike the other shapes, a path's stroke cost is not capped at the picture's area.
        double pixels = filled ? VisibleArea(Bounds(points), width, height) : 0;
        if (stroked)
            pixels += length * penPixels;
        work += Units(pixels);
        return Fit::Drawn;
    }
    case Shape::Text: {
        const Point em = TextEmPixels(command);
        if (!TextFits(command))
            return std::max(em.x, em.y) < kMinTextPixels ? Fit::Hidden : Fit::Undrawable;
        // Each byte of text costs 1 plus its em area in units, capped at the picture. Ten bytes at
        // a 32 x 32 em give 10 x (1 + 16) = 170.
        work += command.text.size() * (1 + Units(std::min(em.x * em.y, pictureArea)));
        return Fit::Drawn;
    }
    }
    return Fit::Drawn;
}

}  // namespace pigmora::metafile
