// Windows metafiles: an optional placeable header with the picture's bounds, a
// header, then records of a 32-bit size in 16-bit words and a 16-bit function
// number, up to the end-of-file record. Parameters are mostly stored last first.
#include <cmath>

#include "core/capture/ByteReader.h"
#include "core/capture/Dib.h"
#include "core/capture/MetafileLimits.h"
#include "core/capture/MetafilePlayer.h"

namespace pigmora::metafile {

namespace {

// A file whose first four bytes hold this value starts with the placeable header; any other value
// sends the reader back to byte 0 to read the standard header.
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
// The placeable header: the 4-byte key, a 2-byte handle, the 8-byte bounds, 2 bytes of units per
// inch and 6 skipped bytes, 4 + 2 + 8 + 2 + 6 = 22.
constexpr std::size_t kPlaceableSize = 22;
// The standard header: type, header size in words and version (2 bytes each), the file size in
// words (4), the object count (2) and 6 skipped bytes; its word count must be 18 / 2 = 9.
constexpr std::size_t kHeaderSize = 18;
// Pixels per inch of the finished picture: 96 / 25.4 gives the player's device pixels per
// millimetre, and placeable bounds are scaled by 96 over their units per inch.
constexpr double kPictureDpi = 96;

// Function numbers this reader acts on; any other function reaches the default case, reads nothing
// and is accepted.
enum Record : std::uint16_t {
    kEof = 0x0000, kSaveDC = 0x001E, kCreatePalette = 0x00F7, kSetBkMode = 0x0102, kSetMapMode = 0x0103,
    kSetPolyFillMode = 0x0106, kRestoreDC = 0x0127, kSelectObject = 0x012D, kSetTextAlign = 0x012E,
    kDibCreatePatternBrush = 0x0142, kDeleteObject = 0x01F0, kCreatePatternBrush = 0x01F9,
    kSetBkColor = 0x0201, kSetTextColor = 0x0209, kSetWindowOrg = 0x020B, kSetWindowExt = 0x020C,
    kCreatePenIndirect = 0x02FA, kCreateFontIndirect = 0x02FB, kCreateBrushIndirect = 0x02FC,
    kLineTo = 0x0213, kMoveTo = 0x0214, kPolygon = 0x0324, kPolyline = 0x0325, kEllipse = 0x0418,
    kRectangle = 0x041B, kTextOut = 0x0521, kPolyPolygon = 0x0538, kRoundRect = 0x061C,
    kCreateRegion = 0x06FF, kDibBitBlt = 0x0940, kExtTextOut = 0x0A32, kDibStretchBlt = 0x0B41,
    kStretchDib = 0x0F43,
};

// Either option bit makes ExtTextOut carry a rectangle, but only the opaque bit fills it.
constexpr std::uint16_t kOpaqueText = 0x2;
constexpr std::uint16_t kClippedText = 0x4;

ColorRef ReadColor(ByteReader& in)
{
    return ColorFromFile(in.U32());
}

// y then x, as most records store a point.
Point ReadYX(ByteReader& in)
{
    // The y is read in its own statement because the file stores it before the x, while the Point
    // is built x first.
    const double y = in.I16();
    return {static_cast<double>(in.I16()), y};
}

// bottom, right, top, left.
Rect ReadBox(ByteReader& in)
{
    // The fields are filled in the order the record stores them, not the order Rect declares them.
    Rect r;
    r.bottom = in.I16();
    r.right = in.I16();
    r.top = in.I16();
    r.left = in.I16();
    return r;
}

bool ReadPoints(ByteReader& in, std::size_t count, std::vector<Point>& points)
{
    // The byte check comes before resize, so a count that the record cannot hold allocates
    // nothing; here each point is x then y, unlike ReadYX.
    if (!in.Fits(count * 4))
        return false;
    points.resize(count);
    for (Point& p : points) {
        p.x = in.I16();
        p.y = in.I16();
    }
    return true;
}


// Returns false when the record is too short for what its function needs; reads past the end
// inside a case are caught by the Failed check at the end.
bool PlayRecord(MetafilePlayer& player, std::uint16_t function, std::string_view record)
{
    // Reading starts at 6, past the record's 4-byte size and 2-byte function.
    ByteReader in(record, 6);
    DeviceContext& dc = player.dc;
    switch (function) {
    case kSetWindowOrg: dc.windowOrg = ReadYX(in); break;
    case kSetWindowExt: dc.windowExt = ReadYX(in); break;
    // The map mode and background mode are read and ignored; reading them still makes a record too
    // short for them fail.
    case kSetMapMode: in.U16(); break;
    case kSetBkMode: in.U16(); break;
    // A fill mode of 2 selects winding; every other value gives the alternate rule.
    case kSetPolyFillMode: dc.winding = in.U16() == 2; break;
    case kSetTextAlign: dc.align = in.U16(); break;
    case kSetTextColor: dc.textColor = ReadColor(in); break;
    case kSetBkColor: dc.backgroundColor = ReadColor(in); break;
    case kSaveDC: player.SaveDC(); break;
    // Signed, so a negative value counts saved states back from the newest.
    case kRestoreDC: player.RestoreDC(in.I16()); break;
    case kSelectObject: player.SelectObject(in.U16()); break;
    case kDeleteObject: player.DeleteObject(in.U16()); break;
    case kCreatePenIndirect: {
        // The pen record holds a style, a width stored as a point whose second value is unused,
        // and a colour.
        GdiObject pen{ObjectKind::Pen, {}, {}, {}};
        pen.pen.style = PenStyleFromFile(in.U16());
        pen.pen.width = in.I16();
        in.I16();
        pen.pen.color = ReadColor(in);
        // Checked before CreateObject so a short record puts no half-read pen into the table.
        if (in.Failed())
            return false;
        player.CreateObject(std::nullopt, pen);
        break;
    }
    case kCreateBrushIndirect: {
        const std::uint16_t style = in.U16();
        const ColorRef color = ReadColor(in);
        const std::uint16_t hatch = in.U16();
        if (in.Failed())
            return false;
        // Style 0 stays solid, 1 draws nothing, 2 is hatched with the hatch number taken modulo 6
        // so it stays in 0 to 5, and any other style is drawn grey.
        Brush brush{BrushStyle::Solid, color, 0};
        if (style == 1)
            brush.style = BrushStyle::Null;
        else if (style == 2)
            brush = {BrushStyle::Hatched, color, hatch % 6};
        else if (style != 0)
            brush.color = 0x808080;  // patterns: a grey stands in
        player.CreateObject(std::nullopt, GdiObject{ObjectKind::Brush, {}, brush, {}});
        break;
    }
    case kCreateFontIndirect: {
        GdiObject font{ObjectKind::Font, {}, {}, {}};
        // A negative height counts the same as its size; a zero height becomes 12 further down.
        font.font.height = std::abs(static_cast<double>(in.I16()));
        in.I16();  // width
        // The escapement is in tenths of a degree: 900 gives 90.
        font.font.angle = in.I16() / 10.0;
        in.I16();  // orientation
        font.font.weight = in.I16();
        font.font.italic = in.U8() != 0;
        font.font.underline = in.U8() != 0;
        font.font.strikeOut = in.U8() != 0;
        const int charset = in.U8();
        // Four bytes after the character set are not used here.
        in.Skip(4);
        if (in.Failed())
            return false;
        // The face name: up to 32 bytes, ending at a zero byte or at the record's end.
        std::string_view face = in.Bytes(std::min<std::size_t>(32, in.Remaining()));
        // With no zero byte find gives npos and the whole span of up to 32 bytes is kept.
        face = face.substr(0, face.find('\0'));
        font.font.face = DecodeAnsiText(face, charset);
        font.font.height = font.font.height == 0 ? 12 : font.font.height;
        font.font.charset = charset;
        player.CreateObject(std::nullopt, font);
        break;
    }
    case kCreatePalette: case kCreatePatternBrush: case kDibCreatePatternBrush: case kCreateRegion:
        // Objects not drawn here still take their place in the table.
        player.CreateObject(std::nullopt, GdiObject{});
        break;
    case kMoveTo: player.MoveTo(ReadYX(in)); break;
    case kLineTo: player.LineTo(ReadYX(in)); break;
    case kRectangle: player.Rectangle(ReadBox(in)); break;
    case kEllipse: player.Ellipse(ReadBox(in)); break;
    case kRoundRect: {
        // RoundRect stores the corner height and width before its box.
        const double height = in.I16(), width = in.I16();
        player.RoundRect(ReadBox(in), {width, height});
        break;
    }
    case kPolygon: case kPolyline: {
        std::vector<Point> points;
        // The count is checked for failure before ReadPoints, so a record without it fails instead
        // of drawing an empty polygon.
        const std::uint16_t count = in.U16();
        if (in.Failed() || !ReadPoints(in, count, points))
            return false;
        if (function == kPolygon)
            player.Polygons({std::move(points)});
        else
            player.Polyline(std::move(points));
        break;
    }
    case kPolyPolygon: {
        const std::uint16_t figures = in.U16();
        // All the point counts come before any point, so they are checked and read first; each
        // polygon's points are then checked by ReadPoints.
        if (in.Failed() || !in.Fits(std::size_t(figures) * 2))
            return false;
        std::vector<std::uint16_t> counts(figures);
        for (std::uint16_t& count : counts)
            count = in.U16();
        std::vector<std::vector<Point>> polygons;
        for (const std::uint16_t count : counts) {
            std::vector<Point> points;
            if (!ReadPoints(in, count, points))
                return false;
            polygons.push_back(std::move(points));
        }
        player.Polygons(std::move(polygons));
        break;
    }
    case kTextOut: {
        // The text is padded to a whole word: a length of 5 skips 1 byte before the position.
        const std::uint16_t length = in.U16();
        const std::string_view text = in.Bytes(length);
        in.Skip(length % 2);
        const Point origin = ReadYX(in);
        if (in.Failed())
            return false;
        // Bit 0 of the text alignment makes the text start at the current position instead of the
        // record's origin.
        player.Text(origin, DecodeAnsiText(text, dc.font.charset), (dc.align & 1) != 0);
        break;
    }
    case kExtTextOut: {
        // ExtTextOut stores its position first, then length and options; its rectangle runs left,
        // top, right, bottom, the reverse of ReadBox.
        const Point origin = ReadYX(in);
        const std::uint16_t length = in.U16();
        const std::uint16_t options = in.U16();
        Rect opaque;
        if (options & (kOpaqueText | kClippedText)) {
            opaque.left = in.I16();
            opaque.top = in.I16();
            opaque.right = in.I16();
            opaque.bottom = in.I16();
        }
        const std::string_view text = in.Bytes(length);
        if (in.Failed())
            return false;
        if (options & kOpaqueText)
            player.FillRect(opaque, dc.backgroundColor);
        player.Text(origin, DecodeAnsiText(text, dc.font.charset), (dc.align & 1) != 0);
        break;
    }
    // After the raster operation (and StretchDib's colour usage) come the source size for the
    // stretching records, the source origin, the destination size and origin, then the packed
    // bitmap up to the record's end.
    case kStretchDib: case kDibStretchBlt: case kDibBitBlt: {
        in.U32();  // raster operation
        if (function == kStretchDib)
            in.U16();  // colour usage
        double srcHeight = 0, srcWidth = 0;
        if (function != kDibBitBlt) {
            srcHeight = in.I16();
            srcWidth = in.I16();
        }
        const double ySrc = in.I16(), xSrc = in.I16();
        const double height = in.I16(), width = in.I16();
        const double y = in.I16(), x = in.I16();
        // DibBitBlt has no source size, so it copies a source the size of its destination.
        if (function == kDibBitBlt) {
            srcHeight = height;
            srcWidth = width;
        }
        if (in.Failed())
            return false;
        // A blit without a bitmap has no bytes after its parameters.
        if (in.Remaining() == 0)
            break;  // a blit without a bitmap: nothing to copy
        Bitmap bitmap;
        bool bottomUp = false;
        // A Bad bitmap refuses the file; any other status except Ok only leaves this record out.
        const DibStatus status = DecodePackedDib(in.Bytes(in.Remaining()), bitmap, bottomUp);
        if (status == DibStatus::Bad)
            return false;
        if (status != DibStatus::Ok)
            break;
        // The source rectangle is given from the bottom in a bottom-up bitmap: height 100, ySrc 10
        // and srcHeight 20 give a top of 100 - 10 - 20 = 70.
        const double top = bottomUp ? bitmap.height - ySrc - srcHeight : ySrc;
        player.DrawBitmap({x, y, x + width, y + height}, std::move(bitmap),
                          {xSrc, top, xSrc + srcWidth, top + srcHeight});
        break;
    }
    default:
        break;
    }
    return !in.Failed();
}

}  // namespace

// Reads the optional placeable header and the standard header, plays the records in order until
// the end-of-file record, then sizes the picture and finishes the player into the result.
Result ReadWmf(std::string_view bytes, const std::atomic<bool>* cancel)
{
    Result result;
    ByteReader in(bytes);
    std::optional<Rect> bounds;
    double unitsPerInch = 0;
    if (in.U32() == kPlaceableKey) {
        in.U16();  // handle
        Rect r;
        r.left = in.I16();
        r.top = in.I16();
        r.right = in.I16();
        r.bottom = in.I16();
        unitsPerInch = in.U16();
        in.Skip(6);
        // A file that began with the placeable key but cannot hold that header has been cut short.
        if (in.Failed()) {
            result.error = Error::Truncated;
            return result;
        }
        bounds = r;
    } else {
        in.Seek(0);
    }
    // The standard header's position, 22 or 0; the file size it states counts from here.
    const std::size_t start = in.Position();
    const std::uint16_t type = in.U16();
    const std::uint16_t headerWords = in.U16();
    in.U16();  // version
    const std::uint32_t sizeWords = in.U32();
    const std::uint16_t objects = in.U16();
    in.Skip(6);
    if (in.Failed()) {
        // Without the placeable key, bytes too short for a header are not taken for a metafile at
        // all.
        result.error = bounds ? Error::Truncated : Error::NotAMetafile;
        return result;
    }
    // Only types 1 and 2 with a 9-word header are accepted as metafiles.
    if ((type != 1 && type != 2) || headerWords != kHeaderSize / 2) {
        result.error = Error::NotAMetafile;
        return result;
    }
    // Widened to 64 bits so a huge word count cannot overflow; a size past the bytes given means
    // the file was cut short.
    if (std::uint64_t(sizeWords) * 2 > bytes.size() - start) {
        result.error = Error::Truncated;
        return result;
    }
    // Bytes after the size the header states are not read.
    const std::string_view file = bytes.substr(0, start + std::size_t(sizeWords) * 2);

    // The header's object count sizes the object table, and the work limit depends on the size of
    // the file.
    MetafilePlayer player(false, objects, kPictureDpi / 25.4, WorkLimit(file.size()));
    // The placeable bounds become the initial window, so records drawn before any SetWindowExt map
    // onto them.
    if (bounds) {
        player.dc.windowOrg = {bounds->left, bounds->top};
        player.dc.windowExt = {bounds->right - bounds->left, bounds->bottom - bounds->top};
    }
    // Only the first window extent sizes a picture without placeable bounds; later extents change
    // the mapping but not the size.
    std::optional<Point> firstWindowExt;
    bool ended = false;
    std::size_t at = start + kHeaderSize;
    while (at < file.size() && !ended) {
        // Cancellation is checked once per record.
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            result.error = Error::Cancelled;
            return result;
        }
        ByteReader record(file, at);
        const std::uint32_t words = record.U32();
        const std::uint16_t function = record.U16();
        // The record must fit in what is left of the file, again compared in 64 bits.
        if (record.Failed() || std::uint64_t(words) * 2 > file.size() - at) {
            result.error = Error::Truncated;
            return result;
        }
        // Fewer than 3 words cannot hold a record's own size and function, and 0 words would never
        // move at forward.
        if (words < 3) {
            result.error = Error::BadRecord;
            return result;
        }
        // Each record costs one work unit here, the end-of-file record included.
        player.Spend(1);
        if (function == kEof) {
            ended = true;
        } else {
            if (!PlayRecord(player, function, file.substr(at, std::size_t(words) * 2))) {
                result.error = Error::BadRecord;
                return result;
            }
            if (function == kSetWindowExt && !firstWindowExt)
                firstWindowExt = player.dc.windowExt;
            // The limit is checked after each played record, so a file that goes over it is
            // refused at the first record that does.
            if (player.OverLimit()) {
                result.error = Error::TooComplex;
                return result;
            }
        }
        at += std::size_t(words) * 2;
    }
    // The declared bytes ran out before an end-of-file record.
    if (!ended) {
        result.error = Error::Truncated;
        return result;
    }

    // The picture's size: the placeable bounds at their units per inch, or else the
    // first window extent in pixels.
    double width = 0, height = 0;
    if (bounds) {
        // Zero units per inch counts as 1440: bounds 2880 units wide give 2880 × 96 / 1440 = 192
        // pixels.
        const double perInch = unitsPerInch > 0 ? unitsPerInch : 1440;
        width = std::abs(bounds->right - bounds->left) * kPictureDpi / perInch;
        height = std::abs(bounds->bottom - bounds->top) * kPictureDpi / perInch;
    } else if (firstWindowExt) {
        width = std::abs(firstWindowExt->x);
        height = std::abs(firstWindowExt->y);
    }
    // Written negated so that a NaN size is refused as well as one below a pixel.
    if (!(width >= 1 && height >= 1)) {
        result.error = Error::NoSize;
        return result;
    }
    const PictureSize pixels = FittedPictureSize(width, height);
    // The transform scales x by the pixel width and y by the pixel height; at is where reading
    // ended.
    player.FinishInto(result, {double(pixels.width), 0, 0, double(pixels.height), 0, 0}, pixels.width,
                      pixels.height, at);
    return result;
}

}  // namespace pigmora::metafile
