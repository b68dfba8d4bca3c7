#include "app/tools/ColorBlindnessTool.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <initializer_list>
#include <utility>

#include "app/platform/Language.h"
#include "app/resources/ImageList.h"
#include "app/toolhost/ToolHost.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ColorPanel.h"
#include "app/widgets/ModalDialogs.h"
#include "app/widgets/WindowKeys.h"
#include "core/tools/BlindSimulation.h"
#include "ui_ColorBlindnessTool.h"

namespace pigmora {

ColorBlindnessTool* BlindForm = nullptr;

namespace {

constexpr char kXKey[] = "BlindFormX";
constexpr char kYKey[] = "BlindFormY";

// Every picture the conversion reads is listed at first sight.
QString SourceFilter()
{
    return ColorBlindnessTool::tr("圖檔 (*.jpg *.jpeg *.bmp *.png *.tif *.tiff *.webp *.gif);;"
                                  "JPEG 與點陣圖 (*.jpg *.jpeg *.bmp)");
}

QString OutputFilter()
{
    return ColorBlindnessTool::tr("點陣圖 (*.bmp);;PNG 圖檔 (*.png);;JPEG 圖檔 (*.jpg *.jpeg);;"
                                  "WebP 圖檔 (*.webp);;TIFF 圖檔 (*.tif *.tiff)");
}

// The pages were drawn for short Chinese captions. The names of the deficiencies
// get room from the colour boxes, "Source" and "Output" from the fields beside them.
void FitEnglishCaptions(Ui::ColorBlindnessTool& ui)
{
    for (QWidget* seen : std::initializer_list<QWidget*>{ui.HeadingSeen1, ui.HeadingSeen2, ui.Static1, ui.Static2,
                                                         ui.Static3, ui.Static4, ui.Static5, ui.Static6, ui.Static7,
                                                         ui.Static8})
        seen->setGeometry(seen->x() + 6, seen->y(), seen->width() - 6, seen->height());
    for (QWidget* caption : std::initializer_list<QWidget*>{ui.Label1, ui.Label2, ui.Label3})
        caption->resize(40, caption->height());
    for (QWidget* field : std::initializer_list<QWidget*>{ui.Edit1, ui.Edit2, ui.ComboBox1})
        field->setGeometry(50, field->y(), field->x() + field->width() - 50, field->height());
}

QString FailureText(const PictureJobResult& result)
{
    // What the reader or the file system said, where it said something.
    const QString reason = result.detail.empty() ? QString() : QStringLiteral("\n") + QString::fromStdString(result.detail);
    switch (result.status) {
    case PictureJobStatus::MissingSource: return ColorBlindnessTool::tr("來源路徑檔案不存在");
    case PictureJobStatus::SourceNotAFile:
        return ColorBlindnessTool::tr("來源不是一般檔案（可能是資料夾、具名管道或裝置）");
    case PictureJobStatus::SameFile: return ColorBlindnessTool::tr("輸出檔案就是來源檔案，請另選輸出位置");
    case PictureJobStatus::UnknownFormat:
        return ColorBlindnessTool::tr("無法寫入這種副檔名的圖檔，請用 .bmp、.png、.jpg、.webp 或 .tif");
    case PictureJobStatus::Unreadable: return ColorBlindnessTool::tr("無法讀取來源圖檔") + reason;
    case PictureJobStatus::TooLarge: return ColorBlindnessTool::tr("圖片太大，記憶體不足以轉換");
    default: return ColorBlindnessTool::tr("無法儲存 !!") + reason;
    }
}

}  // namespace

ColorBlindnessTool::ColorBlindnessTool(ToolHost& host)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::ColorBlindnessTool>()),
      host_(host)
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("BlindForm"));
    if (platform::ActiveInterfaceLanguage() == InterfaceLanguage::English)
        FitEnglishCaptions(*ui_);
    setAttribute(Qt::WA_DeleteOnClose);
    CloseOnEscape(this);
    setFixedSize(size());
    ui_->SpeedButton4->setIcon(ImageListIcon(images::kClose));
    ui_->SpeedButton1->setIcon(ImageListIcon(images::kOpen));
    ui_->SpeedButton2->setIcon(ImageListIcon(images::kOpen));
    ui_->SpeedButton3->setIcon(ImageListIcon(images::kStart));
    ui_->SpeedButton5->setIcon(ImageListIcon(images::kCancel));
    ui_->SpeedButton5->hide();
    move(host_.LoadWindowPosition(kXKey, kYKey, size()));

    for (int type = 1; type <= 8; ++type) {
        auto* box = findChild<ColorPanel*>(QStringLiteral("Static%1").arg(type));
        connect(box, &ColorPanel::Clicked, this, [this, type] { StaticClick(type); });
    }
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &ColorBlindnessTool::SpeedButton1Click);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &ColorBlindnessTool::SpeedButton2Click);
    connect(ui_->SpeedButton3, &QToolButton::clicked, this, &ColorBlindnessTool::SpeedButton3Click);
    connect(ui_->SpeedButton5, &QToolButton::clicked, this, &ColorBlindnessTool::SpeedButton5Click);
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &QWidget::close);
    followKey_ = host_.FollowCurrentColor([this] { RefreshColors(); });
    // The program ends: a conversion still running is stopped before the rest goes.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        cancel_ = true;
        if (worker_ != nullptr) worker_->wait();
    });
    BlindForm = this;
}

ColorBlindnessTool::~ColorBlindnessTool()
{
    if (followKey_ != 0) host_.StopFollowing(followKey_);
    if (worker_ != nullptr) {
        cancel_ = true;
        worker_->wait();
    }
    if (BlindForm == this) BlindForm = nullptr;
}

