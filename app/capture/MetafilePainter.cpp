/*
 * Draws an already-read metafile Picture onto a white RGB32 image. PaintMetafile goes through the
 * commands in order, skips those whose transform cannot be drawn, and on one painter sets each
 * command's transform, pen and brush before drawing it by shape. The small helpers translate the
 * metafile colour, pen, brush, rectangle and path types into Qt's. Text replaces the painter's
 * transform with an upright one of its own, which is harmless only because every command sets its
 * transform again. A cancel flag is checked between commands, and a cancelled paint returns a null
 * image. Two text functions turn the reader's skip count and error codes into translated messages.
 */
#include "app/capture/MetafilePainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/capture/MetafileLimits.h"

namespace pigmora {

using namespace metafile;

namespace {

// The low byte is red, the next is green, the third is blue: 0x00336699 gives red 0x99, green
// 0x66, blue 0x33.
QColor ToQColor(ColorRef c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF));
}

QPen ToQPen(const Pen& pen)
{
    if (pen.style == PenStyle::Null)
        return Qt::NoPen;
    // Indexed by the pen style, so the non-null styles must keep the order solid, dash, dot,
    // dash-dot, dash-dot-dot.
    static const Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                           Qt::DashDotDotLine};
    // Width 0 is a cosmetic pen: one pixel whatever the scale.
    QPen qpen(ToQColor(pen.color), std::max(0.0, pen.width), kStyles[static_cast<int>(pen.style)]);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    return qpen;
}

QBrush ToQBrush(const Brush& brush)
{
    static const Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                              Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    switch (brush.style) {
    case BrushStyle::Null: return Qt::NoBrush;
    // The hatch index is clamped, so -1 draws horizontal lines and 9 draws a diagonal cross.
    case BrushStyle::Hatched: return QBrush(ToQColor(brush.color), kHatches[std::clamp(brush.hatch, 0, 5)]);
    case BrushStyle::Solid: break;
    }
    // Reached by Solid and by any style the switch does not list.
    return QBrush(ToQColor(brush.color));
}

QTransform ToQTransform(const Transform& t)
{
    // The fields follow QTransform's order: x' = m11·x + m21·y + dx and y' = m12·x + m22·y + dy.
    return QTransform(t.m11, t.m12, t.m21, t.m22, t.dx, t.dy);
}

QPointF ToQPoint(Point p)
{
    return {p.x, p.y};
}

