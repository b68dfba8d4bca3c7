#include "app/capture/ScreenPicker.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include "app/platform/Desktop.h"
#include "app/platform/Language.h"
#include "app/platform/PointerNudge.h"
#include "app/resources/Cursors.h"
#include "app/resources/ImageList.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/toolhost/ToolHost.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ColorPanel.h"
#include "app/widgets/ImageView.h"

namespace pigmora {

ScreenPicker* Form2 = nullptr;

// The frozen desktop picture filling the picker. It reports the pointer with its
// fractional position: on a scaled screen a logical pixel covers several device
// pixels, and rounding would skip some of them.
class ScreenPictureView : public QWidget {
public:
    explicit ScreenPictureView(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

    void SetImage(const QImage& image)
    {
        image_ = image;
        update();
    }

    std::function<void(QPointF)> Moved;
    std::function<void(Qt::MouseButton, QPointF)> Pressed;
    std::function<void(Qt::MouseButton)> Released;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::black);
        // The image's device pixel ratio makes it cover its logical size.
        painter.drawImage(QPointF(0, 0), image_);
    }

    void mouseMoveEvent(QMouseEvent* event) override { Moved(event->position()); }
    void mousePressEvent(QMouseEvent* event) override { Pressed(event->button(), event->position()); }
    void mouseReleaseEvent(QMouseEvent* event) override { Released(event->button()); }

private:
    QImage image_;
};

