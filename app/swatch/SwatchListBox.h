#pragma once
// The owner-drawn list of a swatch list: rows 15 pixels high drawn in one of the
// four list styles, selection by mouse and keys, and the Ctrl-drag that reorders.

#include <QAbstractScrollArea>
#include <functional>

#include "core/swatch/SwatchList.h"

namespace pigmora {

class SwatchListBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kItemHeight = 15;
    // DropIndex while a drag has not reached any item yet.
    static constexpr int kNoDropShown = -2;

    SwatchListBox(SwatchList& items, QWidget* parent = nullptr);

    void SetStyle(int style);  // 0..3
    int DropIndex() const { return dropIndex_; }
    // The item under a point of the viewport; -1 below the last item.
    int ItemAt(const QPoint& viewportPoint) const;
    QRect ItemRect(int index) const;  // in viewport coordinates
    void ItemsChanged();              // after the items changed: scroll range and repaint
    void EnsureVisible(int index);

    // While allowed says yes, colours dragged in from elsewhere (another list,
    // another program, a colour code as text) can be dropped between the items.
    void AllowColorDrops(std::function<bool()> allowed);

signals:
    // The selection was changed by a click or by the keys.
    void Clicked();
    // Delete, Ctrl+Delete, Ctrl+Up, Ctrl+Down.
    void DeleteKey(bool confirm);
    void MoveKey(bool up);
    // A Ctrl-drag ended on this list with the drop point's item (-1 below the last).
    void DragDropped(int dropIndex);
    // A colour was dropped on the item at dropIndex (-1 below the last).
    void ColorDropped(int dropIndex, ColorInt color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool TakesDrop(const QDropEvent& event) const;
    void ShowDropBar(int index);
    void PaintItem(QPainter& painter, int index, const QRect& rect) const;
    void SelectByUser(int index);
    void UpdateScrollRange();

    SwatchList& items_;
    int style_ = 1;
    bool dragging_ = false;     // a Ctrl-drag that reorders
    bool colorDropping_ = false;  // a colour dragged in is over the list
    int dropIndex_ = -1;
    std::function<bool()> colorDropsAllowed_;
    int pressedIndex_ = -1;  // the item a plain left press went down on
    QPoint pressedAt_;
};

// The information text beside a colour in list styles 1 to 3 ("" for style 0).
QString SwatchInfoText(int style, ColorInt color);

// A caption as one row shows it: only its start is decoded and laid out (a set may
// hold a caption of many megabytes), elided with "…" where it does not fit.
QString ShownCaption(const std::string& caption, const QFontMetrics& metrics, int width);

}  // namespace pigmora
