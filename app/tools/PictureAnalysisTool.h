#pragma once
// The picture colour analysis tool: a picture (opened from a file, dropped on the
// window or pasted from the clipboard) shown small, with its dominant colours and
// the share of the picture each stands for. A click on a colour makes it the
// current colour; "確定存入色票" stores them all in the open set as one labelled
// block. The main window stays usable beside it.

#include <QImage>
#include <QWidget>

#include "core/tools/DominantColors.h"

class QLabel;
class QSpinBox;
class QToolButton;

namespace pigmora {

class DominantColorSwatches;
class PictureReadJob;
class ToolHost;

class PictureAnalysisTool : public QWidget {
    Q_OBJECT

public:
    explicit PictureAnalysisTool(ToolHost& host);
    ~PictureAnalysisTool() override;

    const QImage& Picture() const { return picture_; }
    const std::vector<DominantColor>& Colors() const;
    DominantColorSwatches* Swatches() const { return swatches_; }
    int Count() const;
    void SetCount(int count);

    void SpeedButton1Click();  // open a picture file
    void SpeedButton2Click();  // paste a picture from the clipboard
    void SpeedButton3Click();  // store the colours in the open set
    // Reads the picture on a thread of its own; the result shows when it is read.
    void OpenPicture(const QString& path);
    bool Reading() const { return readJob_ != nullptr; }
    // Shows the picture and its dominant colours; name is the file's, or empty.
    void ShowPicture(QImage picture, const QString& name);

signals:
    // A picture was read (or failed to read) and the window is idle again.
    void ReadingEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Analyse();

    ToolHost& host_;
    QImage picture_;
    QString pictureName_;
    QLabel* preview_;
    QLabel* sizeLabel_;
    QSpinBox* count_;
    DominantColorSwatches* swatches_;
    QToolButton* open_;
    QToolButton* paste_;
    QToolButton* store_;
    PictureReadJob* readJob_ = nullptr;
};

// The dominant colours of a picture of any format (RGB32 and ARGB32 pictures are
// read as they are, others through a copy).
std::vector<DominantColor> DominantColorsOf(const QImage& picture, int count);

// The open analysis window, or none.
extern PictureAnalysisTool* PictureAnalysisForm;

// The "圖片顏色分析工具" command: opens the window, or brings the open one forward.
void OpenPictureAnalysisTool(ToolHost& host);

}  // namespace pigmora
