#pragma once
// The colour track bar: a gradient strip in a sunken bevel with a triangular marker
// underneath that points at the chosen column.
//
// Clicking the strip or dragging the marker chooses a column; the choice is passed
// on through PositionReported only when the reported number actually changes, so
// a host can set the position it already shows without hearing back about it. The
// host paints the gradient itself (PaintGradient helps) and hands in the image.

#include <functional>

#include <QImage>
#include <QString>
#include <QWidget>

#include "core/color/ColorConversions.h"

class QAction;
class QFrame;
class QMenu;

namespace pigmora {

class ColorTrackBar : public QWidget {
    Q_OBJECT

public:
    explicit ColorTrackBar(QWidget* parent = nullptr, int barWidth = 255);

    // 255 or 100; resizes the bevel, the strip and the frame and keeps the marker on the strip.
    void SetBarWidth(int w);
    int BarWidth() const { return barWidth_; }

    // Moves the marker to v limited to 0..BarWidth(); Position keeps v itself.
    void SetPosition(int v);
    int GetPosition() const { return Position; }

    // Shows a finished BarWidth() x 15 gradient in one step.
    void SetGradient(const QImage& image);
    const QImage& Gradient() const { return gradient_; }

    void SetBarCursor(const QCursor& cursor);

    // Columns 0..barWidth-1, each a vertical line of columnColor(x) over the 15 rows.
    static QImage PaintGradient(int barWidth, const std::function<ColorInt(int x)>& columnColor);

    // The text last reported: the decimal position.
    const QString& ReportText() const { return reportText_; }

    QFrame* Bevel() const { return bevel_; }
    QWidget* ColorBar() const { return colorBar_; }
    QWidget* ColorPoint() const { return colorPoint_; }
    QMenu* PopupMenu() const { return popupMenu_; }
    QAction* MaxAction() const { return maxAction_; }
    QAction* MidAction() const { return midAction_; }
    QAction* MinAction() const { return minAction_; }

    QSize sizeHint() const override;

    int Position = 0;        // last position set or chosen; may lie outside 0..BarWidth()
    bool Dragging = false;   // the marker is held
    int GrabX = 0;           // where in the marker it was grabbed
    bool UserMoved = false;  // set by dragging the marker; the host clears it

signals:
    void PositionReported(int position);
    void DragStarted();
    void DragFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void MoveMarker(int v);
    void Report(int v);

    int barWidth_;
    QString reportText_ = QStringLiteral("0");
    QImage gradient_;
    QFrame* bevel_;
    QWidget* colorBar_;
    QWidget* colorPoint_;
    QMenu* popupMenu_;
    QAction* maxAction_;
    QAction* midAction_;
    QAction* minAction_;
};

}  // namespace pigmora
