#pragma once
// The colour ring of the "色環調色" page: a painted ring of all hues with a large
// marker at the current hue and up to three scheme markers at related hues. A hue
// the user chooses is written into the ring's hue field, which the host handles.

#include <QFrame>
#include <QImage>

class QLineEdit;
class QMenu;

namespace pigmora {

class ImageView;
class SpinButton;

class ColorRing : public QFrame {
    Q_OBJECT

public:
    explicit ColorRing(QWidget* parent = nullptr);

    // New values from the host; repaints the ring unless nothing changed or a drag
    // is in progress.
    void SetHSB(int hue, int saturation, int brightness);
    void SetStyle(int style);
    // true: the ring shows the current saturation and brightness; false: full colours.
    void SetFollowSB(bool follow);
    void DrawRing();
    void PlaceMarkers();

    QLineEdit* Edit1() const { return edit_; }
    SpinButton* UpDownH() const { return spin_; }
    ImageView* Image1() const { return image_; }
    QWidget* ShapeMain() const { return main_; }
    QWidget* SchemeMarker(int i) const { return scheme_[i - 1]; }  // Shape1..Shape3
    QMenu* PopupMenu1() const { return menu_; }

    bool Dragging = false;
    int Style = 0;
    int Hue = -1;
    int Saturation = -1;
    int Brightness = -1;
    bool FollowSB = true;

signals:
    void DragStarted();
    void DragMoved(int hue);
    void DragFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseHue(int hue);  // places the markers and writes the hue field
    void PlaceMarker(QWidget* marker, int hue, int radiusOffset);

    ImageView* image_;
    QWidget* main_;
    QWidget* scheme_[3];
    QLineEdit* edit_;
    SpinButton* spin_;
    QMenu* menu_;
};

}  // namespace pigmora
