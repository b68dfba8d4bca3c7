/*
 * Moves colours in and out of drags. NewColorMimeData builds the outgoing payload. DroppedColor
 * reads an incoming one, trying colour data first and then a colour code in the text.
 * IsDragDistance decides when a press becomes a drag, and DragColor runs the drag with a swatch.
 */
#include "app/widgets/ColorDrag.h"

#include <QApplication>
#include <QColor>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

#include "app/widgets/ColorPanel.h"
#include "core/color/ColorCodes.h"

namespace pigmora {

QMimeData* NewColorMimeData(ColorInt color)
{
    auto* mime = new QMimeData;
    const QColor qcolor = ToQColor(color);
    mime->setColorData(qcolor);
    // name(HexRgb) gives lowercase "#rrggbb"; upper-casing gives, for example, "#FF8000".
    mime->setText(qcolor.name(QColor::HexRgb).toUpper());
    return mime;
}

std::optional<ColorInt> DroppedColor(const QMimeData* mime)
{
    if (mime == nullptr)
        return std::nullopt;
    if (mime->hasColor()) {
        const QColor color = qvariant_cast<QColor>(mime->colorData());
        // Invalid colour data does not count as black; it falls through to the text check.
        if (color.isValid())
            return FromQColor(color.toRgb());
    }
    // Files bring their names as text too, which are no colour codes.
    if (mime->hasText() && !mime->hasUrls()) {
        if (const std::optional<Rgb> rgb = RecogniseColorCode(mime->text().trimmed().toStdString()))
            return MakeColor(rgb->red, rgb->green, rgb->blue);
    }
    return std::nullopt;
}

bool IsDragDistance(QPoint pressedAt, QPoint now)
{
    // The distance is measured as a Manhattan length, so a move of (3,4) counts as 7 against the
    // platform's start distance.
    return (now - pressedAt).manhattanLength() >= QApplication::startDragDistance();
}

void DragColor(QWidget* source, ColorInt color, QMimeData* mime)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(mime != nullptr ? mime : NewColorMimeData(color));
    QPixmap swatch(16, 16);
    swatch.fill(ToQColor(color));
    // The temporary painter finishes at the end of this statement, so the outlined swatch is
    // complete before setPixmap.
    QPainter(&swatch).drawRect(0, 0, 15, 15);
    drag->setPixmap(swatch);
    drag->setHotSpot(QPoint(-4, -4));
    // exec blocks in a nested event loop until the drop or cancel; the drag owns the mime data.
    drag->exec(Qt::CopyAction);
}

}  // namespace pigmora