void ColorBlindnessTool::RefreshColors()
{
    const ColorInt current = host_.CurrentColor();
    for (int type = 1; type <= 8; ++type)
        findChild<ColorPanel*>(QStringLiteral("Static%1").arg(type))->SetColor(SimulateBlindColor(current, type));
}

void ColorBlindnessTool::StaticClick(int type)
{
    host_.SetCurrentColor(findChild<ColorPanel*>(QStringLiteral("Static%1").arg(type))->Color(), true);
}

void ColorBlindnessTool::SpeedButton1Click()
{
    const QString path = AskFilePath(
        this, {FileDialogRequest::OpenFile, tr("開啟圖檔"), ui_->Edit1->text(), SourceFilter()});
    if (!path.isEmpty()) ui_->Edit1->setText(path);
}

void ColorBlindnessTool::SpeedButton2Click()
{
    const QString path = AskFilePath(
        this, {FileDialogRequest::SaveFile, tr("輸出圖檔"), ui_->Edit2->text(), OutputFilter()});
    if (!path.isEmpty()) ui_->Edit2->setText(path);
}

void ColorBlindnessTool::SpeedButton3Click()
{
    if (converting_) return;
    const QString source = ui_->Edit1->text();
    const QString output = ui_->Edit2->text();
    if (source.isEmpty()) {
        AppMessageBox(tr("尚未選擇來源檔案"), {}, MB_OK | MB_ICONERROR);
        return;
    }
    if (output.isEmpty()) {
        AppMessageBox(tr("尚未選擇輸出檔案位置"), {}, MB_OK | MB_ICONERROR);
        return;
    }
    if (!QFileInfo(source).isFile()) {  // a folder, a pipe or a device is no file either
        AppMessageBox(tr("來源路徑檔案不存在"), {}, MB_OK | MB_ICONERROR);
        return;
    }
    if (const PictureJobResult check = CheckPictureJob(source, output); check.status != PictureJobStatus::Done) {
        AppMessageBox(FailureText(check), {}, MB_OK | MB_ICONERROR);
        return;
    }

    EnterConverting();
    const int type = ui_->ComboBox1->currentIndex() + 1;
    ConversionControl control;
    control.cancel = &cancel_;
    control.atCommit = commitWatch_;
    // Called on the worker thread; the bar is set on this one. A call still queued when
    // the window goes is dropped with it.
    control.progress = [this](int percent) {
        QMetaObject::invokeMethod(this, [this, percent] { SetProgress(percent); }, Qt::QueuedConnection);
    };
    worker_ = QThread::create([this, source, output, type, control] {
        result_ = ConvertPictureFile(source, output, type, control);
    });
    connect(worker_, &QThread::finished, this, &ColorBlindnessTool::ConversionFinished);
    worker_->start();
}

void ColorBlindnessTool::SpeedButton5Click()
{
    if (converting_) cancel_ = true;
}

void ColorBlindnessTool::EnterConverting()
{
    converting_ = true;
    cancel_ = false;
    ShowConverting(true);
}

void ColorBlindnessTool::LeaveConverting()
{
    ShowConverting(false);
    converting_ = false;
    cancel_ = false;
    ui_->ProgressBar1->setValue(0);
}

void ColorBlindnessTool::ShowConverting(bool converting)
{
    ui_->Lable16->setVisible(converting);
    ui_->ProgressBar1->setVisible(converting);
    ui_->SpeedButton5->setVisible(converting);
    // Nothing that could start a second conversion stays usable.
    for (QWidget* control : std::initializer_list<QWidget*>{ui_->Edit1, ui_->Edit2, ui_->ComboBox1, ui_->SpeedButton3,
                                                          ui_->SpeedButton1, ui_->SpeedButton2})
        control->setEnabled(!converting);
}

void ColorBlindnessTool::SetProgress(int percent)
{
    if (converting_ && percent != ui_->ProgressBar1->value()) ui_->ProgressBar1->setValue(percent);
}

void ColorBlindnessTool::ConversionFinished()
{
    worker_->wait();
    worker_->deleteLater();
    worker_ = nullptr;
    const PictureJobResult result = result_;
    LeaveConverting();
    const bool closing = std::exchange(closeRequested_, false);
    emit ConversionEnded();
    // A cancel or close that came after the rename was too late: the file is written
    // and the user is told so. Only a job that really stopped says nothing.
    if (result.status == PictureJobStatus::Done)
        AppMessageBox(tr("轉換完成"), {}, MB_OK | MB_ICONINFORMATION);
    else if (result.status != PictureJobStatus::Cancelled && !closing)
        AppMessageBox(FailureText(result), {}, MB_OK | MB_ICONERROR);
    if (closing) close();
}

void ColorBlindnessTool::showEvent(QShowEvent* event)
{
    RefreshColors();
    QWidget::showEvent(event);
}

void ColorBlindnessTool::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        // Let go of the main window now, even if the object has to wait for the
        // conversion below: the main window may be gone by then.
        closed_ = true;
        host_.StopFollowing(followKey_);
        followKey_ = 0;
        host_.SaveWindowPosition(kXKey, kYKey, pos());
        if (BlindForm == this) BlindForm = nullptr;
    }
    if (worker_ != nullptr) {
        // Stop the conversion; the window is out of sight and closes once it has
        // let go of its picture.
        cancel_ = true;
        closeRequested_ = true;
        hide();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void OpenColorBlindnessTool(ToolHost& host)
{
    if (BlindForm == nullptr) new ColorBlindnessTool(host);
    BlindForm->show();
    BlindForm->raise();
    BlindForm->activateWindow();
}

}  // namespace pigmora
