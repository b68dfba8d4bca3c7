#pragma once
// Colours dragged into and out of Pigmora, in the form other programs use: Qt's
// colour data (application/x-color, which GIMP, Inkscape, Krita and KDE's colour
// buttons read and write) together with the code as text, "#RRGGBB".

#include <QPoint>
#include <optional>

#include "core/color/ColorConversions.h"

class QMimeData;
class QWidget;

namespace pigmora {

// A drag's payload for the colour: colour data and "#RRGGBB" text.
QMimeData* NewColorMimeData(ColorInt color);

// The colour a drop brings: its colour data when it has some, otherwise its text
// (unless the drop is of files) when the paste recogniser reads a colour code in
// it; nothing otherwise.
std::optional<ColorInt> DroppedColor(const QMimeData* mime);

// Whether a press at pressedAt and a move to now is far enough to start a drag.
bool IsDragDistance(QPoint pressedAt, QPoint now);

// Drags the colour out of source with a small swatch under the pointer; returns
// when the drag ends. mime, when given, is sent instead (it should carry the
// colour as NewColorMimeData does, plus whatever the caller adds).
void DragColor(QWidget* source, ColorInt color, QMimeData* mime = nullptr);

}  // namespace pigmora
