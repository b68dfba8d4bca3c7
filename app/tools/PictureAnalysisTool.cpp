/*
 * Builds and runs the picture analysis window. A picture arrives through the open button, a drop
 * or the clipboard; files are read by a PictureReadJob, and its Done signal passes the picture to
 * ShowPicture. ShowPicture keeps the picture and its name, shows a scaled preview and the size,
 * then calls Analyse, which fills the swatches with dominant colours for the spin box's count;
 * changing the count runs Analyse again on the kept picture. While readJob_ is set, Reading() is
 * true and opening, pasting and dropping are all refused. PictureAnalysisForm names the open
 * window, set in the constructor and cleared on close or destruction.
 */
#include "app/tools/PictureAnalysisTool.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/capture/PictureOrMetafile.h"
#include "app/capture/PictureReadJob.h"
#include "app/resources/ImageList.h"
#include "app/toolhost/ToolHost.h"
#include "app/tools/DominantColorSwatches.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ModalDialogs.h"
#include "app/widgets/WindowKeys.h"
#include "core/text/Cp950.h"

namespace pigmora {

// Set by the constructor; OpenPictureAnalysisTool builds a window only while this is null.
PictureAnalysisTool* PictureAnalysisForm = nullptr;

namespace {

// Settings keys for the window position, read in the constructor and written in closeEvent.
constexpr char kXKey[] = "PictureAnalysisFormX";
constexpr char kYKey[] = "PictureAnalysisFormY";
// ShowPicture scales pictures to this size less 4 pixels each way, keeping the aspect ratio: a
// 1000 x 500 picture becomes 216 x 108.
constexpr QSize kPreviewSize(220, 160);

// An auto-raised tool button with the caption beside the image list's icon at index glyph; the
// parent owns it.
QToolButton* NewButton(QWidget* parent, const char* name, const QString& caption, int glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setIcon(ImageListIcon(glyph));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

// The caption of the stored block: the tool's name, and the picture's file name
// when it has one that code page 950 can hold.
std::string BlockCaption(const QString& pictureName)
{
    std::string caption = Utf8ToCp950("圖片顏色分析").bytes;
    // A name that code page 950 cannot hold is left out rather than stored garbled, and so is an
    // empty name; a pasted picture has no name, so its caption is the tool name alone.
    const Cp950Encoding name = Utf8ToCp950(pictureName.toStdString());
    if (!pictureName.isEmpty() && name.ok())
        caption += " " + name.bytes;
    return caption;
}

}  // namespace

// A parentless tool window kept above the others, so it stands apart from the main window.
PictureAnalysisTool::PictureAnalysisTool(ToolHost& host)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
      host_(host),
      preview_(new QLabel(this)),
      sizeLabel_(new QLabel(this)),
      count_(new QSpinBox(this)),
      swatches_(new DominantColorSwatches),
      open_(NewButton(this, "SpeedButton1", tr("開啟圖檔"), images::kOpen)),
      paste_(NewButton(this, "SpeedButton2", tr("從剪貼簿貼上"), images::kPaste)),
      store_(NewButton(this, "SpeedButton3", tr("確定存入色票"), images::kSave))
{
    setObjectName(QStringLiteral("PictureAnalysisForm"));
    setWindowTitle(tr("圖片顏色分析工具"));
    // Closing deletes the window, so the command builds a fresh one next time.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    CloseOnEscape(this);

    preview_->setObjectName(QStringLiteral("Image1"));
    preview_->setFixedSize(kPreviewSize);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    preview_->setText(tr("開啟圖檔，或拖曳圖檔到此"));
    sizeLabel_->setObjectName(QStringLiteral("LabelSize"));
    count_->setObjectName(QStringLiteral("SpinCount"));
    count_->setRange(kMinDominantColors, kMaxDominantColors);
    count_->setValue(kDefaultDominantColors);
    auto* countLabel = new QLabel(tr("顏色數量 :"), this);
    countLabel->setBuddy(count_);
    swatches_->setObjectName(QStringLiteral("ColorList1"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(swatches_);
    scroll->setWidgetResizable(true);
    // High enough to show the default number of swatch rows, with 4 pixels spare.
    scroll->setMinimumHeight(DominantColorSwatches::kRowHeight * kDefaultDominantColors + 4);
    store_->setToolTip(tr("將分析的顏色存入目前色票"));
    QToolButton* closeButton = NewButton(this, "SpeedButton4", tr("關閉"), images::kClose);

    auto* tools = new QHBoxLayout;
    tools->addWidget(open_);
    tools->addWidget(paste_);
    tools->addStretch();
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel);
    countRow->addWidget(count_);
    countRow->addStretch();
    countRow->addWidget(sizeLabel_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(store_);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(preview_, 0, Qt::AlignHCenter);
    layout->addLayout(countRow);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    // Storing stays off until Analyse finds at least one colour.
    store_->setEnabled(false);

    connect(open_, &QToolButton::clicked, this, &PictureAnalysisTool::SpeedButton1Click);
    connect(paste_, &QToolButton::clicked, this, &PictureAnalysisTool::SpeedButton2Click);
    connect(store_, &QToolButton::clicked, this, &PictureAnalysisTool::SpeedButton3Click);
    connect(closeButton, &QToolButton::clicked, this, &QWidget::close);
    // Runs Analyse again on the kept picture; before any picture is shown, Analyse returns at
    // once.
    connect(count_, &QSpinBox::valueChanged, this, &PictureAnalysisTool::Analyse);
    connect(swatches_, &DominantColorSwatches::Clicked, this,
            [this](ColorInt color) { host_.SetCurrentColor(color, true); });

    // size() is read after adjustSize, so LoadWindowPosition gets the laid-out size.
    adjustSize();
    move(host_.LoadWindowPosition(kXKey, kYKey, size()));
    PictureAnalysisForm = this;
}

PictureAnalysisTool::~PictureAnalysisTool()
{
    delete readJob_;  // waits for its thread
    // The test leaves the pointer alone when it already names another window, since closeEvent
    // clears it first.
    if (PictureAnalysisForm == this)
        PictureAnalysisForm = nullptr;
}

const std::vector<DominantColor>& PictureAnalysisTool::Colors() const
{
    return swatches_->Colors();
}

int PictureAnalysisTool::Count() const
{
    return count_->value();
}

void PictureAnalysisTool::SetCount(int count)
{
    count_->setValue(count);
}

void PictureAnalysisTool::SpeedButton1Click()
{
    // An empty path from the dialog does nothing.
    if (Reading())
        return;
    const QString path = AskFilePath(this, {FileDialogRequest::OpenFile, tr("開啟圖檔"), QString(),
                                            PictureOrMetafileFilter()});
    if (!path.isEmpty())
        OpenPicture(path);
}

void PictureAnalysisTool::SpeedButton2Click()
{
    // A clipboard without a picture gives a null image, which is ignored.
    QImage picture = QGuiApplication::clipboard()->image();
    if (!picture.isNull() && !Reading())
        ShowPicture(std::move(picture), QString());
}

void PictureAnalysisTool::OpenPicture(const QString& path)
{
    // Precondition: no read is running, because readJob_ holds only one job; every caller checks
    // Reading() first.
    readJob_ = new PictureReadJob(path, this);
    // Both buttons stay off until Done; drops are refused meanwhile by Reading().
    open_->setEnabled(false);
    paste_->setEnabled(false);
    connect(readJob_, &PictureReadJob::Done, this,
            [this, path](const QImage& picture, const QString& error, bool cancelled, const QString&) {
                readJob_->deleteLater();  // it is emitting the signal that called this
                readJob_ = nullptr;
                open_->setEnabled(true);
                paste_->setEnabled(true);
                // A cancel shows nothing, a null picture without a cancel reports the path and the
                // job's error, and anything else is shown under its file name. ReadingEnded comes
                // last in every case, after readJob_ is cleared, so Reading() is false for its
                // receivers.
                if (!cancelled && picture.isNull())
                    AppMessageBox(tr("無法開啟圖檔：\n%1\n%2").arg(QDir::toNativeSeparators(path), error),
                                  QString(), MB_OK | MB_ICONERROR);
                else if (!cancelled)
                    ShowPicture(picture, QFileInfo(path).fileName());
                emit ReadingEnded();
            });
    readJob_->Start();
}

void PictureAnalysisTool::ShowPicture(QImage picture, const QString& name)
{
    // Taken by value and moved in, so a caller that moves its image in makes no copy.
    picture_ = std::move(picture);
    pictureName_ = name;
    preview_->setPixmap(QPixmap::fromImage(
        picture_.scaled(kPreviewSize - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    sizeLabel_->setText(tr("Size : %1 x %2").arg(picture_.width()).arg(picture_.height()));
    Analyse();
}

void PictureAnalysisTool::Analyse()
{
    // Nothing to analyse before the first picture.
    if (picture_.isNull())
        return;
    swatches_->SetColors(DominantColorsOf(picture_, Count()));
    store_->setEnabled(!Colors().empty());
}

void PictureAnalysisTool::SpeedButton3Click()
{
    // Needs at least one colour and an open set; with no set open, NewSet is tried, and when it
    // returns false nothing is stored.
    if (Colors().empty() || (!host_.IsSetOpen() && !host_.NewSet()))
        return;
    // Appended at the end, not after the main list's selection, where the colours
    // would stand in reverse order and the caption apart from them.
    host_.HoldOpenSet(true);
    host_.AppendToOpenSet(DominantColorItems(Colors(), BlockCaption(pictureName_)));
    host_.SaveOpenSet();
    host_.HoldOpenSet(false);
}

void PictureAnalysisTool::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag that is not accepted here never reaches dropEvent.
    if (!Reading() && !DroppedPictureFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void PictureAnalysisTool::dropEvent(QDropEvent* event)
{
    const QString path = DroppedPictureFile(event->mimeData());
    // Checked again because the state can change between the drag entering and the drop.
    if (Reading() || path.isEmpty())
        return;
    event->acceptProposedAction();
    OpenPicture(path);
}

void PictureAnalysisTool::closeEvent(QCloseEvent* event)
{
    // The pointer is cleared here rather than only in the destructor, so the command builds a new
    // window even while this one waits to be deleted.
    host_.SaveWindowPosition(kXKey, kYKey, pos());
    if (PictureAnalysisForm == this)
        PictureAnalysisForm = nullptr;
    QWidget::closeEvent(event);
}

std::vector<DominantColor> DominantColorsOf(const QImage& picture, int count)
{
    // These formats are already 32-bit words and pass with no copy; any other format,
    // premultiplied ARGB32 included, is converted to ARGB32 first.
    const bool asItIs = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    const QImage pixels = asItIs ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    // bytesPerLine is passed because the scan line, not the width, sets where each row starts.
    return DominantColors({pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine()}, count);
}

void OpenPictureAnalysisTool(ToolHost& host)
{
    // The constructor sets PictureAnalysisForm, so the lines below reach the new window as well as
    // an open one.
    if (PictureAnalysisForm == nullptr)
        new PictureAnalysisTool(host);
    PictureAnalysisForm->show();
    PictureAnalysisForm->raise();
    PictureAnalysisForm->activateWindow();
}

}  // namespace pigmora
