// Enhanced metafiles: a header record, then records of a 32-bit type and a 32-bit
// byte size each, up to the end-of-file record.
#include <cmath>

#include "core/capture/ByteReader.h"
#include "core/capture/Dib.h"
#include "core/capture/MetafileLimits.h"
#include "core/capture/MetafilePlayer.h"

namespace pigmora::metafile {

namespace {

constexpr std::uint32_t kSignature = 0x464D4520;  // " EMF"
// This is the smallest header accepted. The header fields read here, up to the millimetre size,
// end at byte 88.
constexpr std::size_t kHeaderSize = 88;
// Used when the header gives no usable device size, and as the resolution the finished picture is
// sized for.
constexpr double kPictureDpi = 96;

// Record type numbers as found in each record's first 32 bits. Any type not handled in PlayRecord
// falls to its default case and is ignored.
enum Record : std::uint32_t {
    kHeader = 1, kPolyBezier = 2, kPolygon = 3, kPolyline = 4, kPolyBezierTo = 5, kPolylineTo = 6,
    kPolyPolyline = 7, kPolyPolygon = 8, kSetWindowExt = 9, kSetWindowOrg = 10, kSetViewportExt = 11,
    kSetViewportOrg = 12, kEof = 14, kSetMapMode = 17, kSetBkMode = 18, kSetPolyFillMode = 19,
    kSetTextAlign = 22, kSetTextColor = 24, kSetBkColor = 25, kMoveTo = 27, kSaveDC = 33, kRestoreDC = 34,
    kSetWorldTransform = 35, kModifyWorldTransform = 36, kSelectObject = 37, kCreatePen = 38,
    kCreateBrushIndirect = 39, kDeleteObject = 40, kEllipse = 42, kRectangle = 43, kRoundRect = 44,
    kLineTo = 54, kBeginPath = 59, kEndPath = 60, kCloseFigure = 61, kFillPath = 62,
    kStrokeAndFillPath = 63, kStrokePath = 64, kAbortPath = 68, kBitBlt = 76, kStretchBlt = 77,
    kStretchDIBits = 81, kExtCreateFontIndirectW = 82, kExtTextOutA = 83, kExtTextOutW = 84,
    kPolyBezier16 = 85, kPolygon16 = 86, kPolyline16 = 87, kPolyBezierTo16 = 88, kPolylineTo16 = 89,
    kPolyPolyline16 = 90, kPolyPolygon16 = 91, kCreateDIBPatternBrushPt = 94, kExtCreatePen = 95,
};

// This high bit in a SelectObject index picks a stock object, and the remaining bits give its
// number.
constexpr std::uint32_t kStockObject = 0x80000000u;
constexpr std::uint32_t kOpaqueText = 0x2;
constexpr std::uint32_t kNoRectangle = 0x100;
// Raster operations that are drawn when a BitBlt or StretchBlt record has no source bitmap.
constexpr std::uint32_t kPatCopy = 0x00F00021;
constexpr std::uint32_t kBlackness = 0x00000042;
constexpr std::uint32_t kWhiteness = 0x00FF0062;

ColorRef ReadColor(ByteReader& in)
{
    return ColorFromFile(in.U32());
}

Rect ReadRect(ByteReader& in)
{
    Rect r;
    r.left = in.I32();
    r.top = in.I32();
    r.right = in.I32();
    r.bottom = in.I32();
    return r;
}

// Small points are two 16-bit values and other points two 32-bit values, x before y.
Point ReadPoint(ByteReader& in, bool small)
{
    if (small) {
        const double x = in.I16();
        return {x, static_cast<double>(in.I16())};
    }
    const double x = in.I32();
    return {x, static_cast<double>(in.I32())};
}

// `count` points, or nothing when the record has not room for them.
bool ReadPoints(ByteReader& in, std::uint64_t count, bool small, std::vector<Point>& points)
{
    // Room is checked before resizing, so a huge count in a short record fails without allocating.
    // The count is 64-bit, so count * 8 cannot overflow for a 32-bit count.
    if (!in.Fits(count * (small ? 4 : 8)))
        return false;
    points.resize(count);
    for (Point& p : points)
        p = ReadPoint(in, small);
    return true;
}


// Style 0 is solid, 1 is null and 2 is hatched. Every other style becomes solid grey. The hatch is
// taken modulo 6, so 7 becomes 1.
Brush BrushOf(std::uint32_t style, ColorRef color, std::uint32_t hatch)
{
    switch (style) {
    case 0: return {BrushStyle::Solid, color, 0};
    case 2: return {BrushStyle::Hatched, color, static_cast<int>(hatch % 6)};
    case 1: return {BrushStyle::Null, color, 0};
    default: return {BrushStyle::Solid, 0x808080, 0};  // patterns: a grey stands in
    }
}

Transform ReadTransform(ByteReader& in)
{
    Transform t;
    t.m11 = in.F32();
    t.m12 = in.F32();
    t.m21 = in.F32();
    t.m22 = in.F32();
    t.dx = in.F32();
    t.dy = in.F32();
    return t;
}

// A bitmap given by offsets from the record's start; false when they leave the record.
bool RecordDib(std::string_view record, std::uint32_t offInfo, std::uint32_t sizeInfo, std::uint32_t offBits,
               std::uint32_t sizeBits, Bitmap& bitmap, bool& bottomUp, DibStatus& status)
{
    // Sums are made in 64 bits, so an offset near 2^32 plus a size cannot wrap past the check.
    if (std::uint64_t(offInfo) + sizeInfo > record.size() || std::uint64_t(offBits) + sizeBits > record.size())
        return false;
    status = DecodeDib(record.substr(offInfo, sizeInfo), record.substr(offBits, sizeBits), bitmap, bottomUp);
    // Unsupported and too-large bitmaps still leave the record well formed, and only Bad fails it.
    return status != DibStatus::Bad;
}

// Handles one record; false when its contents do not fit its size.
bool PlayRecord(MetafilePlayer& player, std::uint32_t type, std::string_view record)
{
    // Reading starts after the 8-byte type and size that begin every record.
    ByteReader in(record, 8);
    DeviceContext& dc = player.dc;
    switch (type) {
    case kSetWindowExt: dc.windowExt = ReadPoint(in, false); break;
    case kSetWindowOrg: dc.windowOrg = ReadPoint(in, false); break;
    case kSetViewportExt: dc.viewportExt = ReadPoint(in, false); break;
    case kSetViewportOrg: dc.viewportOrg = ReadPoint(in, false); break;
    case kSetMapMode: {
        const std::uint32_t mode = in.U32();
        // Only modes 1 to 8 are taken, and any other value leaves the mode unchanged.
        if (mode >= 1 && mode <= 8)
            dc.mapMode = static_cast<MapMode>(mode);
        break;
    }
    case kSetBkMode: in.U32(); break;
    // Value 2 sets winding fill, and any other value clears it.
    case kSetPolyFillMode: dc.winding = in.U32() == 2; break;
    case kSetTextAlign: dc.align = in.U32(); break;
    case kSetTextColor: dc.textColor = ReadColor(in); break;
    case kSetBkColor: dc.backgroundColor = ReadColor(in); break;
    case kMoveTo: player.MoveTo(ReadPoint(in, false)); break;
    case kLineTo: player.LineTo(ReadPoint(in, false)); break;
    case kSaveDC: player.SaveDC(); break;
    case kRestoreDC: player.RestoreDC(in.I32()); break;
    case kSetWorldTransform: {
        // A transform that cannot be drawn (or inverted, as GDI requires) is ignored.
        const Transform t = ReadTransform(in);
        if (IsDrawable(t))
            dc.world = t;
        else
            player.Skip();
        break;
    }
    case kModifyWorldTransform: {
        const Transform t = ReadTransform(in);
        // Mode 1 resets to the identity, 2 gives t.Then(world), 3 gives world.Then(t) and 4
        // replaces world with t. Any other mode keeps the current transform.
        const std::uint32_t mode = in.U32();
        Transform world = dc.world;
        if (mode == 1)
            world = Transform{};
        else if (mode == 2)
            world = t.Then(dc.world);
        else if (mode == 3)
            world = dc.world.Then(t);
        else if (mode == 4)
            world = t;
        // Products of drawable factors can still overflow: the result must be drawable too.
        if (IsDrawable(world))
            dc.world = world;
        else
            player.Skip();
        break;
    }
    case kSelectObject: {
        const std::uint32_t slot = in.U32();
        // For example, 0x80000005 selects stock object 5 rather than slot 5.
        if (slot & kStockObject)
            player.SelectStockObject(slot & ~kStockObject);
        else
            player.SelectObject(slot);
        break;
    }
    case kDeleteObject: player.DeleteObject(in.U32()); break;
    case kCreatePen: {
        const std::uint32_t slot = in.U32();
        GdiObject pen{ObjectKind::Pen, {}, {}, {}};
        pen.pen.style = PenStyleFromFile(in.U32());
        pen.pen.width = in.I32();
        in.I32();  // the width's unused y
        pen.pen.color = ReadColor(in);
        player.CreateObject(slot, pen);
        break;
    }
    case kExtCreatePen: {
        const std::uint32_t slot = in.U32();
        in.Skip(16);  // the pattern bitmap's offsets and sizes
        GdiObject pen{ObjectKind::Pen, {}, {}, {}};
        pen.pen.style = PenStyleFromFile(in.U32());
        pen.pen.width = in.U32();
        const std::uint32_t brushStyle = in.U32();
        pen.pen.color = ReadColor(in);
        // A null brush style turns the pen into a null pen, whatever style was read.
        if (brushStyle == 1)
            pen.pen.style = PenStyle::Null;
        player.CreateObject(slot, pen);
        break;
    }
    case kCreateBrushIndirect: {
        const std::uint32_t slot = in.U32();
        const std::uint32_t style = in.U32();
        const ColorRef color = ReadColor(in);
        GdiObject brush{ObjectKind::Brush, {}, BrushOf(style, color, in.U32()), {}};
        player.CreateObject(slot, brush);
        break;
    }
    case kCreateDIBPatternBrushPt: {
        const std::uint32_t slot = in.U32();
        // BrushOf maps style 5 to solid grey, so the pattern bitmap is never read.
        player.CreateObject(slot, GdiObject{ObjectKind::Brush, {}, BrushOf(5, 0, 0), {}});
        break;
    }
    case kExtCreateFontIndirectW: {
        const std::uint32_t slot = in.U32();
        GdiObject font{ObjectKind::Font, {}, {}, {}};
        // A negative height is used by its magnitude. The escapement is in tenths of a degree, so
        // 900 gives an angle of 90.
        font.font.height = std::abs(static_cast<double>(in.I32()));
        in.I32();  // width
        font.font.angle = in.I32() / 10.0;
        in.I32();  // orientation
        font.font.weight = in.I32();
        font.font.italic = in.U8() != 0;
        font.font.underline = in.U8() != 0;
        font.font.strikeOut = in.U8() != 0;
        in.Skip(5);  // character set, precision, quality, pitch
        // The face name is a 64-byte field, that is 32 UTF-16 units.
        font.font.face = DecodeUtf16Text(in.Bytes(64));
        // A zero height falls back to 12.
        if (font.font.height == 0)
            font.font.height = 12;
        player.CreateObject(slot, font);
        break;
    }
    case kEllipse: player.Ellipse(ReadRect(in)); break;
    case kRectangle: player.Rectangle(ReadRect(in)); break;
    case kRoundRect: {
        const Rect r = ReadRect(in);
        player.RoundRect(r, ReadPoint(in, false));
        break;
    }
    case kPolyBezier: case kPolygon: case kPolyline: case kPolyBezierTo: case kPolylineTo:
    case kPolyBezier16: case kPolygon16: case kPolyline16: case kPolyBezierTo16: case kPolylineTo16: {
        // The 16-bit types are numbered 83 above their 32-bit counterparts in the same order, so
        // 86 (kPolygon16) maps to 3 (kPolygon).
        const bool small = type >= kPolyBezier16;
        const std::uint32_t kind = small ? type - kPolyBezier16 + kPolyBezier : type;
        in.Skip(16);  // bounds
        std::vector<Point> points;
        // The point count comes straight from the record, and ReadPoints refuses a count the
        // record cannot hold.
        if (!ReadPoints(in, in.U32(), small, points))
            return false;
        switch (kind) {
        case kPolyBezier: player.PolyBezier(points, false); break;
        case kPolyBezierTo: player.PolyBezier(points, true); break;
        case kPolygon: player.Polygons({std::move(points)}); break;
        case kPolyline: player.Polyline(std::move(points)); break;
        // Only kPolylineTo is left for this branch.
        default: player.PolylineTo(points); break;
        }
        break;
    }
    case kPolyPolyline: case kPolyPolygon: case kPolyPolyline16: case kPolyPolygon16: {
        const bool small = type >= kPolyPolyline16;
        in.Skip(16);
        const std::uint32_t figures = in.U32();
        const std::uint32_t total = in.U32();
        // The per-figure counts must fit before the vector is sized, so a huge figure count fails
        // instead of allocating.
        if (!in.Fits(std::uint64_t(figures) * 4))
            return false;
        std::vector<std::uint32_t> counts(figures);
        std::uint64_t sum = 0;
        for (std::uint32_t& count : counts)
            sum += count = in.U32();
        std::vector<Point> points;
        if (sum != total || !ReadPoints(in, total, small, points))
            return false;
        std::vector<std::vector<Point>> polygons;
        std::size_t at = 0;
        for (const std::uint32_t count : counts) {
            polygons.emplace_back(points.begin() + at, points.begin() + at + count);
            at += count;
        }
        // A polygon record passes all its figures to the player in one call, while each polyline
        // is drawn by its own call.
        if (type == kPolyPolygon || type == kPolyPolygon16) {
            player.Polygons(std::move(polygons));
        } else {
            for (auto& line : polygons)
                player.Polyline(std::move(line));
        }
        break;
    }
    case kBeginPath: player.BeginPath(); break;
    case kEndPath: player.EndPath(); break;
    case kAbortPath: player.AbortPath(); break;
    case kCloseFigure: player.CloseFigure(); break;
    case kFillPath: player.DrawPath(true, false); break;
    case kStrokeAndFillPath: player.DrawPath(true, true); break;
    case kStrokePath: player.DrawPath(false, true); break;
    case kExtTextOutA: case kExtTextOutW: {
        in.Skip(16 + 12);  // bounds, graphics mode, scales
        const Point reference = ReadPoint(in, false);
        const std::uint32_t chars = in.U32();
        const std::uint32_t offString = in.U32();
        const std::uint32_t options = in.U32();
        const Rect opaque = ReadRect(in);
        if (in.Failed())
            return false;
        // Wide text takes 2 bytes per character. The 64-bit product keeps offString + bytes from
        // wrapping.
        const std::uint64_t bytes = std::uint64_t(chars) * (type == kExtTextOutW ? 2 : 1);
        if (chars > 0 && offString + bytes > record.size())
            return false;
        // The rectangle is filled with the background colour only when the opaque flag is set and
        // the no-rectangle flag is clear.
        if ((options & kOpaqueText) && !(options & kNoRectangle))
            player.FillRect(opaque, dc.backgroundColor);
        const std::string_view text = chars > 0 ? record.substr(offString, bytes) : std::string_view();
        player.Text(reference,
                    type == kExtTextOutW ? DecodeUtf16Text(text) : DecodeAnsiText(text, 1),
                    (dc.align & 1) != 0);
        break;
    }
    case kStretchDIBits: {
        in.Skip(16);
        const double x = in.I32(), y = in.I32();
        const double xSrc = in.I32(), ySrc = in.I32(), cxSrc = in.I32(), cySrc = in.I32();
        // These offsets count from the start of the record, not from the current read position.
        const std::uint32_t offInfo = in.U32(), sizeInfo = in.U32(), offBits = in.U32(), sizeBits = in.U32();
        const std::uint32_t usage = in.U32();
        in.U32();  // raster operation
        const double cx = in.I32(), cy = in.I32();
        if (in.Failed())
            return false;
        Bitmap bitmap;
        bool bottomUp = false;
        DibStatus status = DibStatus::Unsupported;
        if (!RecordDib(record, offInfo, sizeInfo, offBits, sizeBits, bitmap, bottomUp, status))
            return false;
        // A bitmap that is not decoded, or one whose colours are not given directly (usage not 0),
        // is skipped without failing the record.
        if (status != DibStatus::Ok || usage != 0)
            break;
        // A bottom-up source rectangle counts from the bottom row, so ySrc is flipped. With height
        // 100, ySrc 10 and cySrc 20, top is 70.
        const double top = bottomUp ? bitmap.height - ySrc - cySrc : ySrc;
        player.DrawBitmap({x, y, x + cx, y + cy}, std::move(bitmap), {xSrc, top, xSrc + cxSrc, top + cySrc});
        break;
    }
    case kBitBlt: case kStretchBlt: {
        in.Skip(16);
        const double x = in.I32(), y = in.I32(), cx = in.I32(), cy = in.I32();
        const std::uint32_t rop = in.U32();
        const double xSrc = in.I32(), ySrc = in.I32();
        in.Skip(24 + 4);  // source transform, background colour
        const std::uint32_t usage = in.U32();
        const std::uint32_t offInfo = in.U32(), sizeInfo = in.U32(), offBits = in.U32(), sizeBits = in.U32();
        // BitBlt copies at the target size, and only StretchBlt carries its own source size.
        double cxSrc = cx, cySrc = cy;
        if (type == kStretchBlt) {
            cxSrc = in.I32();
            cySrc = in.I32();
        }
        if (in.Failed())
            return false;
        const Rect target{x, y, x + cx, y + cy};
        // With a solid brush, PATCOPY fills the target. Other brushes, and raster operations other
        // than these three, draw nothing.
        if (sizeInfo == 0) {
            // No source: the brush, black or white fills the target.
            if (rop == kPatCopy && dc.brush.style == BrushStyle::Solid)
                player.FillRect(target, dc.brush.color);
            else if (rop == kBlackness || rop == kWhiteness)
                player.FillRect(target, rop == kBlackness ? 0 : 0xFFFFFF);
            break;
        }
        Bitmap bitmap;
        bool bottomUp = false;
        DibStatus status = DibStatus::Unsupported;
        if (!RecordDib(record, offInfo, sizeInfo, offBits, sizeBits, bitmap, bottomUp, status))
            return false;
        if (status != DibStatus::Ok || usage != 0)
            break;
        // Here the source rectangle is used as stored, without the flip applied for StretchDIBits.
        player.DrawBitmap(target, std::move(bitmap), {xSrc, ySrc, xSrc + cxSrc, ySrc + cySrc});
        break;
    }
    default:
        break;  // records this reader does not draw
    }
    // A read past the record's end in any case, including those that did not check earlier, makes
    // the record bad.
    return !in.Failed();
}

}  // namespace

// Checks the header and sizes and plays the records in order up to the end-of-file record. It then
// works out the picture size and passes the drawing to FinishInto.
Result ReadEmf(std::string_view bytes, const std::atomic<bool>* cancel)
{
    Result result;
    ByteReader header(bytes);
    const std::uint32_t type = header.U32();
    const std::uint32_t headerSize = header.U32();
    const Rect bounds = ReadRect(header);
    const Rect frame = ReadRect(header);
    const std::uint32_t signature = header.U32();
    header.U32();  // version
    const std::uint32_t fileSize = header.U32();
    header.U32();  // records
    const std::uint16_t handles = header.U16();
    header.Skip(2 + 12);
    // The reference device's size in pixels and in millimetres gives the pixels-per-millimetre
    // scale.
    const double deviceX = header.I32(), deviceY = header.I32();
    const double millimetresX = header.I32(), millimetresY = header.I32();
    // A short buffer fails to read. If its first value still names a header record, it is reported
    // as truncated rather than not a metafile.
    if (header.Failed() || type != kHeader || signature != kSignature) {
        result.error = bytes.size() < kHeaderSize && type == kHeader ? Error::Truncated : Error::NotAMetafile;
        return result;
    }
    // Records start at headerSize, which may be larger than 88 bytes.
    if (headerSize < kHeaderSize || headerSize > bytes.size()) {
        result.error = Error::BadRecord;
        return result;
    }
    // Any bytes beyond fileSize are ignored.
    if (fileSize > bytes.size()) {
        result.error = Error::Truncated;
        return result;
    }
    const std::string_view file = bytes.substr(0, fileSize);

    // For example, 1920 pixels over 508 mm gives about 3.78 pixels per millimetre. Without a
    // usable size, 96 dpi gives 96 / 25.4, also about 3.78.
    const double pixelsPerMmX = deviceX > 0 && millimetresX > 0 ? deviceX / millimetresX : kPictureDpi / 25.4;
    const double pixelsPerMmY = deviceY > 0 && millimetresY > 0 ? deviceY / millimetresY : kPictureDpi / 25.4;
    MetafilePlayer player(true, handles, pixelsPerMmX, WorkLimit(file.size()));

    bool ended = false;
    std::size_t at = headerSize;
    // at advances by each record's size, which is at least 8, so the loop always moves forward.
    while (at < file.size() && !ended) {
        // Cancellation is polled once per record.
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            result.error = Error::Cancelled;
            return result;
        }
        ByteReader in(file, at);
        const std::uint32_t recordType = in.U32();
        const std::uint32_t size = in.U32();
        // size is compared with the room left, not with at + size, so the test cannot overflow.
        if (in.Failed() || size > file.size() - at) {
            result.error = Error::Truncated;
            return result;
        }
        if (size < 8 || size % 4 != 0) {
            result.error = Error::BadRecord;
            return result;
        }
        // Every record costs one unit of work, drawn or not, so long runs of ignored records still
        // reach the limit.
        player.Spend(1);
        if (recordType == kEof)
            ended = true;
        else if (!PlayRecord(player, recordType, file.substr(at, size))) {
            result.error = Error::BadRecord;
            return result;
        }
        if (player.OverLimit()) {
            result.error = Error::TooComplex;
            return result;
        }
        at += size;
    }
    // Running out of data before the end-of-file record counts as truncation.
    if (!ended) {
        result.error = Error::Truncated;
        return result;
    }