namespace {

// The size of the picture block the magnifier shows, in device pixels.
constexpr int kBlockWidth = ScreenPicker::kMagnifierWidth / ScreenPicker::kZoom;    // 30
constexpr int kBlockHeight = ScreenPicker::kMagnifierHeight / ScreenPicker::kZoom;  // 22
constexpr QPoint kMagnifierPlace{4, 84};
constexpr QRgb kWhite = 0xFFFFFFFF;

// A clear square drawn as a one-pixel outline: the magnifier's centre markers.
class OutlineSquare : public QWidget {
public:
    OutlineSquare(QWidget* parent, QColor color, QRect geometry) : QWidget(parent), color_(color)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(color_);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor color_;
};

// The corner icons: a small frame with a dark square in the corner it stands for.
QImage CornerIcon(int corner)
{
    QImage icon(12, 12, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(0, 0, 11, 11);
    const bool right = corner >= 3;
    const bool bottom = corner == 2 || corner == 4;
    painter.fillRect(right ? 6 : 2, bottom ? 6 : 2, 4, 4, QColor(0, 0, 128));
    return icon;
}

QImage CloseIcon()
{
    QImage icon(13, 13, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(0, 0, 12, 12);
    painter.setPen(QColor(160, 0, 0));
    for (int offset : {0, 1}) {
        painter.drawLine(3 + offset, 3, 9, 9 - offset);
        painter.drawLine(3, 3 + offset, 9 - offset, 9);
        painter.drawLine(9 - offset, 3, 3, 9 - offset);
        painter.drawLine(9, 3 + offset, 3 + offset, 9);
    }
    return icon;
}

ImageView* AddIcon(QWidget* parent, const char* name, const QImage& image, QPoint place, const QString& hint)
{
    auto* icon = new ImageView(parent);
    icon->setObjectName(QString::fromLatin1(name));
    icon->SetImage(image);
    icon->setGeometry(QRect(place, image.size()));
    icon->setCursor(Qt::PointingHandCursor);
    icon->setToolTip(hint);
    icon->setAutoFillBackground(false);
    return icon;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

// Runs the command when the left button is released over the icon (a click).
template <typename Command>
void OnClick(ImageView* icon, Command command)
{
    QObject::connect(icon, &ImageView::MouseReleased, icon, [icon, command](Qt::MouseButton button, QPoint at) {
        if (button == Qt::LeftButton && icon->rect().contains(at))
            command();
    });
}

}  // namespace

ScreenPicker::ScreenPicker(ToolHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), host_(host)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Pigmora"));
    Form2 = this;

    Image1_ = new ScreenPictureView(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setCursor(EyedropperCursor());
    Image1_->Moved = [this](QPointF at) { Image1MouseMove(at); };
    Image1_->Pressed = [this](Qt::MouseButton button, QPointF at) { Image1MouseDown(button, at); };
    Image1_->Released = [this](Qt::MouseButton button) { Image1MouseUp(button); };

    magnifier_ = QImage(kMagnifierWidth, kMagnifierHeight, QImage::Format_RGB32);
    magnifier_.fill(kWhite);
    BuildPanel();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->virtualGeometry());
    PlacePanel(1);
}

ScreenPicker::~ScreenPicker()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void ScreenPicker::BuildPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->resize(313, kPanelHeight);
    Panel1_ = panel;

    Panel2_ = new ColorPanel(panel);
    Panel2_->setObjectName(QStringLiteral("Panel2"));
    Panel2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2_->setGeometry(4, 30, 57, 51);
    Panel2_->setToolTip(tr("目前抓取顏色"));

    LabelRGB_ = AddLabel(panel, "LabelRGB", QStringLiteral("RGB : 0 , 0 , 0"), QRect(68, 34, 120, 16));
    LabelHSB_ = AddLabel(panel, "LabelHSB", QStringLiteral("HSB : 0 , 0 , 0"), QRect(68, 52, 120, 16));
    LabelXY_ = AddLabel(panel, "LabelXY", QStringLiteral("X : 0 , Y :0"), QRect(68, 68, 120, 16));

    auto* bevel = new QFrame(panel);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setGeometry(QRect(kMagnifierPlace, QSize(kMagnifierWidth, kMagnifierHeight)).adjusted(-1, -1, 1, 1));

    Image2_ = new ImageView(panel);
    Image2_->setObjectName(QStringLiteral("Image2"));
    Image2_->setGeometry(QRect(kMagnifierPlace, QSize(kMagnifierWidth, kMagnifierHeight)));
    Image2_->setToolTip(tr("螢幕放大鏡"));
    Image2_->SetImage(magnifier_);

    // The picture pixel under the pointer fills the magnified cell at the centre; the
    // red square frames that cell, the white one frames the red one.
    const QPoint centre = kMagnifierPlace + QPoint(kMagnifierWidth / 2, kMagnifierHeight / 2);
    auto* shape2 = new OutlineSquare(panel, Qt::white, QRect(centre - QPoint(1, 1), QSize(9, 9)));
    shape2->setObjectName(QStringLiteral("Shape2"));
    auto* shape1 = new OutlineSquare(panel, Qt::red, QRect(centre, QSize(7, 7)));
    shape1->setObjectName(QStringLiteral("Shape1"));

    const char* const cornerNames[] = {"Image3", "Image4", "Image5", "Image6"};
    const QString cornerHints[] = {tr("資訊面板顯示於 \"左上方\""), tr("資訊面板顯示於 \"左下方\""),
                                   tr("資訊面板顯示於 \"右上方\""), tr("資訊面板顯示於 \"右下方\"")};
    for (int n = 0; n < 4; ++n) {
        ImageView* icon = AddIcon(panel, cornerNames[n], CornerIcon(n + 1), QPoint(8 + 16 * n, 8), cornerHints[n]);
        OnClick(icon, [this, n] { PlacePanel(n + 1); });
    }
    ImageView* close = AddIcon(panel, "Image7", CloseIcon(), QPoint(168, 8), tr("取消螢幕取色 (ESC)"));
    OnClick(close, [this] { Cancel(); });

    AddLabel(panel, "Label1", tr("滑鼠左鍵單擊抓取顏色"), QRect(6, 221, 180, 16));
    AddLabel(panel, "Label2", tr("鍵盤方向鍵微調移動"), QRect(6, 237, 180, 16));

    ColorList1_ = new SwatchListWidget(panel);
    ColorList1_->setObjectName(QStringLiteral("ColorList1"));
    ColorList1_->setGeometry(193, 32, 112, 221);
    ColorList1_->SetStyle(0);
    ColorList1_->Items().AutoSave = false;
    ColorList1_->DecorateMenu(true);
    ColorList1_->ListBox()->setToolTip(tr("已擷取顏色 - 按住Ctrl 可拖曳項目"));
    ColorList1_->ListBox()->installEventFilter(this);

    SpeedButton1_ = new QToolButton(panel);
    SpeedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1_->setGeometry(192, 4, 109, 25);
    SpeedButton1_->setText(tr("確定存入色票"));
    SpeedButton1_->setToolTip(tr("將擷取的顏色存入色目前色票"));
    SpeedButton1_->setIcon(ImageListIcon(images::kSave));
    SpeedButton1_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1_->setAutoRaise(true);
    SpeedButton1_->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1_, &QToolButton::clicked, this, &ScreenPicker::SaveCaptured);
    // The panel was drawn for the Chinese caption; under English the save button, the
    // list below it and the panel widen by what the longer caption needs.
    if (platform::ActiveInterfaceLanguage() == InterfaceLanguage::English) {
        const int grow = std::max(0, SpeedButton1_->sizeHint().width() - SpeedButton1_->width());
        SpeedButton1_->resize(SpeedButton1_->width() + grow, SpeedButton1_->height());
        ColorList1_->resize(ColorList1_->width() + grow, ColorList1_->height());
        multiPanelWidth_ = kMultiPanelWidth + grow;
    }
}

