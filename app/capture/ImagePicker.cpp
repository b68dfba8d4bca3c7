#include "app/capture/ImagePicker.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QTimer>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "app/capture/PictureOrMetafile.h"
#include "app/capture/PictureReadJob.h"
#include "app/platform/Language.h"
#include "app/platform/PictureLoader.h"
#include "app/resources/Cursors.h"
#include "app/resources/ImageList.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/toolhost/ToolHost.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ColorPanel.h"
#include "app/widgets/ModalDialogs.h"
#include "ui_ImagePicker.h"

namespace pigmora {

ImagePicker* ImgPick = nullptr;

namespace {

// A picture read faster than this shows without a progress window.
constexpr int kProgressDelayMs = 400;

// The picture as it is shown and read: 32-bit opaque pixels, transparent parts
// laid over white.
QImage OpaquePicture(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    return opaque;
}

}  // namespace

// --- ZoomedImage ---

ZoomedImage::ZoomedImage(QWidget* parent) : ImageView(parent) {}

void ZoomedImage::SetPicture(const QImage* picture, int zoom)
{
    picture_ = picture;
    zoom_ = zoom;
    update();
}

void ZoomedImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!picture_ || picture_->isNull())
        return;
    // The picture pixels under the exposed area, each drawn as a zoom x zoom block.
    const QRect exposed = event->rect() & rect();
    const QRect source =
        QRect(QPoint(exposed.left() / zoom_, exposed.top() / zoom_),
              QPoint(exposed.right() / zoom_, exposed.bottom() / zoom_)) &
        picture_->rect();
    if (source.isEmpty())
        return;
    painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), *picture_, source);
}

// --- ImagePicker ---

ImagePicker::ImagePicker(ToolHost& host, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ImagePicker>()), host_(host)
{
    ui_->setupUi(this);
    ImgPick = this;
    platform::RaisePictureAllocationLimit();
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(640, 480);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    ui_->SpeedButton1->setIcon(ImageListIcon(images::kOpen));
    ui_->SpeedButton2->setIcon(ImageListIcon(images::kPaste));
    ui_->SpeedButton3->setIcon(ImageListIcon(images::kSave));
    // Drawn for the Chinese captions; under English a button takes what its caption
    // needs, up to the width of the panel it sits on.
    if (platform::ActiveInterfaceLanguage() == InterfaceLanguage::English) {
        for (QToolButton* button : {ui_->SpeedButton1, ui_->SpeedButton2, ui_->SpeedButton3}) {
            const int room = ui_->Panel1->maximumWidth() - button->x() - 2;
            button->resize(std::clamp(button->sizeHint().width(), button->width(), room), button->height());
        }
    }
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &ImagePicker::SpeedButton1Click);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &ImagePicker::SpeedButton2Click);
    connect(ui_->SpeedButton3, &QToolButton::clicked, this, &ImagePicker::SpeedButton3Click);
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &ImagePicker::SpeedButton4Click);
    connect(ui_->SpeedButton5, &QToolButton::clicked, this, &ImagePicker::SpeedButton5Click);

    // The capture list lives only as long as the window: no file behind it.
    SwatchListWidget* list = ui_->ColorList1;
    list->SetStyle(0);
    list->Items().AutoSave = false;
    list->DecorateMenu(true);
    list->Items().FileName.clear();
    list->ListBox()->setToolTip(tr("已擷取顏色列表"));

    // The scroll area shows its picture widget when it takes it; nothing is shown yet.
    ui_->Image1->hide();
    ui_->LabelSize->hide();
    ui_->Image1->setCursor(EyedropperCursor());
    ui_->Image1->setMouseTracking(true);
    ui_->Image1->SetPicture(&imageBuffer_, 1);
    connect(ui_->Image1, &ImageView::MousePressed, this,
            [this](Qt::MouseButton button, QPoint) { Image1MouseDown(button); });
    connect(ui_->Image1, &ImageView::MouseMoved, this,
            [this](Qt::MouseButtons, QPoint position) { Image1MouseMove(position); });
    connect(ui_->Image1, &ImageView::MouseReleased, this, &ImagePicker::Image1MouseUp);

    setAcceptDrops(true);

    // The keypad zoom keys work whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