    // The frame (hundredths of a millimetre) in reference device pixels, shown at 96 dpi.
    Rect area{frame.left * pixelsPerMmX / 100, frame.top * pixelsPerMmY / 100, frame.right * pixelsPerMmX / 100,
              frame.bottom * pixelsPerMmY / 100};
    // The frame width in inches times 96. A frame 21000 hundredths of a millimetre wide is 210 mm,
    // and 210 / 25.4 * 96 gives about 793.7 pixels.
    double width = (frame.right - frame.left) / 100 * kPictureDpi / 25.4;
    double height = (frame.bottom - frame.top) / 100 * kPictureDpi / 25.4;
    // The negated test also catches NaN. The bounds are inclusive, hence the + 1 when they replace
    // a frame that is too small.
    if (!(width >= 1 && height >= 1)) {
        area = {bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
        width = area.right - area.left;
        height = area.bottom - area.top;
    }
    if (!(width >= 1 && height >= 1) || !std::isfinite(width) || !std::isfinite(height)) {
        result.error = Error::NoSize;
        return result;
    }
    const PictureSize pixels = FittedPictureSize(width, height);
    // The scale maps the area onto the fitted size, and the offsets move the area's top-left
    // corner to the origin.
    const double sx = pixels.width / (area.right - area.left), sy = pixels.height / (area.bottom - area.top);
    player.FinishInto(result, {sx, 0, 0, sy, -area.left * sx, -area.top * sy}, pixels.width, pixels.height, at);
    return result;
}

}  // namespace pigmora::metafile