void ScreenPicker::CaptureAndShow()
{
    platform::CaptureScreensThen(this, [this](platform::ScreenPicture picture) {
        if (picture.image.isNull()) {
            AppMessageBox(tr("這個桌面環境沒有提供讀取螢幕畫面的方式，無法螢幕取色。"), QString(),
                          MB_OK | MB_ICONERROR);
            BackToMainForm();
            return;
        }
        ShowPicture(std::move(picture));
        // Set while hidden, so the flag change does not re-create a shown window.
        platform::SetTopmost(this, true);
        // A Wayland window cannot place itself; full screen is how it covers the desktop.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            showFullScreen();
        else
            show();
        activateWindow();
    });
}

void ScreenPicker::ShowPicture(platform::ScreenPicture picture)
{
    picture_ = std::move(picture);
    // The magnifier reads whole scan lines; one 32-bit format keeps that simple. The
    // screen grab already is in it, so only made-up pictures are converted.
    if (!picture_.image.isNull() && picture_.image.format() != QImage::Format_RGB32)
        picture_.image = picture_.image.convertToFormat(QImage::Format_RGB32);
    setGeometry(picture_.geometry);
    Image1_->SetImage(picture_.image);
}

void ScreenPicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void ScreenPicker::FormShow()
{
    MouseHeld = false;
    Panel1_->resize(PickMode == 1 ? multiPanelWidth_ : kSinglePanelWidth, kPanelHeight);
    PlacePanel(corner_);
    ColorList1_->ClearItems(false);
    ColorList1_->ListBox()->setFocus();
}

void ScreenPicker::resizeEvent(QResizeEvent*)
{
    Image1_->setGeometry(rect());
    PlacePanel(corner_);
}

void ScreenPicker::PlacePanel(int corner)
{
    corner_ = corner;
    const int right = width() - Panel1_->width() - 5;
    const int bottom = height() - Panel1_->height() - 5;
    switch (corner) {
    case 1: Panel1_->move(5, 5); break;
    case 2: Panel1_->move(10, bottom); break;
    case 3: Panel1_->move(right, 5); break;
    case 4: Panel1_->move(right, bottom); break;
    default: break;
    }
}

QPoint ScreenPicker::DevicePixelAt(QPointF position) const
{
    const QImage& image = picture_.image;
    const qreal ratio = image.devicePixelRatio();
    const QPointF scaled = position * ratio;
    QPoint pixel(qFloor(scaled.x()), qFloor(scaled.y()));
    // The platform delivers the pointer rounded to whole logical pixels, which covers
    // up to ratio device pixels on each side. The platform's own pointer says which
    // one it is; it is taken when it lies within that reach of the event, so a late
    // or made-up event keeps its own position.
    if (const std::optional<QPoint> pointer = platform::DevicePointerPosition()) {
        const QPoint candidate = *pointer - picture_.DeviceOrigin();
        if (std::abs(candidate.x() - scaled.x()) <= ratio && std::abs(candidate.y() - scaled.y()) <= ratio)
            pixel = candidate;
    }
    return {std::clamp(pixel.x(), 0, std::max(0, image.width() - 1)),
            std::clamp(pixel.y(), 0, std::max(0, image.height() - 1))};
}

ColorInt ScreenPicker::ColorAt(QPointF position) const
{
    return ColorOfPixel(DevicePixelAt(position));
}