ImagePicker::~ImagePicker()
{
    CancelReading();
    if (ImgPick == this)
        ImgPick = nullptr;
}

int ImagePicker::Zoom() const
{
    return ui_->LabelZoom->text().toInt();
}

SwatchListWidget* ImagePicker::ColorList1() const
{
    return ui_->ColorList1;
}

void ImagePicker::SpeedButton1Click()
{
    if (Reading())
        return;  // one picture at a time
    const QString path = AskFilePath(
        this, {FileDialogRequest::OpenFile, tr("開啟圖檔"), QString(), PictureOrMetafileFilter()});
    if (path.isEmpty())
        return;
    StartReading(path);
}

void ImagePicker::dragEnterEvent(QDragEnterEvent* event)
{
    if (!Reading() && !DroppedPictureFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ImagePicker::dropEvent(QDropEvent* event)
{
    const QString path = DroppedPictureFile(event->mimeData());
    if (Reading() || path.isEmpty())
        return;
    event->acceptProposedAction();
    StartReading(path);
}

void ImagePicker::StartReading(const QString& path)
{
    readJob_ = new PictureReadJob(path, this);
    connect(readJob_, &PictureReadJob::Done, this,
            [this, path](const QImage& picture, const QString& error, bool cancelled, const QString& warning) {
                FinishReading(path, picture, error, cancelled, warning);
            });
    ui_->SpeedButton1->setEnabled(false);
    ui_->SpeedButton2->setEnabled(false);
    auto* progress = new QProgressDialog(tr("正在讀取圖檔…"), tr("取消"), 0, 0, this);
    progress->setWindowTitle(windowTitle());
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    connect(progress, &QProgressDialog::canceled, this, &ImagePicker::CancelReading);
    readProgress_ = progress;
    // A busy window (no steps to report) does not show itself: shown once the delay
    // has passed, unless the reading is over and the window gone.
    QTimer::singleShot(kProgressDelayMs, progress, [progress] {
        if (!progress->wasCanceled())
            progress->show();
    });
    readJob_->Start();
}

void ImagePicker::CancelReading()
{
    if (readJob_)
        readJob_->Cancel();
}

void ImagePicker::FinishReading(const QString& path, const QImage& picture, const QString& error, bool cancelled,
                                const QString& warning)
{
    readJob_->deleteLater();  // it is emitting the signal that called this
    readJob_ = nullptr;
    // At once, not later: a message box below runs its own event loop, in which the
    // progress window would still show itself when its delay has passed.
    delete readProgress_;
    readProgress_ = nullptr;
    ui_->SpeedButton1->setEnabled(true);
    ui_->SpeedButton2->setEnabled(true);
    if (cancelled)
        return;
    if (picture.isNull()) {
        AppMessageBox(tr("無法開啟圖檔：\n%1\n%2").arg(QDir::toNativeSeparators(path), error), QString(),
                      MB_OK | MB_ICONERROR);
        return;
    }
    ShowPicture(picture);
    // Shown without what could not be drawn: the user should know it is incomplete.
    if (!warning.isEmpty())
        AppMessageBox(QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(path), warning), QString(),
                      MB_OK | MB_ICONWARNING);
}

void ImagePicker::SpeedButton2Click()
{
    QImage picture = QGuiApplication::clipboard()->image();
    if (picture.isNull())
        return;
    ShowPicture(std::move(picture));
}

void ImagePicker::SpeedButton3Click()
{
    SwatchListWidget* list = ui_->ColorList1;
    const std::vector<std::string> items = list->Items().Items();
    if (!host_.StoreInOpenSet(items, false))
        return;
    host_.ShowHostWindow();
    // Emptied first, so that closing has nothing to ask about.
    list->ClearItems(false);
    accept();
}

void ImagePicker::SpeedButton4Click()
{
    const int zoom = Zoom() + 1;
    if (zoom > kMaxZoom)
        return;
    ApplyZoom(zoom);
}

void ImagePicker::SpeedButton5Click()
{
    const int zoom = Zoom() - 1;
    if (zoom <= 0)
        return;
    ApplyZoom(zoom);
}

void ImagePicker::reject()
{
    // Esc or closing while a picture is read stops the reading first.
    if (Reading()) {
        CancelReading();
        return;
    }
    if (ui_->ColorList1->Items().Count() > 0 &&
        AppMessageBox(tr("已有擷取顏色，確定放棄嗎？"), QString(),
                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    QDialog::reject();
}

bool ImagePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && ZoomKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ImagePicker::keyPressEvent(QKeyEvent* event)
{
    if (!ZoomKey(*event))
        QDialog::keyPressEvent(event);
}

// The numeric keypad's + and - zoom; the main keyboard's do not.
bool ImagePicker::ZoomKey(const QKeyEvent& event)
{
    if (!event.modifiers().testFlag(Qt::KeypadModifier))
        return false;
    if (event.key() == Qt::Key_Plus) {
        SpeedButton4Click();
        return true;
    }
    if (event.key() == Qt::Key_Minus) {
        SpeedButton5Click();
        return true;
    }
    return false;
}

void ImagePicker::ShowPicture(QImage picture)
{
    imageBuffer_ = OpaquePicture(picture);
    ApplyZoom(1);
    ui_->ScrollBox1->horizontalScrollBar()->setValue(0);
    ui_->ScrollBox1->verticalScrollBar()->setValue(0);
    ui_->Image1->show();
    ui_->LabelSize->setText(QStringLiteral("Size : %1 x %2").arg(imageBuffer_.width()).arg(imageBuffer_.height()));
    ui_->LabelSize->show();
}

void ImagePicker::ApplyZoom(int zoom)
{
    ui_->LabelZoom->setText(QString::number(zoom));
    ui_->Image1->SetPicture(&imageBuffer_, zoom);
    ui_->Image1->resize(imageBuffer_.size() * zoom);
}

void ImagePicker::Image1MouseDown(Qt::MouseButton button)
{
    heldButton_ = button;
}

void ImagePicker::Image1MouseMove(QPoint position)
{
    // While a button is held the read-outs keep the colour a click would add.
    if (heldButton_ != Qt::NoButton || position.x() < 0 || position.y() < 0)
        return;
    const int zoom = Zoom();
    const QPoint pixel(position.x() / zoom, position.y() / zoom);
    if (!imageBuffer_.valid(pixel))
        return;
    const QRgb rgb = imageBuffer_.pixel(pixel);
    const int red = qRed(rgb);
    const int green = qGreen(rgb);
    const int blue = qBlue(rgb);
    pickColor_ = MakeColor(red, green, blue);
    ui_->Panel8->SetColor(pickColor_);
    const Hsb hsb = RGBToHSB(red, green, blue);
    ui_->LabelRGB->setText(QStringLiteral("RGB : %1 , %2 , %3").arg(red).arg(green).arg(blue));
    ui_->LabelHSB->setText(
        QStringLiteral("HSB : %1 , %2 , %3").arg(hsb.hue).arg(hsb.saturation).arg(hsb.brightness));
    ui_->LabelXY->setText(QStringLiteral("X : %1 , Y : %2").arg(position.x()).arg(position.y()));
}

void ImagePicker::Image1MouseUp(Qt::MouseButton button, QPoint position)
{
    const bool leftClick =
        button == Qt::LeftButton && heldButton_ == Qt::LeftButton && ui_->Image1->rect().contains(position);
    heldButton_ = Qt::NoButton;
    if (leftClick)
        ui_->ColorList1->AddColorItem(pickColor_);
}

void OpenImagePicker(ToolHost& host)
{
    ImagePicker window(host, host.HostWindow());
    ExecDialog(window);
}

}  // namespace pigmora
