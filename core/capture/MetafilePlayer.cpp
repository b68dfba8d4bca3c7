#include "core/capture/MetafilePlayer.h"

#include <algorithm>
#include <cmath>

#include "core/text/Cp950.h"

namespace pigmora::metafile {

namespace {

constexpr std::size_t kMaxSavedStates = 1024;
constexpr int kBig5Charset = 136;
constexpr int kDefaultCharset = 1;
// A quarter ellipse as a cubic curve: the control points lie this share of the radius out.
constexpr double kKappa = 0.5522847498;

// Millimetres per logical unit of the fixed map modes.
double MillimetresPerUnit(MapMode mode)
{
    switch (mode) {
    case MapMode::LoMetric: return 0.1;
    case MapMode::HiMetric: return 0.01;
    case MapMode::LoEnglish: return 0.254;
    case MapMode::HiEnglish: return 0.0254;
    case MapMode::Twips: return 25.4 / 1440;
    default: return 1;
    }
}

double NonZero(double v)
{
    return v == 0 ? 1 : v;
}

}  // namespace

ColorRef ColorFromFile(std::uint32_t value)
{
    return value & 0xFFFFFF;  // the top byte marks palette colours, which show as plain ones
}

PenStyle PenStyleFromFile(std::uint32_t style)
{
    switch (style & 0x0F) {
    case 1: return PenStyle::Dash;
    case 2: return PenStyle::Dot;
    case 3: return PenStyle::DashDot;
    case 4: return PenStyle::DashDotDot;
    case 5: return PenStyle::Null;
    default: return PenStyle::Solid;  // solid and inside-frame
    }
}

Transform Transform::Then(const Transform& b) const
{
    const Transform& a = *this;
    return {b.m11 * a.m11 + b.m21 * a.m12,      b.m12 * a.m11 + b.m22 * a.m12,
            b.m11 * a.m21 + b.m21 * a.m22,      b.m12 * a.m21 + b.m22 * a.m22,
            b.m11 * a.dx + b.m21 * a.dy + b.dx, b.m12 * a.dx + b.m22 * a.dy + b.dy};
}

MetafilePlayer::MetafilePlayer(bool emf, std::size_t slots, double devicePixelsPerMm)
    : emf_(emf), devicePixelsPerMm_(devicePixelsPerMm), objects_(slots)
{
}

void MetafilePlayer::CreateObject(std::optional<std::uint32_t> slot, GdiObject object)
{
    if (slot) {
        if (*slot < objects_.size())
            objects_[*slot] = std::move(object);
        return;
    }
    // A table that is full takes no more objects; selecting them later finds nothing.
    const auto free = std::find_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o; });
    if (free != objects_.end())
        *free = std::move(object);
}

void MetafilePlayer::SelectObject(std::uint32_t slot)
{
    if (slot >= objects_.size() || !objects_[slot])
        return;
    const GdiObject& object = *objects_[slot];
    switch (object.kind) {
    case ObjectKind::Pen: dc.pen = object.pen; break;
    case ObjectKind::Brush: dc.brush = object.brush; break;
    case ObjectKind::Font: dc.font = object.font; break;
    case ObjectKind::Other: break;
    }
}

void MetafilePlayer::SelectStockObject(std::uint32_t stock)
{
    const ColorRef greys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
    if (stock <= 4)
        dc.brush = {BrushStyle::Solid, greys[stock], 0};
    else if (stock == 5)
        dc.brush = {BrushStyle::Null, 0, 0};
    else if (stock == 6 || stock == 7)
        dc.pen = {PenStyle::Solid, 0, stock == 6 ? 0xFFFFFFu : 0u};
    else if (stock == 8)
        dc.pen = {PenStyle::Null, 0, 0};
}

void MetafilePlayer::DeleteObject(std::uint32_t slot)
{
    if (slot < objects_.size())
        objects_[slot].reset();
}

void MetafilePlayer::SaveDC()
{
    if (saved_.size() < kMaxSavedStates)
        saved_.push_back(dc);
}

void MetafilePlayer::RestoreDC(int which)
{
    // -n goes n states back; a positive n is the n-th saved state counted from the first.
    std::size_t keep;
    if (which < 0) {
        const std::size_t back = static_cast<std::size_t>(-static_cast<long long>(which));
        if (back > saved_.size())
            return;
        keep = saved_.size() - back;
    } else {
        if (which == 0 || static_cast<std::size_t>(which) > saved_.size())
            return;
        keep = static_cast<std::size_t>(which) - 1;
    }
    dc = saved_[keep];
    saved_.resize(keep);
}