ColorInt ScreenPicker::ColorOfPixel(QPoint devicePixel) const
{
    if (picture_.image.isNull())
        return 0;
    const QRgb rgb = picture_.image.pixel(devicePixel);
    return MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void ScreenPicker::Image1MouseMove(QPointF position)
{
    if (MouseHeld || picture_.image.isNull())
        return;
    const QPoint pixel = DevicePixelAt(position);
    const QRgb rgb = picture_.image.pixel(pixel);
    const int red = qRed(rgb);
    const int green = qGreen(rgb);
    const int blue = qBlue(rgb);
    Panel2_->SetColor(MakeColor(red, green, blue));
    ShowMagnifier(pixel);

    const Hsb hsb = RGBToHSB(red, green, blue);
    // Device pixels of the desktop: the pixels a user counts in a screenshot.
    const QPoint screen = pixel + picture_.DeviceOrigin();
    LabelRGB_->setText(QStringLiteral("RGB : %1 , %2 , %3").arg(red).arg(green).arg(blue));
    LabelHSB_->setText(QStringLiteral("HSB : %1 , %2 , %3").arg(hsb.hue).arg(hsb.saturation).arg(hsb.brightness));
    LabelXY_->setText(QStringLiteral("X : %1 , Y : %2").arg(screen.x()).arg(screen.y()));
}

void ScreenPicker::ShowMagnifier(QPoint devicePixel)
{
    // The block's pixel (15, 11) is the one under the pointer; magnified it starts at
    // (90, 66), under the centre markers. Parts of the block outside the picture stay white.
    const QImage& source = picture_.image;
    const int left = devicePixel.x() - kBlockWidth / 2;
    const int top = devicePixel.y() - kBlockHeight / 2;
    const int firstColumn = std::clamp(-left, 0, kBlockWidth);
    const int endColumn = std::clamp(source.width() - left, firstColumn, kBlockWidth);
    const std::size_t lineBytes = sizeof(QRgb) * kMagnifierWidth;
    for (int row = 0; row < kBlockHeight; ++row) {
        const int sourceY = top + row;
        auto* line = reinterpret_cast<QRgb*>(magnifier_.scanLine(row * kZoom));
        if (sourceY < 0 || sourceY >= source.height()) {
            std::fill_n(line, kMagnifierWidth, kWhite);
        } else {
            const auto* sourceLine = reinterpret_cast<const QRgb*>(source.constScanLine(sourceY));
            std::fill_n(line, firstColumn * kZoom, kWhite);
            for (int column = firstColumn; column < endColumn; ++column)
                std::fill_n(line + column * kZoom, kZoom, sourceLine[left + column]);
            std::fill(line + endColumn * kZoom, line + kMagnifierWidth, kWhite);
        }
        for (int copy = 1; copy < kZoom; ++copy)
            std::memcpy(magnifier_.scanLine(row * kZoom + copy), line, lineBytes);
    }
    Image2_->SetImage(magnifier_);
}

void ScreenPicker::Image1MouseDown(Qt::MouseButton button, QPointF position)
{
    if (button != Qt::LeftButton)
        return;
    MouseHeld = true;
    PickPoint = DevicePixelAt(position);
}

void ScreenPicker::Image1MouseUp(Qt::MouseButton button)
{
    // The colour is the one where the button went down: a hand that moves a little
    // while releasing still gets the pixel it aimed at.
    if (button != Qt::LeftButton || !MouseHeld)
        return;
    const ColorInt color = ColorOfPixel(PickPoint);
    if (PickMode == 1) {
        MouseHeld = false;
        ColorList1_->AddColorItem(color);
        const int selected = ColorList1_->Items().Selected();
        ColorList1_->ListBox()->EnsureVisible(selected >= 0 ? selected + 1 : ColorList1_->Items().Count() - 1);
        return;
    }
    host_.SetCurrentColor(color, true);
    BackToMainForm();
}

bool ScreenPicker::KeyReleased(const QKeyEvent& event)
{
    // A key counts when it comes up, once: repeats while it is held do not, and
    // neither does the release of an Esc whose press closed a message box.
    if (event.isAutoRepeat())
        return false;
    switch (event.key()) {
    case Qt::Key_Escape:
        if (std::exchange(escapePressed_, false))
            Cancel();
        break;
    case Qt::Key_Left: platform::NudgePointer(-1, 0); break;
    case Qt::Key_Up: platform::NudgePointer(0, -1); break;
    case Qt::Key_Right: platform::NudgePointer(1, 0); break;
    case Qt::Key_Down: platform::NudgePointer(0, 1); break;
    default: return false;
    }
    return true;
}

void ScreenPicker::keyPressEvent(QKeyEvent* event)
{
    KeyPressed(*event);
    QWidget::keyPressEvent(event);
}

void ScreenPicker::KeyPressed(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape && !event.isAutoRepeat())
        escapePressed_ = true;
}

void ScreenPicker::keyReleaseEvent(QKeyEvent* event)
{
    if (!KeyReleased(*event))
        QWidget::keyReleaseEvent(event);
}

bool ScreenPicker::eventFilter(QObject* watched, QEvent* event)
{
    // The capture list has the focus; the picker sees its keys first. The presses
    // still reach the list, so the arrows move its selection as usual.
    if (watched == ColorList1_->ListBox()) {
        if (event->type() == QEvent::KeyPress)
            KeyPressed(*static_cast<QKeyEvent*>(event));
        else if (event->type() == QEvent::KeyRelease && KeyReleased(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenPicker::Cancel()
{
    if (!isVisible())
        return;
    if (PickMode == 1 && ColorList1_->Items().Count() > 0 &&
        AppMessageBox(tr("已有擷取顏色，確定放棄嗎？"), QString(),
                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    BackToMainForm();
}

void ScreenPicker::SaveCaptured()
{
    if (!host_.StoreInOpenSet(ColorList1_->Items().Items()))
        return;
    BackToMainForm();
}

void ScreenPicker::closeEvent(QCloseEvent* event)
{
    // Closing the picker from outside (the window manager) is cancelling it; it stays
    // alive for the next pick either way.
    event->ignore();
    Cancel();
}

void ScreenPicker::BackToMainForm()
{
    hide();
    // Cleared after hiding, so the flag change does not bring the picker back up.
    platform::SetTopmost(this, false);
    host_.ShowHostWindow();
}

}  // namespace pigmora
