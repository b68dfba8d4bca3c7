/*
 * Plays metafile records against a device-context state, dc, and turns drawing calls into
 * Commands. dc holds the pen, brush, font, map mode, window and viewport, world transform, current
 * position and path. While a path is open, drawing calls append path elements; otherwise each call
 * emits a Command stamped with the current page transform, pen and brush. Objects, saved states,
 * commands, path elements and bitmaps are charged through Spend. Finish composes each command with
 * the picture transform, fits it with FitToPicture and drops what is hidden or undrawable;
 * FinishInto reports TooComplex when OverLimit holds afterwards.
 */
#include "core/capture/MetafilePlayer.h"

#include <algorithm>
#include <cmath>

#include "core/capture/MetafileLimits.h"
#include "core/text/Cp950.h"

namespace pigmora::metafile {

namespace {

// SaveDC stores no state beyond this depth, though it still charges for each call.
constexpr std::size_t kMaxSavedStates = 1024;
// Both this charset and the default one are read as code page 950 by DecodeAnsiText.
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

// Work units (MetafileLimits.h) for what a value of this type holds.
template <typename T>
constexpr std::uint64_t UnitsOf(std::uint64_t count = 1)
{
    // Rounds a value's size up to whole 8-byte units: a 20-byte type costs 3 units per value.
    return count * ((sizeof(T) + kBytesPerWorkUnit - 1) / kBytesPerWorkUnit);
}

double NonZero(double v)
{
    // A zero extent becomes 1 so that the scales in PageTransform stay finite.
    return v == 0 ? 1 : v;
}

}  // namespace

ColorRef ColorFromFile(std::uint32_t value)
{
    return value & 0xFFFFFF;  // the top byte marks palette colours, which show as plain ones
}

PenStyle PenStyleFromFile(std::uint32_t style)
{
    // Only the low four bits select the style; higher bits, such as end caps, joins and the
    // geometric flag, are masked off.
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
    // The composition applies a first and b second. The x coefficient of x'' is b.m11 a.m11 +
    // b.m21 a.m12, and the translation is b applied to (a.dx, a.dy).
    return {b.m11 * a.m11 + b.m21 * a.m12,      b.m12 * a.m11 + b.m22 * a.m12,
            b.m11 * a.m21 + b.m21 * a.m22,      b.m12 * a.m21 + b.m22 * a.m22,
            b.m11 * a.dx + b.m21 * a.dy + b.dx, b.m12 * a.dx + b.m22 * a.dy + b.dy};
}

void SharedPath::push_back(const PathElement& element)
{
    // Copies of a saved dc share one buffer, each reading only its own first length_ elements.
    // Appending in place is sound while the buffer ends exactly at this copy's length.
    if (!buffer_) {
        buffer_ = std::make_shared<std::vector<PathElement>>();
    } else if (buffer_->size() != length_) {
        // Not reached while CutBackShared follows every restore; kept sound anyway.
        buffer_ = std::make_shared<std::vector<PathElement>>(buffer_->begin(), buffer_->begin() + length_);
    }
    buffer_->push_back(element);
    ++length_;
}

void SharedPath::clear()
{
    // The pointer is dropped rather than the buffer emptied, so saved states that share it keep
    // their elements.
    buffer_.reset();
    length_ = 0;
}

void SharedPath::CutBackShared()
{
    if (buffer_ && buffer_->size() > length_)
        buffer_->resize(length_);
}

std::vector<PathElement> SharedPath::Elements() const
{
    if (!buffer_)
        return {};
    // A copy of this path's own prefix, never of elements a later state appended.
    return std::vector<PathElement>(buffer_->begin(), buffer_->begin() + length_);
}

MetafilePlayer::MetafilePlayer(bool emf, std::size_t slots, double devicePixelsPerMm, std::uint64_t workLimit)
    : emf_(emf), devicePixelsPerMm_(devicePixelsPerMm), workLimit_(workLimit), slots_(slots)
{
}

void MetafilePlayer::CreateObject(std::optional<std::uint32_t> slot, GdiObject object)
{
    // The charge is made even when the object ends up stored nowhere.
    Spend(UnitsOf<GdiObject>() + object.font.face.size() / kBytesPerWorkUnit);
    if (slot) {
        // An explicit slot outside the table is ignored.
        if (*slot < slots_)
            objects_[*slot] = std::move(object);
        return;
    }
    // The lowest free slot; a table that is full takes no more objects, and selecting
    // them later finds nothing.
    std::uint32_t free;
    // A freed slot is reused first; only then is the next never-used slot taken.
    if (!freedSlots_.empty()) {
        free = freedSlots_.top();
        freedSlots_.pop();
    } else if (nextSlot_ < slots_) {
        free = nextSlot_++;
    } else {
        return;
    }
    objects_[free] = std::move(object);
}

void MetafilePlayer::SelectObject(std::uint32_t slot)
{
    const auto found = objects_.find(slot);
    if (found == objects_.end())
        return;
    const GdiObject& object = found->second;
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
    // Stock numbers 0 to 4 are solid brushes from white to black, 5 is the null brush, 6 and 7 are
    // white and black pens, and 8 is the null pen. Other stock numbers change nothing.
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
    // Only a slot that held an object is free again, so none is queued twice.
    if (objects_.erase(slot) > 0 && !emf_)
        freedSlots_.push(slot);
}

void MetafilePlayer::SaveDC()
{
    Spend(UnitsOf<DeviceContext>() + dc.font.face.size() / kBytesPerWorkUnit);
    if (saved_.size() < kMaxSavedStates)
        saved_.push_back(dc);
}

void MetafilePlayer::RestoreDC(int which)
{
    // -n goes n states back; a positive n is the n-th saved state counted from the first.
    std::size_t keep;
    if (which < 0) {
        // Negating through long long keeps the most negative int from overflowing.
        const std::size_t back = static_cast<std::size_t>(-static_cast<long long>(which));
        if (back > saved_.size())
            return;
        // With three states saved, -1 gives keep = 2, restores saved_[2] and leaves two saved. A
        // value of 1 restores saved_[0] and empties the stack.
        keep = saved_.size() - back;
    } else {
        if (which == 0 || static_cast<std::size_t>(which) > saved_.size())
            return;
        keep = static_cast<std::size_t>(which) - 1;
    }
    dc = saved_[keep];
    saved_.resize(keep);
    // This trims the shared buffer to the restored length, so the next push_back appends in place
    // instead of copying.
    dc.path.CutBackShared();
}

Transform MetafilePlayer::PageTransform() const
{
    if (!emf_) {
        // The window fills the picture: first onto the unit square, Finish scales it.
        const double sx = 1 / NonZero(dc.windowExt.x), sy = 1 / NonZero(dc.windowExt.y);
        // The WMF window maps onto the unit square; the toPicture transform given to Finish then
        // scales that square to the picture.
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
            // Isotropic takes the smaller magnitude on both axes and keeps each axis's sign, so
            // shapes keep their proportions, flips included.
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
        break;
    default:
        // Fixed modes scale by millimetres per unit times device pixels per millimetre; LoMetric
        // at 3.78 pixels/mm gives 0.378. Their y axis points up, hence the negated sy.
        sx = MillimetresPerUnit(dc.mapMode) * devicePixelsPerMm_;
        sy = -sx;
        break;
    }
    const Transform page{sx, 0, 0, sy, dc.viewportOrg.x - dc.windowOrg.x * sx, dc.viewportOrg.y - dc.windowOrg.y * sy};
    // The world transform comes first and the page mapping second, so world coordinates reach
    // device pixels.
    return dc.world.Then(page);
}

void MetafilePlayer::Add(Command command)
{
    // A Command's cost covers its own size, its path elements, and its text and font face bytes at
    // eight per unit.
    std::uint64_t units = UnitsOf<Command>() + UnitsOf<PathElement>(command.path.size()) +
                          (command.text.size() + command.font.face.size()) / kBytesPerWorkUnit;
    for (const auto& polygon : command.polygons)
        units += UnitsOf<std::vector<Point>>() + UnitsOf<Point>(polygon.size());
    Spend(units);
    picture_.commands.push_back(std::move(command));
}

void MetafilePlayer::AddToPath(const PathElement& element)
{
    Spend(UnitsOf<PathElement>());
    dc.path.push_back(element);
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
        AddToPath({PathOp::MoveTo, p, {}, {}});
}

void MetafilePlayer::LineTo(Point p)
{
    if (dc.inPath) {
        // A line drawn into an empty path first gets a MoveTo at the current position, so the
        // figure has a start.
        if (dc.path.empty())
            AddToPath({PathOp::MoveTo, dc.position, {}, {}});
        AddToPath({PathOp::LineTo, p, {}, {}});
    } else {
        Command line = Begin(Shape::Polyline);
        line.polygons = {{dc.position, p}};
        Add(std::move(line));
    }
    dc.position = p;
}

void MetafilePlayer::Polyline(std::vector<Point> points)
{
    // Unlike LineTo, Polyline leaves the current position where it was.
    if (points.empty())
        return;
    if (dc.inPath) {
        AddToPath({PathOp::MoveTo, points.front(), {}, {}});
        for (std::size_t i = 1; i < points.size(); ++i)
            AddToPath({PathOp::LineTo, points[i], {}, {}});
        return;
    }
    Command line = Begin(Shape::Polyline);
    line.polygons = {std::move(points)};
    Add(std::move(line));
}

void MetafilePlayer::PolylineTo(const std::vector<Point>& points)
{
    // Outside a path, each segment becomes its own two-point command.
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
    // Points come in threes (first control, second control, end), and a partial group at the end
    // is dropped. For 7 points without fromCurrent: a MoveTo to p0, then a CubicTo to p3 over p1
    // and p2, then one to p6 over p4 and p5.
    for (; i + 3 <= points.size(); i += 3)
        curve.push_back({PathOp::CubicTo, points[i + 2], points[i], points[i + 1]});
    // The position moves only when at least one curve was read.
    if (curve.size() > 1)
        dc.position = curve.back().p;
    if (dc.inPath) {
        // Continuing a figure, the curve needs no move of its own.
        const bool continues = fromCurrent && !dc.path.empty();
        for (auto element = curve.begin() + (continues ? 1 : 0); element != curve.end(); ++element)
            AddToPath(*element);
        return;
    }
    Command path = Begin(Shape::Path);
    // A bare Bézier is drawn as a line only, never filled.
    path.brush.style = BrushStyle::Null;
    path.path = std::move(curve);
    Add(std::move(path));
}

void MetafilePlayer::Polygons(std::vector<std::vector<Point>> polygons)
{
    if (dc.inPath) {
        for (const auto& polygon : polygons) {
            if (polygon.empty())
                continue;
            AddToPath({PathOp::MoveTo, polygon.front(), {}, {}});
            for (std::size_t i = 1; i < polygon.size(); ++i)
                AddToPath({PathOp::LineTo, polygon[i], {}, {}});
            // Each non-empty polygon in a path becomes a closed figure of its own.
            AddToPath({PathOp::Close, polygon.front(), {}, {}});
        }
        return;
    }
    Command polygon = Begin(Shape::Polygon);
    polygon.polygons = std::move(polygons);
    Add(std::move(polygon));
}

void MetafilePlayer::AddPathRect(Rect r)
{
    AddToPath({PathOp::MoveTo, {r.left, r.top}, {}, {}});
    AddToPath({PathOp::LineTo, {r.right, r.top}, {}, {}});
    AddToPath({PathOp::LineTo, {r.right, r.bottom}, {}, {}});
    AddToPath({PathOp::LineTo, {r.left, r.bottom}, {}, {}});
    AddToPath({PathOp::Close, {r.left, r.top}, {}, {}});
}

void MetafilePlayer::Rectangle(Rect r)
{
    if (dc.inPath) {
        AddPathRect(r);
        return;
    }
    Command rect = Begin(Shape::Rectangle);
    rect.rect = r;
    Add(std::move(rect));
}

void MetafilePlayer::RoundRect(Rect r, Point corner)
{
    if (dc.inPath) {
        // Inside a path, the rounded rectangle is added as a plain rectangle.
        AddPathRect(r);
        return;
    }
    Command rect = Begin(Shape::RoundRect);
    rect.rect = r;
    rect.corner = corner;
    Add(std::move(rect));
}

void MetafilePlayer::Ellipse(Rect r)
{
    if (dc.inPath) {
        // Four cubic quarters, starting at the right-hand point and running through the bottom,
        // left and top. For r = (0, 0, 100, 50): centre (50, 25), radii 50 and 25, control offsets
        // of about 27.6 and 13.8.
        const double cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        const double rx = (r.right - r.left) / 2, ry = (r.bottom - r.top) / 2;
        const double kx = rx * kKappa, ky = ry * kKappa;
        AddToPath({PathOp::MoveTo, {cx + rx, cy}, {}, {}});
        AddToPath({PathOp::CubicTo, {cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry}});
        AddToPath({PathOp::CubicTo, {cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky}});
        AddToPath({PathOp::CubicTo, {cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry}});
        AddToPath({PathOp::CubicTo, {cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky}});
        AddToPath({PathOp::Close, {cx + rx, cy}, {}, {}});
        return;
    }
    Command ellipse = Begin(Shape::Ellipse);
    ellipse.rect = r;
    Add(std::move(ellipse));
}

void MetafilePlayer::FillRect(Rect r, ColorRef color)
{
    Command rect = Begin(Shape::Rectangle);
    rect.rect = r;
    // The fill uses the given colour whatever brush is selected, and no outline is drawn.
    rect.pen.style = PenStyle::Null;
    rect.brush = {BrushStyle::Solid, color, 0};
    Add(std::move(rect));
}

void MetafilePlayer::Text(Point origin, std::string utf8, bool useCurrentPosition)
{
    if (utf8.empty())
        return;
    Command text = Begin(Shape::Text);
    // With useCurrentPosition the text is placed at the current position and the origin argument
    // is ignored.
    text.origin = useCurrentPosition ? dc.position : origin;
    text.text = std::move(utf8);
    text.font = dc.font;
    text.textColor = dc.textColor;
    text.align = dc.align;
    Add(std::move(text));
}

void MetafilePlayer::DrawBitmap(Rect destination, Bitmap bitmap, Rect source)
{
    Command command = Begin(Shape::Bitmap);
    command.rect = destination;
    command.source = source;
    // The index is the bitmap's position before it is pushed, so the command points at it.
    command.bitmap = static_cast<int>(picture_.bitmaps.size());
    // Pixels cost two per unit, at four bytes each.
    Spend(bitmap.pixels.size() * sizeof(std::uint32_t) / kBytesPerWorkUnit);
    picture_.bitmaps.push_back(std::move(bitmap));
    Add(std::move(command));
}

void MetafilePlayer::BeginPath()
{
    dc.inPath = true;
    dc.path.clear();
}

void MetafilePlayer::EndPath()
{
    // The path is kept so that a later DrawPath can draw it.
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
        AddToPath({PathOp::Close, dc.position, {}, {}});
}

void MetafilePlayer::DrawPath(bool fill, bool stroke)
{
    // With an empty path nothing is drawn, and path mode stays as it was.
    if (dc.path.empty())
        return;
    Command path = Begin(Shape::Path);
    if (!fill)
        path.brush.style = BrushStyle::Null;
    if (!stroke)
        path.pen.style = PenStyle::Null;
    path.path = dc.path.Elements();
    dc.path.clear();
    dc.inPath = false;
    Add(std::move(path));
}

PictureSize FittedPictureSize(double width, double height)
{
    // Only shrinks: an 8192 x 2048 picture gives 4096 x 1024, while a 0.3 x 0.2 one rounds to 0
    // and is raised to 1 x 1.
    const double fit = std::min(1.0, kMaxPictureSide / std::max(width, height));
    return {std::max(1, static_cast<int>(std::lround(width * fit))),
            std::max(1, static_cast<int>(std::lround(height * fit)))};
}

void MetafilePlayer::FinishInto(Result& result, const Transform& toPicture, int width, int height, std::size_t end)
{
    Picture picture = Finish(toPicture, width, height);
    // When the picture is refused, only the error is set; result's picture, end, work and skipped
    // keep their values.
    if (OverLimit()) {
        result.error = Error::TooComplex;
        return;
    }
    result.picture = std::move(picture);
    result.end = end;
    result.work = work_;
    result.skipped = skipped_;
}

Picture MetafilePlayer::Finish(const Transform& toPicture, int width, int height)
{
    Picture picture = std::move(picture_);
    picture.width = width;
    picture.height = height;
    std::vector<Command> drawable;
    drawable.reserve(picture.commands.size());
    for (Command& command : picture.commands) {
        // FitToPicture expects a transform onto picture pixels, so the composition must come
        // before the fitting.
        command.transform = command.transform.Then(toPicture);
        std::uint64_t work = 0;
        const Fit fit = FitToPicture(command, width, height, work);
        Spend(work);
        if (fit == Fit::Drawn)
            drawable.push_back(std::move(command));
        else if (fit == Fit::Undrawable)
            ++skipped_;
    }
    picture.commands = std::move(drawable);
    return picture;
}

std::string DecodeAnsiText(std::string_view bytes, int charset)
{
    if (charset == kBig5Charset || charset == kDefaultCharset)
        return Cp950ToUtf8(bytes);
    std::string utf8;
    // For any other charset, each byte becomes the character with the same number.
    for (const char c : bytes)
        AppendUtf8(utf8, static_cast<unsigned char>(c));
    return utf8;
}

std::string DecodeUtf16Text(std::string_view bytes)
{
    std::string utf8;
    const auto unit = [&](std::size_t i) {
        // Units are little-endian byte pairs; an odd trailing byte is ignored.
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    const std::size_t count = bytes.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        char32_t c = unit(i);
        // The text ends at the first NUL unit, even when bytes follow it.
        if (c == 0)
            break;
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
            // A high and a low half combine into one character: D83D followed by DE00 gives
            // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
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
