#pragma once
// The screen colour picker: a frameless window over the whole desktop showing a
// still picture of it, with an information panel (the colour under the pointer, its
// values, a magnifier). A left click takes the colour under the pointer, either as
// the main window's current colour (single point) or into a capture list that is
// then stored in the open swatch set (multi point).
//
// The main window creates one picker on the first pick and keeps it; closing only hides it.
// The picker reaches the main window through its ToolHost.

#include <QPoint>
#include <QPointF>
#include <QWidget>

#include "app/platform/ScreenCapture.h"
#include "core/color/ColorConversions.h"

class QLabel;
class QToolButton;

namespace pigmora {

class ColorPanel;
class ImageView;
class ScreenPictureView;
class SwatchListWidget;
class ToolHost;

class ScreenPicker : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMagnifierWidth = 180;
    static constexpr int kMagnifierHeight = 132;
    static constexpr int kZoom = 6;  // magnifier pixels per picture pixel
    static constexpr int kPanelHeight = 257;
    static constexpr int kMultiPanelWidth = 309;
    static constexpr int kSinglePanelWidth = 189;

    // Always a top-level window, whatever the parent.
    explicit ScreenPicker(ToolHost& host, QWidget* parent = nullptr);
    ~ScreenPicker() override;

    int PickMode = 0;        // 0 one colour for the main window, 1 many into the capture list
    bool MouseHeld = false;  // the left button is down on the picture
    QPoint PickPoint;        // the picture's device pixel where it went down

    // Takes the desktop, shows it frozen over the whole desktop and brings the picker
    // up on top of everything. The main window has hidden itself before. Where the
    // desktop offers no way to read the screen, says so and goes back to the main
    // window. Through the desktop portal the picker comes up when the portal answers.
    void CaptureAndShow();
    const platform::ScreenPicture& Picture() const { return picture_; }
    // The picture's colour at a point of the window (logical pixels).
    ColorInt ColorAt(QPointF position) const;
    // The picture's device pixel under a window point (logical pixels), clamped to the
    // picture. On a scaled screen the platform rounds the pointer to a whole logical
    // pixel; the device pixel comes from the platform's pointer then.
    QPoint DevicePixelAt(QPointF position) const;

    // Puts the information panel in a corner of the window: 1 top left, 2 bottom left,
    // 3 top right, 4 bottom right. The corner is kept for the next shows.
    void PlacePanel(int corner);
    // Esc or the close icon: asks before dropping captured colours, then goes back to
    // the main window.
    void Cancel();
    // "確定存入色票": stores the captured colours in the open set and goes back.
    void SaveCaptured();

    SwatchListWidget* ColorList1() const { return ColorList1_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPanel();
    void FormShow();
    void ShowPicture(platform::ScreenPicture picture);
    void Image1MouseMove(QPointF position);
    void Image1MouseDown(Qt::MouseButton button, QPointF position);
    void Image1MouseUp(Qt::MouseButton button);
    void ShowMagnifier(QPoint devicePixel);
    ColorInt ColorOfPixel(QPoint devicePixel) const;
    // Runs the picker's key commands; false for keys it has none for.
    bool KeyReleased(const QKeyEvent& event);
    void KeyPressed(const QKeyEvent& event);
    bool escapePressed_ = false;  // an Esc went down here, so its release cancels
    void BackToMainForm();

    ToolHost& host_;
    platform::ScreenPicture picture_;
    QImage magnifier_;
    int corner_ = 1;
    int multiPanelWidth_ = kMultiPanelWidth;  // wider where the save button's text is longer

    ScreenPictureView* Image1_;
    QWidget* Panel1_;
    ColorPanel* Panel2_;
    QLabel* LabelRGB_;
    QLabel* LabelHSB_;
    QLabel* LabelXY_;
    ImageView* Image2_;
    SwatchListWidget* ColorList1_;
    QToolButton* SpeedButton1_;
};

// The one picker, set while it exists.
extern ScreenPicker* Form2;

}  // namespace pigmora