QRectF ToQRect(const Rect& r)
{
    // Normalized so a rectangle given right to left or bottom to top still has a positive size;
    // DrawBitmap reads the raw corners before this to detect mirroring.
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

QPainterPath ToQPath(const std::vector<PathElement>& elements, bool winding)
{
    QPainterPath path;
    // Winding means a nonzero fill; otherwise even-odd, where overlapping figures cut holes.
    path.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
    for (const PathElement& e : elements) {
        switch (e.op) {
        case PathOp::MoveTo: path.moveTo(ToQPoint(e.p)); break;
        case PathOp::LineTo: path.lineTo(ToQPoint(e.p)); break;
        case PathOp::CubicTo: path.cubicTo(ToQPoint(e.c1), ToQPoint(e.c2), ToQPoint(e.p)); break;
        case PathOp::Close: path.closeSubpath(); break;
        }
    }
    return path;
}

// Text stands upright however the page is mapped (a y axis pointing up included),
// turned only by the font's own angle.
void DrawText(QPainter& painter, const Command& command)
{
    // Glyphs too large, too small or too stretched for the rasterizer are not drawn.
    if (!IsDrawable(command.transform) || !TextFits(command))
        return;
    // The font is asked for at its height in picture pixels, so the painter's own
    // scale stays near one; a stretch across is what remains of it.
    const Point em = TextEmPixels(command);
    // An em height of 12.4 rounds to 12 pixels, and the scale below is then 12.4/12 vertically; a
    // height under 0.5 still gets 1 pixel.
    const int pixels = std::max(1, static_cast<int>(std::lround(em.y)));
    QFont font;
    if (!command.font.face.empty())
        font.setFamily(QString::fromStdString(command.font.face));
    font.setPixelSize(pixels);
    // Weight 0 means the default of 400; other values are kept inside Qt's range of 1 to 1000.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(command.font.weight == 0 ? 400 : command.font.weight, 1, 1000)));
    font.setItalic(command.font.italic);
    font.setUnderline(command.font.underline);
    font.setStrikeOut(command.font.strikeOut);
    // Only the origin goes through the command's transform. The glyphs do not, so a mirrored page
    // cannot turn the text over.
    const QPointF origin = ToQTransform(command.transform).map(ToQPoint(command.origin));
    QTransform upright;
    upright.translate(origin.x(), origin.y());
    // Negated because Qt's rotate turns clockwise on a y-down image, so a positive font angle
    // turns the text counter-clockwise.
    upright.rotate(-command.font.angle);
    upright.scale(em.x / pixels, em.y / pixels);
    painter.setTransform(upright);
    painter.setFont(font);
    painter.setPen(ToQColor(command.textColor));
    const QString text = QString::fromStdString(command.text);
    const QFontMetricsF metrics(font);
    double x = 0, y = 0;
    // A text 60 wide starts at x = -30 when centred and at -60 when right-aligned.
    switch (command.align & kAlignHorizontalMask) {
    case kAlignCenter: x = -metrics.horizontalAdvance(text) / 2; break;
    case kAlignRight: x = -metrics.horizontalAdvance(text); break;
    default: break;
    }
    switch (command.align & kAlignVerticalMask) {
    case kAlignBaseline: break;
    case kAlignBottom: y = -metrics.descent(); break;
    // Top alignment, the default, moves the baseline down by the ascent so the tops of the glyphs
    // sit at the origin; bottom alignment lifts the baseline by the descent.
    default: y = metrics.ascent(); break;
    }
    painter.drawText(QPointF(x, y), text);
}

void DrawBitmap(QPainter& painter, const Command& command, const Bitmap& bitmap)
{
    // Rows are copied as ARGB32 values, so pixels must hold at least width × height entries.
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* row = bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width;
        std::copy(row, row + bitmap.width, reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    // The source is clipped to the bitmap; a source wholly outside it draws nothing.
    const QRectF source = ToQRect(command.source) & QRectF(image.rect());
    if (source.isEmpty())
        return;
    // A target given right to left or bottom to top shows the bitmap mirrored.
    const bool mirrorX = command.rect.right < command.rect.left;
    const bool mirrorY = command.rect.bottom < command.rect.top;
    // toAlignedRect rounds the source outward to whole pixels before the copy is mirrored.
    const QImage part = image.copy(source.toAlignedRect()).mirrored(mirrorX, mirrorY);
    painter.drawImage(ToQRect(command.rect), part);
}

}  // namespace

QImage PaintMetafile(const Picture& picture, const std::atomic<bool>* cancel)
{
    // A zero or negative size still gives a 1×1 image. The white fill is the background under
    // every command.
    QImage image(std::max(1, picture.width), std::max(1, picture.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Command& command : picture.commands) {
        // Checked before each command, so a cancel takes effect after the command being drawn.
        if (cancel && cancel->load(std::memory_order_relaxed))
            return QImage();
        // The reader leaves these out; a picture made elsewhere is held to the same rule.
        if (!IsDrawable(command.transform))
            continue;
        // Set afresh for every command, so the transform left by DrawText does not carry over to
        // the next one.
        painter.setTransform(ToQTransform(command.transform));
        painter.setPen(ToQPen(command.pen));
        painter.setBrush(ToQBrush(command.brush));
        switch (command.shape) {
        case Shape::Polyline:
            // Each line is drawn open and on its own.
            for (const auto& line : command.polygons) {
                QPolygonF polygon;
                for (const Point& p : line)
                    polygon << ToQPoint(p);
                painter.drawPolyline(polygon);
            }
            break;
        case Shape::Polygon: {
            QPainterPath path;
            // All figures share one path, so with even-odd fill an inner figure cuts a hole in the
            // outer one.
            path.setFillRule(command.winding ? Qt::WindingFill : Qt::OddEvenFill);
            for (const auto& figure : command.polygons) {
                QPolygonF polygon;
                for (const Point& p : figure)
                    polygon << ToQPoint(p);
                path.addPolygon(polygon);
                path.closeSubpath();
            }
            painter.drawPath(path);
            break;
        }
        case Shape::Rectangle: painter.drawRect(ToQRect(command.rect)); break;
        case Shape::RoundRect:
            // The corner size is halved to give Qt's radii: a corner of 20 by 10 gives radii 10
            // and 5.
            painter.drawRoundedRect(ToQRect(command.rect), command.corner.x / 2, command.corner.y / 2);
            break;
        case Shape::Ellipse: painter.drawEllipse(ToQRect(command.rect)); break;
        case Shape::Path: painter.drawPath(ToQPath(command.path, command.winding)); break;
        case Shape::Text: DrawText(painter, command); break;
        case Shape::Bitmap:
            // A bitmap index outside the picture's table draws nothing.
            if (command.bitmap >= 0 && command.bitmap < static_cast<int>(picture.bitmaps.size()))
                DrawBitmap(painter, command, picture.bitmaps[static_cast<std::size_t>(command.bitmap)]);
            break;
        }
    }
    return image;
}

QString MetafileSkippedText(std::size_t skipped)
{
    // Empty when nothing was skipped, so a caller can test with isEmpty.
    if (skipped == 0)
        return QString();
    // The count goes in as %n so a translation can choose its plural form; it is capped at
    // INT_MAX.
    return QCoreApplication::translate(
        "MetafilePainter",
        "圖檔中有 %n 項內容超出可繪製的範圍（座標換算過大或無法換算、文字過大或過度拉伸），"
        "已略過不顯示。",
        nullptr, static_cast<int>(std::min<std::size_t>(skipped, INT_MAX)));
}

QString MetafileErrorText(Error error)
{
    switch (error) {
    case Error::NotAMetafile: return QCoreApplication::translate("MetafilePainter", "不是 EMF 或 WMF 圖檔");
    case Error::Truncated: return QCoreApplication::translate("MetafilePainter", "圖檔不完整，檔案可能已損壞");
    case Error::BadRecord: return QCoreApplication::translate("MetafilePainter", "圖檔內容有誤，檔案可能已損壞");
    case Error::NoSize: return QCoreApplication::translate("MetafilePainter", "圖檔沒有可用的尺寸");
    case Error::TooComplex:
        return QCoreApplication::translate("MetafilePainter",
                                           "圖檔內容過於複雜：繪製它所需的工作量超過檔案大小所允許的上限，"
                                           "檔案可能已損壞或是刻意製作的");
    case Error::Cancelled: return QCoreApplication::translate("MetafilePainter", "已取消讀取");
    // None, and any value not listed, gives an empty string.
    case Error::None: break;
    }
    return QString();
}

}  // namespace pigmora