Transform MetafilePlayer::PageTransform() const
{
    if (!emf_) {
        // The window fills the picture: first onto the unit square, Finish scales it.
        const double sx = 1 / NonZero(dc.windowExt.x), sy = 1 / NonZero(dc.windowExt.y);
        return {sx, 0, 0, sy, -dc.windowOrg.x * sx, -dc.windowOrg.y * sy};
    }
    double sx = 1, sy = 1;
    switch (dc.mapMode) {
    case MapMode::Text:
        break;
    case MapMode::Isotropic:
    case MapMode::Anisotropic:
        sx = dc.viewportExt.x / NonZero(dc.windowExt.x);
        sy = dc.viewportExt.y / NonZero(dc.windowExt.y);
        if (dc.mapMode == MapMode::Isotropic) {
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
        break;
    default:
        sx = MillimetresPerUnit(dc.mapMode) * devicePixelsPerMm_;
        sy = -sx;
        break;
    }
    const Transform page{sx, 0, 0, sy, dc.viewportOrg.x - dc.windowOrg.x * sx, dc.viewportOrg.y - dc.windowOrg.y * sy};
    return dc.world.Then(page);
}

Command MetafilePlayer::Begin(Shape shape) const
{
    Command command;
    command.shape = shape;
    command.transform = PageTransform();
    command.pen = dc.pen;
    command.brush = dc.brush;
    command.winding = dc.winding;
    return command;
}

void MetafilePlayer::MoveTo(Point p)
{
    dc.position = p;
    if (dc.inPath)
        dc.path.push_back({PathOp::MoveTo, p, {}, {}});
}

void MetafilePlayer::LineTo(Point p)
{
    if (dc.inPath) {
        if (dc.path.empty())
            dc.path.push_back({PathOp::MoveTo, dc.position, {}, {}});
        dc.path.push_back({PathOp::LineTo, p, {}, {}});
    } else {
        Command line = Begin(Shape::Polyline);
        line.polygons = {{dc.position, p}};
        picture_.commands.push_back(std::move(line));
    }
    dc.position = p;
}

void MetafilePlayer::Polyline(std::vector<Point> points)
{
    if (points.empty())
        return;
    if (dc.inPath) {
        dc.path.push_back({PathOp::MoveTo, points.front(), {}, {}});
        for (std::size_t i = 1; i < points.size(); ++i)
            dc.path.push_back({PathOp::LineTo, points[i], {}, {}});
        return;
    }
    Command line = Begin(Shape::Polyline);
    line.polygons = {std::move(points)};
    picture_.commands.push_back(std::move(line));
}

void MetafilePlayer::PolylineTo(const std::vector<Point>& points)
{
    for (const Point& p : points)
        LineTo(p);
}

void MetafilePlayer::PolyBezier(const std::vector<Point>& points, bool fromCurrent)
{
    std::vector<PathElement> curve;
    std::size_t i = 0;
    if (fromCurrent) {
        curve.push_back({PathOp::MoveTo, dc.position, {}, {}});
    } else {
        if (points.empty())
            return;
        curve.push_back({PathOp::MoveTo, points[0], {}, {}});
        i = 1;
    }
    for (; i + 3 <= points.size(); i += 3)
        curve.push_back({PathOp::CubicTo, points[i + 2], points[i], points[i + 1]});
    if (curve.size() > 1)
        dc.position = curve.back().p;
    if (dc.inPath) {
        // Continuing a figure, the curve needs no move of its own.
        const bool continues = fromCurrent && !dc.path.empty();
        dc.path.insert(dc.path.end(), curve.begin() + (continues ? 1 : 0), curve.end());
        return;
    }
    Command path = Begin(Shape::Path);
    path.brush.style = BrushStyle::Null;
    path.path = std::move(curve);
    picture_.commands.push_back(std::move(path));
}

void MetafilePlayer::Polygons(std::vector<std::vector<Point>> polygons)
{
    if (dc.inPath) {
        for (const auto& polygon : polygons) {
            if (polygon.empty())
                continue;
            dc.path.push_back({PathOp::MoveTo, polygon.front(), {}, {}});
            for (std::size_t i = 1; i < polygon.size(); ++i)
                dc.path.push_back({PathOp::LineTo, polygon[i], {}, {}});
            dc.path.push_back({PathOp::Close, polygon.front(), {}, {}});
        }
        return;
    }
    Command polygon = Begin(Shape::Polygon);
    polygon.polygons = std::move(polygons);
    picture_.commands.push_back(std::move(polygon));
}

void MetafilePlayer::AddPathRect(Rect r)
{
    dc.path.push_back({PathOp::MoveTo, {r.left, r.top}, {}, {}});
    dc.path.push_back({PathOp::LineTo, {r.right, r.top}, {}, {}});
    dc.path.push_back({PathOp::LineTo, {r.right, r.bottom}, {}, {}});
    dc.path.push_back({PathOp::LineTo, {r.left, r.bottom}, {}, {}});
    dc.path.push_back({PathOp::Close, {r.left, r.top}, {}, {}});
}

void MetafilePlayer::Rectangle(Rect r)
{
    if (dc.inPath) {
        AddPathRect(r);
        return;
    }
    Command rect = Begin(Shape::Rectangle);
    rect.rect = r;
    picture_.commands.push_back(std::move(rect));
}

void MetafilePlayer::RoundRect(Rect r, Point corner)
{
    if (dc.inPath) {
        AddPathRect(r);
        return;
    }
    Command rect = Begin(Shape::RoundRect);
    rect.rect = r;
    rect.corner = corner;
    picture_.commands.push_back(std::move(rect));
}

void MetafilePlayer::Ellipse(Rect r)
{
    if (dc.inPath) {
        const double cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        const double rx = (r.right - r.left) / 2, ry = (r.bottom - r.top) / 2;
        const double kx = rx * kKappa, ky = ry * kKappa;
        dc.path.push_back({PathOp::MoveTo, {cx + rx, cy}, {}, {}});
        dc.path.push_back({PathOp::CubicTo, {cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry}});
        dc.path.push_back({PathOp::CubicTo, {cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky}});
        dc.path.push_back({PathOp::CubicTo, {cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry}});
        dc.path.push_back({PathOp::CubicTo, {cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky}});
        dc.path.push_back({PathOp::Close, {cx + rx, cy}, {}, {}});
        return;
    }
    Command ellipse = Begin(Shape::Ellipse);
    ellipse.rect = r;
    picture_.commands.push_back(std::move(ellipse));
}

void MetafilePlayer::FillRect(Rect r, ColorRef color)
{
    Command rect = Begin(Shape::Rectangle);
    rect.rect = r;
    rect.pen.style = PenStyle::Null;
    rect.brush = {BrushStyle::Solid, color, 0};
    picture_.commands.push_back(std::move(rect));
}

void MetafilePlayer::Text(Point origin, std::string utf8, bool useCurrentPosition)
{
    if (utf8.empty())
        return;
    Command text = Begin(Shape::Text);
    text.origin = useCurrentPosition ? dc.position : origin;
    text.text = std::move(utf8);
    text.font = dc.font;
    text.textColor = dc.textColor;
    text.align = dc.align;
    picture_.commands.push_back(std::move(text));
}

void MetafilePlayer::DrawBitmap(Rect destination, Bitmap bitmap, Rect source)
{
    Command command = Begin(Shape::Bitmap);
    command.rect = destination;
    command.source = source;
    command.bitmap = static_cast<int>(picture_.bitmaps.size());
    picture_.bitmaps.push_back(std::move(bitmap));
    picture_.commands.push_back(std::move(command));
}

void MetafilePlayer::BeginPath()
{
    dc.inPath = true;
    dc.path.clear();
}

void MetafilePlayer::EndPath()
{
    dc.inPath = false;
}

void MetafilePlayer::AbortPath()
{
    dc.inPath = false;
    dc.path.clear();
}

void MetafilePlayer::CloseFigure()
{
    if (dc.inPath && !dc.path.empty())
        dc.path.push_back({PathOp::Close, dc.position, {}, {}});
}

void MetafilePlayer::DrawPath(bool fill, bool stroke)
{
    if (dc.path.empty())
        return;
    Command path = Begin(Shape::Path);
    if (!fill)
        path.brush.style = BrushStyle::Null;
    if (!stroke)
        path.pen.style = PenStyle::Null;
    path.path = std::move(dc.path);
    dc.path.clear();
    dc.inPath = false;
    picture_.commands.push_back(std::move(path));
}

Picture MetafilePlayer::Finish(const Transform& toPicture, int width, int height)
{
    Picture picture = std::move(picture_);
    picture.width = width;
    picture.height = height;
    for (Command& command : picture.commands)
        command.transform = command.transform.Then(toPicture);
    return picture;
}

std::string DecodeAnsiText(std::string_view bytes, int charset)
{
    if (charset == kBig5Charset || charset == kDefaultCharset)
        return Cp950ToUtf8(bytes);
    std::string utf8;
    for (const char c : bytes)
        AppendUtf8(utf8, static_cast<unsigned char>(c));
    return utf8;
}

std::string DecodeUtf16Text(std::string_view bytes)
{
    std::string utf8;
    const auto unit = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    const std::size_t count = bytes.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        char32_t c = unit(i);
        if (c == 0)
            break;
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;  // a lone half of a pair
        }
        AppendUtf8(utf8, c);
    }
    return utf8;
}

}  // namespace pigmora::metafile
