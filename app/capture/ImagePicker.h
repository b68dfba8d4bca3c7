#pragma once
// The image colour picker: shows a picture (opened from a file or pasted from the
// clipboard) at a whole-number zoom, reads the colour under the pointer from the
// picture itself, collects clicked colours in its own list and stores that list in
// the main window's open swatch set.

#include <QDialog>
#include <QImage>
#include <memory>

#include "app/widgets/ImageView.h"
#include "core/color/ColorConversions.h"

namespace Ui {
class ImagePicker;
}

namespace pigmora {

class PictureReadJob;
class SwatchListWidget;
class ToolHost;

// Paints a picture enlarged by a whole factor, each pixel a square block (no
// smoothing), and reports the mouse in its own (enlarged) coordinates. Only the
// exposed part is painted, so a large picture at a high zoom costs no more memory.
class ZoomedImage : public ImageView {
    Q_OBJECT

public:
    explicit ZoomedImage(QWidget* parent = nullptr);

    // The picture is not copied: it must outlive its use here (the window owns it).
    void SetPicture(const QImage* picture, int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* picture_ = nullptr;
    int zoom_ = 1;
};

class ImagePicker : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxZoom = 10;

    explicit ImagePicker(ToolHost& host, QWidget* parent = nullptr);
    ~ImagePicker() override;

    // The picture at its natural size; null until one is shown.
    const QImage& ImageBuffer() const { return imageBuffer_; }
    // The zoom factor, as the zoom label shows it.
    int Zoom() const;
    // The colour read at the pointer's last movement over the picture.
    ColorInt PickColor() const { return pickColor_; }
    SwatchListWidget* ColorList1() const;

    void SpeedButton1Click();  // open a picture file
    void SpeedButton2Click();  // paste a picture from the clipboard
    void SpeedButton3Click();  // store the captured colours in the open set
    void SpeedButton4Click();  // zoom in
    void SpeedButton5Click();  // zoom out

    // A picture file is read on a thread of its own while the window stays
    // responsive; a progress window with a cancel button shows when it takes long.
    bool Reading() const { return readJob_ != nullptr; }
    // Drops the picture being read; the picture shown before stays.
    void CancelReading();

    // Closing with captured colours asks first; "No" keeps the window open.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A picture file dropped anywhere on the window opens as "開啟圖檔" would.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void StartReading(const QString& path);
    void FinishReading(const QString& path, const QImage& picture, const QString& error, bool cancelled,
                       const QString& warning);
    void ShowPicture(QImage picture);
    void ApplyZoom(int zoom);
    bool ZoomKey(const QKeyEvent& event);
    void Image1MouseDown(Qt::MouseButton button);
    void Image1MouseMove(QPoint position);
    void Image1MouseUp(Qt::MouseButton button, QPoint position);

    std::unique_ptr<Ui::ImagePicker> ui_;
    ToolHost& host_;
    QImage imageBuffer_;
    ColorInt pickColor_ = 0;
    Qt::MouseButton heldButton_ = Qt::NoButton;
    PictureReadJob* readJob_ = nullptr;
    QWidget* readProgress_ = nullptr;
};

// The picker window, set while it exists.
extern ImagePicker* ImgPick;

// Opens the picker as a modal window over the host's window (through the dialog
// seam) and destroys it when it closes.
void OpenImagePicker(ToolHost& host);

}  // namespace pigmora
