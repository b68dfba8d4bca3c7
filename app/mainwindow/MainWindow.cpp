#include "app/mainwindow/MainWindow.h"
#include "app/widgets/Menus.h"

#include <algorithm>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include "app/capture/HistoryWindow.h"
#include "app/capture/ImagePicker.h"
#include "app/capture/ScreenPicker.h"
#include "app/mainwindow/ColorRing.h"
#include "app/mainwindow/ColorTrackBar.h"
#include "app/mainwindow/OkLchPage.h"
#include "app/platform/Desktop.h"
#include "app/platform/Language.h"
#include "app/platform/WindowGoneWait.h"
#include "app/resources/Cursors.h"
#include "app/resources/ImageList.h"
#include "app/resources/Resources.h"
#include "app/swatch/HistoryInputBox.h"
#include "app/swatch/SwatchFolderDialog.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/tools/ColorBlindnessTool.h"
#include "app/tools/PageLayoutTool.h"
#include "app/tools/PictureAnalysisTool.h"
#include "app/widgets/ApplicationTitle.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ColorPanel.h"
#include "app/widgets/ModalDialogs.h"
#include "app/widgets/WriteFailureReport.h"
#include "core/color/ColorCodes.h"
#include "core/mainwindow/CodeTemplateSettings.h"
#include "core/mainwindow/MainSettings.h"
#include "core/text/Cp950.h"
#include "core/text/IniFile.h"
#include "ui_MainWindow.h"

#ifndef PIGMORA_HOME_PAGE_URL
#define PIGMORA_HOME_PAGE_URL ""
#endif

namespace pigmora {

MainWindow* MainForm = nullptr;
QString MainWindow::HomePageUrl = QStringLiteral(PIGMORA_HOME_PAGE_URL);

namespace {

constexpr int kMaxDigits = 9;  // longer digit runs are larger than any limit

// The value of a field's text: its digits, or 0 when it is empty or holds anything else.
int FieldValue(const QString& text)
{
    const bool digitsOnly = !text.isEmpty() &&
                            std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitsOnly)
        return 0;
    if (text.size() > kMaxDigits)
        return 999999999;
    return text.toInt();
}

void SetFieldText(QLineEdit* field, const QString& text)
{
    // Only real changes, so the caret stays where the user is typing.
    if (field->text() != text)
        field->setText(text);
}

}  // namespace

MainWindow::MainWindow(std::filesystem::path appPath, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>()), appPath_(std::move(appPath)),
      historyFile_(appPath_ / ColorHistoryFile::kFileName)
{
    ProgramFolder = appPath_;
    InitResources();
    MainForm = this;
    ui_->setupUi(this);
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ApplicationTitle());
    // Every window of the program shows the program's icon, tool windows included.
    QApplication::setWindowIcon(RenderedGlyph(QStringLiteral("icons/pigmora")));
    setWindowIcon(QApplication::windowIcon());
    // A single-border window with system menu and minimise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Every menu command's keys work whenever the window is active, also those of
    // items in submenus.
    for (QAction* action : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!action->shortcut().isEmpty())
            addAction(action);
    }
    FormCreate();
}

MainWindow::~MainWindow()
{
    // Focus moves while the window goes; nothing of the window may be looked at then.
    disconnect(focusWatch_);
    CloseFollowingWindows();
    // A tool still open (hidden in the selection mode) goes with the window.
    delete borrowingTool_.data();
    if (MainForm == this)
        MainForm = nullptr;
    SwatchListWidget::IsSetOpen = nullptr;
}

void MainWindow::CloseFollowingWindows()
{
    if (PageMatchForm)
        PageMatchForm->close();
    if (BlindForm)
        BlindForm->close();
    if (HistoryForm)
        HistoryForm->close();
    if (PictureAnalysisForm)
        PictureAnalysisForm->close();
}

int MainWindow::MenuHeight() const
{
    return menuBar()->sizeHint().height();
}

void MainWindow::SetClientHeight(int height)
{
    setFixedSize(542, MenuHeight() + height);
}

void MainWindow::FormCreate()
{
    ui_->ColorBarS2->SetBarWidth(100);
    ui_->ColorBarB2->SetBarWidth(100);
    for (auto* spin : {ui_->UpDownRed, ui_->UpDownGreen, ui_->UpDownBlue})
        spin->SetRange(0, 255);
    ui_->UpDownH->SetRange(0, 360);
    for (auto* spin : {ui_->UpDownS, ui_->UpDownB, ui_->UpDownS2, ui_->UpDownB2})
        spin->SetRange(0, 100);
    ui_->ComboBox2->addItems({tr("單色"), tr("對分"), tr("三等分"), tr("四等分"), tr("相鄰")});
    ui_->Panel9->SetColor(MakeColor(0, 0, 0));
    ui_->Panel10->SetColor(MakeColor(255, 255, 255));
    for (auto* panel : {ui_->Panel9, ui_->Panel10})
        panel->setCursor(Qt::PointingHandCursor);
    ui_->Panel2->setCursor(Qt::PointingHandCursor);
    ui_->SpeedButton11->setIcon(ButtonGlyph(QStringLiteral("store")));
    ui_->SpeedButton12->setIcon(ButtonGlyph(QStringLiteral("store")));
    ui_->SpeedButton5->setIcon(ButtonGlyph(QStringLiteral("webpalette")));
    ui_->SpeedButton2->setIcon(ButtonGlyph(QStringLiteral("screenpick")));
    ui_->SpeedButton1->setIcon(ButtonGlyph(QStringLiteral("html")));
    ui_->SpeedButton3->setIcon(ButtonGlyph(QStringLiteral("css")));
    ui_->SpeedButton4->setIcon(ButtonGlyph(QStringLiteral("paste")));
    const std::pair<QToolButton*, int> swatchButtons[] = {
        {ui_->SpeedButton13, images::kFolderClosed}, {ui_->SpeedButton14, images::kSwatchStyle},
        {ui_->SpeedButton9, images::kMoveUp},        {ui_->SpeedButton10, images::kMoveDown},
        {ui_->SpeedButton6, images::kAdd},           {ui_->SpeedButton7, images::kDeleteSet},
        {ui_->SpeedButton8, images::kClearAll}};
    for (const auto& [button, index] : swatchButtons)
        button->setIcon(ImageListIcon(index));

    inputBox_ = new HistoryInputBox(appPath_, this);
    Timer1 = new platform::WindowGoneWait(this);
    connect(Timer1, &platform::WindowGoneWait::Gone, this, [this] { screenPicker_->CaptureAndShow(); });
    BuildPopupMenus();
    ConnectEditors();
    ConnectSwatches();
    ConnectExchange();
    ConnectCommands();
    ConnectDragAndDrop();
    ConnectSelectMode();

    MainColor.OnChange = [this] { RefreshColor(); };
    LoadSettings();

    const QCursor eyedropper = EyedropperCursor();
    for (QWidget* target : {static_cast<QWidget*>(ui_->Image2), static_cast<QWidget*>(ui_->Shape1),
                            static_cast<QWidget*>(ui_->ImageGradually)})
        target->setCursor(eyedropper);
    for (GradientBar kind : {GradientBar::Red, GradientBar::Green, GradientBar::Blue, GradientBar::Hue,
                             GradientBar::Saturation, GradientBar::Brightness, GradientBar::Saturation2,
                             GradientBar::Brightness2})
        BarOf(kind)->SetBarCursor(eyedropper);

    ReloadSwatchFolder(false);
    if (ui_->ComboBox1->count() > 0) {
        ui_->ComboBox1->setCurrentIndex(0);
        SelectSetEntry(ColorsName);
        ComboBox1Change();
    }

    if (platform::ActiveInterfaceLanguage() == InterfaceLanguage::English)
        FitLongerTexts();
    ParkWebPalette();
    SetClientHeight(kNormalClientHeight);
    CentreFrame();
    PaintGradientStrip();
}

void MainWindow::FitLongerTexts()
{
    // A caption grows to its text about its own centre line; Latin letters reach
    // below the line where Chinese does not.
    const auto fit = [](QLabel* caption) {
        const QSize wanted = caption->sizeHint().expandedTo(caption->size());
        caption->setGeometry(caption->x(), caption->y() - (wanted.height() - caption->height()) / 2, wanted.width(),
                             wanted.height());
    };
    // The field captions sit above their fields and bars, with room to their right.
    for (QLabel* caption : {ui_->EditRedLabel, ui_->EditGreenLabel, ui_->EditBlueLabel, ui_->EditHLabel,
                            ui_->EditSLabel, ui_->EditBLabel, ui_->EditS2Label, ui_->EditB2Label})
        fit(caption);
    // The ring page's harmony row: caption and choices share the width up to the
    // right edge of the check box below them.
    QLabel* caption = ui_->LabelStyle;
    caption->resize(0, caption->height());
    fit(caption);
    QComboBox* harmony = ui_->ComboBox2;
    const int right = ui_->CheckBox2->geometry().right();
    const int left = caption->geometry().right() + 3;
    const int wanted = std::max(harmony->sizeHint().width(), harmony->width());
    harmony->setGeometry(left, harmony->y(), std::min(wanted, right - left), harmony->height());
    // The web palette's second option has room up to the panel's close box.
    QRadioButton* option = ui_->RadioButton2;
    option->resize(std::min(std::max(option->width(), option->sizeHint().width()), ui_->Image7->x() - 2 - option->x()),
                   option->height());
}

void MainWindow::BuildPopupMenus()
{
    // The text fields' menu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const std::pair<const char*, const char*> fieldItems[] = {
        {"N12", QT_TR_NOOP("複製色碼")}, {"N37", QT_TR_NOOP("複製色碼 (沒有 # 符號)")}, {"N13", QT_TR_NOOP("貼上色碼")}};
    for (const auto& [name, caption] : fieldItems)
        AddMenuItem(PopupMenu1, name, tr(caption));

    // The style menu of the swatch style button, kept in step with "色票樣式".
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    auto* menuGroup = new QActionGroup(this);
    auto* popupGroup = new QActionGroup(this);
    const std::pair<int, const char*> styles[] = {
        {1, QT_TR_NOOP("顯示 RGB 資訊")}, {2, QT_TR_NOOP("顯示 HSB 資訊")}, {3, QT_TR_NOOP("顯示 HTML 資訊")},
        {0, QT_TR_NOOP("不顯示資訊")},    {4, QT_TR_NOOP("色塊風格")}};
    for (const auto& [style, caption] : styles) {
        QAction* menuItem = findChild<QAction*>(QStringLiteral("MenuStyle%1").arg(style));
        menuGroup->addAction(menuItem);
        if (style == 4)
            PopupMenu4->addSeparator()->setObjectName(QStringLiteral("N60"));
        QAction* popupItem = PopupMenu4->addAction(tr(caption));
        popupItem->setObjectName(QStringLiteral("PopCStyle%1").arg(style));
        popupItem->setCheckable(true);
        popupGroup->addAction(popupItem);
        const int chosen = style;
        connect(menuItem, &QAction::triggered, this, [this, chosen] { ColorStyleClick(chosen); });
        connect(popupItem, &QAction::triggered, this, [this, chosen] { ColorStyleClick(chosen); });
    }
    connect(ui_->SpeedButton14, &QToolButton::clicked, this, [this] {
        PopupMenu4->popup(mapToGlobal(QPoint(ui_->SpeedButton14->x(), MenuHeight() + ui_->SpeedButton14->y() + 20)));
    });
}

void MainWindow::ApplyListStyleChecks(int style)
{
    findChild<QAction*>(QStringLiteral("MenuStyle%1").arg(style))->setChecked(true);
    findChild<QAction*>(QStringLiteral("PopCStyle%1").arg(style))->setChecked(true);
}

void MainWindow::ConnectEditors()
{
    QLineEdit* ringHue = ui_->ColorRing->Edit1();
    numberFields_ = {
        {ui_->EditRed, 255, false, &RgbHsbColor::SetRed},
        {ui_->EditGreen, 255, false, &RgbHsbColor::SetGreen},
        {ui_->EditBlue, 255, false, &RgbHsbColor::SetBlue},
        {ui_->EditH, 360, false, &RgbHsbColor::SetHue},
        {ui_->EditS, 100, false, &RgbHsbColor::SetSaturation},
        {ui_->EditB, 100, false, &RgbHsbColor::SetBrightness},
        {ui_->EditS2, 100, false, &RgbHsbColor::SetSaturation},
        {ui_->EditB2, 100, false, &RgbHsbColor::SetBrightness},
        {ringHue, 359, true, &RgbHsbColor::SetHue},
    };
    for (std::size_t i = 0; i < numberFields_.size(); ++i) {
        QLineEdit* edit = numberFields_[i].edit;
        connect(edit, &QLineEdit::textChanged, this, [this, i] { NumberFieldChanged(numberFields_[i]); });
        edit->installEventFilter(this);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QLineEdit::customContextMenuRequested, this,
                [this, edit](const QPoint& at) { ShowFieldMenu(edit, at); });
    }
    ui_->EditHTML->installEventFilter(this);
    ui_->EditHTML->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->EditHTML, &QLineEdit::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowFieldMenu(ui_->EditHTML, at); });
    connect(ui_->EditHTML, &QLineEdit::textChanged, this, &MainWindow::EditHTMLChanged);

    const std::pair<SpinButton*, void (RgbHsbColor::*)(int)> spins[] = {
        {ui_->UpDownRed, &RgbHsbColor::SetRed},         {ui_->UpDownGreen, &RgbHsbColor::SetGreen},
        {ui_->UpDownBlue, &RgbHsbColor::SetBlue},       {ui_->UpDownS, &RgbHsbColor::SetSaturation},
        {ui_->UpDownB, &RgbHsbColor::SetBrightness},    {ui_->UpDownS2, &RgbHsbColor::SetSaturation},
        {ui_->UpDownB2, &RgbHsbColor::SetBrightness},
        {ui_->UpDownH, &RgbHsbColor::SetHue}};
    for (const auto& [spin, setter] : spins) {
        const auto apply = setter;
        connect(spin, &SpinButton::Clicked, this, [this, apply](int position) { (MainColor.*apply)(position); });
    }
    connect(ui_->ColorRing->UpDownH(), &SpinButton::Clicked, this, [this](int position) {
        MainColor.SetHue(position < 0 ? 359 : position >= 360 ? 0 : position);
    });

    ConnectTrackBar(ui_->ColorBarRed, GradientBar::Red);
    ConnectTrackBar(ui_->ColorBarGreen, GradientBar::Green);
    ConnectTrackBar(ui_->ColorBarBlue, GradientBar::Blue);
    ConnectTrackBar(ui_->ColorBarH, GradientBar::Hue);
    ConnectTrackBar(ui_->ColorBarS, GradientBar::Saturation);
    ConnectTrackBar(ui_->ColorBarB, GradientBar::Brightness);
    ConnectTrackBar(ui_->ColorBarS2, GradientBar::Saturation2);
    ConnectTrackBar(ui_->ColorBarB2, GradientBar::Brightness2);

    okLchPage_ = new OkLchPage(ui_->PageControl1);
    ui_->PageControl1->insertTab(kOkLchPageIndex, okLchPage_, tr("OKLCH 調色"));
    for (const OkLchBar kind : {OkLchBar::Lightness, OkLchBar::Chroma, OkLchBar::Hue}) {
        ConnectDragHistory(okLchPage_->Bar(kind));
        // Its fields take decimals, so only the undo keys go through this window's filter.
        okLchPage_->Field(kind)->installEventFilter(this);
    }
    connect(okLchPage_, &OkLchPage::ColorChosen, this, [this](int red, int green, int blue) {
        // The page keeps its own OKLCH values; the refresh must not read them back
        // from the 8-bit colour.
        fromOkLchPage_ = true;
        MainColor.SetRGB(red, green, blue);
        fromOkLchPage_ = false;
    });

    connect(ui_->PageControl1, &QTabWidget::currentChanged, this, &MainWindow::RefreshColor);
    connect(ui_->CheckBox1, &QCheckBox::toggled, this, [this] { RepaintBar(GradientBar::Hue); });

    ColorRing* ring = ui_->ColorRing;
    connect(ui_->CheckBox2, &QCheckBox::toggled, this, [ring](bool checked) { ring->SetFollowSB(!checked); });
    connect(ui_->ComboBox2, &QComboBox::currentIndexChanged, this, [ring](int index) { ring->SetStyle(index); });
    // A marker drag sets the hue directly and records one history entry at the release.
    connect(ring, &ColorRing::DragStarted, this, [this] { SkipHistory = true; });
    connect(ring, &ColorRing::DragMoved, this, [this, ring](int hue) {
        EditsLive = false;
        MainColor.SetHue(hue);
        ring->Edit1()->setText(QString::number(hue));
        EditsLive = true;
    });
    connect(ring, &ColorRing::DragFinished, this, [this] {
        SkipHistory = false;
        History.AddColor(MainColor.GetColor());
    });

    connect(ui_->N46, &QAction::triggered, this, &MainWindow::OptionWebSafeClicked);
    connect(ui_->N48, &QAction::triggered, this, &MainWindow::OptionToolTipsClicked);
    connect(ui_->N58, &QAction::triggered, this, [this] { ToggleHistoryWindow(*this); });
    connect(ui_->N49, &QAction::triggered, this, [this] { StartScreenPick(0); });
    connect(ui_->N50, &QAction::triggered, this, [this] { StartScreenPick(1); });
    connect(ui_->N55, &QAction::triggered, this, &MainWindow::OpenImagePicker);
    connect(ui_->SpeedButton13, &QToolButton::clicked, this, &MainWindow::SpeedButton13Click);
    connect(ui_->N10, &QAction::triggered, this, &MainWindow::N10Click);
    connect(ui_->N38, &QAction::triggered, this, &MainWindow::N38Click);
    connect(ui_->N11, &QAction::triggered, this, &MainWindow::N11Click);
    // "螢幕取色" acts on the left button's release: with Ctrl many points, else one.
    ui_->SpeedButton2->installEventFilter(this);
    connect(ui_->N61, &QAction::triggered, this, [this] {
        // The action has already flipped its check mark; follow it.
        platform::SetTopmost(this, ui_->N61->isChecked());
    });
}

void MainWindow::ConnectTrackBar(ColorTrackBar* bar, GradientBar kind)
{
    connect(bar, &ColorTrackBar::PositionReported, this,
            [this, bar, kind](int position) { TrackBarReported(bar, kind, position); });
    ConnectDragHistory(bar);
}

void MainWindow::ConnectDragHistory(ColorTrackBar* bar)
{
    // A marker drag records one history entry, at the release.
    connect(bar, &ColorTrackBar::DragStarted, this, [this] { SkipHistory = true; });
    connect(bar, &ColorTrackBar::DragFinished, this, [this, bar] {
        // A drag that ended at an end of the bar left its mark set without a report
        // to clear it; a later refresh would then be read back as a drag.
        bar->UserMoved = false;
        SkipHistory = false;
        History.AddColor(MainColor.GetColor());
    });
}

ColorTrackBar* MainWindow::BarOf(GradientBar kind) const
{
    switch (kind) {
    case GradientBar::Red: return ui_->ColorBarRed;
    case GradientBar::Green: return ui_->ColorBarGreen;
    case GradientBar::Blue: return ui_->ColorBarBlue;
    case GradientBar::Hue: return ui_->ColorBarH;
    case GradientBar::Saturation: return ui_->ColorBarS;
    case GradientBar::Brightness: return ui_->ColorBarB;
    case GradientBar::Saturation2: return ui_->ColorBarS2;
    case GradientBar::Brightness2: break;
    }
    return ui_->ColorBarB2;
}

void MainWindow::RefreshColor()
{
    EditsLive = false;
    const int red = MainColor.Red(), green = MainColor.Green(), blue = MainColor.Blue();
    const int hue = MainColor.Hue(), saturation = MainColor.Saturation(), brightness = MainColor.Brightness();

    ui_->Panel8->SetColor(MainColor.GetColor());
    SetFieldText(ui_->EditHTML, QStringLiteral("#") + QString::fromStdString(MainColor.GetHex()));
    ui_->LabelRGB->setText(QStringLiteral("RGB : %1 , %2 , %3").arg(red).arg(green).arg(blue));
    ui_->LabelHSB->setText(QStringLiteral("HSB : %1 , %2 , %3").arg(hue).arg(saturation).arg(brightness));

    switch (ui_->PageControl1->currentIndex()) {
    case 0:
        SetFieldText(ui_->EditRed, QString::number(red));
        SetFieldText(ui_->EditGreen, QString::number(green));
        SetFieldText(ui_->EditBlue, QString::number(blue));
        ui_->ColorBarRed->SetPosition(red);
        ui_->ColorBarGreen->SetPosition(green);
        ui_->ColorBarBlue->SetPosition(blue);
        ui_->UpDownRed->SetPosition(red);
        ui_->UpDownGreen->SetPosition(green);
        ui_->UpDownBlue->SetPosition(blue);
        for (GradientBar kind : {GradientBar::Red, GradientBar::Green, GradientBar::Blue})
            RepaintBar(kind);
        break;
    case 1:
        SetFieldText(ui_->EditH, QString::number(hue));
        SetFieldText(ui_->EditS, QString::number(saturation));
        SetFieldText(ui_->EditB, QString::number(brightness));
        if (!FromBar) {
            ui_->ColorBarH->SetPosition(hue * 255 / 360);
            ui_->ColorBarS->SetPosition(saturation * 255 / 100);
            ui_->ColorBarB->SetPosition(brightness * 255 / 100);
        }
        ui_->UpDownH->SetPosition(hue);
        ui_->UpDownS->SetPosition(saturation);
        ui_->UpDownB->SetPosition(brightness);
        for (GradientBar kind : {GradientBar::Hue, GradientBar::Saturation, GradientBar::Brightness})
            RepaintBar(kind);
        break;
    case kOkLchPageIndex:
        if (!fromOkLchPage_)
            okLchPage_->ShowColor({red, green, blue});
        break;
    default:
        ui_->ColorRing->SetHSB(hue, saturation, brightness);
        SetFieldText(ui_->ColorRing->Edit1(), QString::number(hue));
        SetFieldText(ui_->EditS2, QString::number(saturation));
        SetFieldText(ui_->EditB2, QString::number(brightness));
        if (!FromBar) {
            ui_->ColorBarS2->SetPosition(saturation);
            ui_->ColorBarB2->SetPosition(brightness);
        }
        ui_->ColorRing->UpDownH()->SetPosition(hue);
        ui_->UpDownS2->SetPosition(saturation);
        ui_->UpDownB2->SetPosition(brightness);
        RepaintBar(GradientBar::Saturation2);
        RepaintBar(GradientBar::Brightness2);
        break;
    }

    UpdateWebSafeIndicator();
    if (!SkipHistory)
        History.AddColor(MainColor.GetColor());
    EditsLive = true;
}

void MainWindow::UpdateWebSafeIndicator()
{
    const ColorInt current = ui_->Panel8->Color();
    const ColorInt webSafe = WebSafeColor(current);
    // With the check off there is no indicator; one left showing would convert to a
    // colour that is not the one it shows.
    if (!ui_->N46->isChecked() || webSafe == current) {
        ui_->Panel2->hide();
        return;
    }
    ui_->Panel2->SetColor(webSafe);
    ui_->Panel2->show();
}

void MainWindow::RepaintBar(GradientBar kind)
{
    ColorTrackBar* bar = BarOf(kind);
    const bool independent = ui_->CheckBox1->isChecked();
    bar->SetGradient(ColorTrackBar::PaintGradient(GradientBarWidth(kind), [&](int x) {
        return GradientColumnColor(kind, x, MainColor, independent);
    }));
}

void MainWindow::NumberFieldChanged(const NumberField& field)
{
    if (!EditsLive)
        return;
    int value = FieldValue(field.edit->text());
    if (field.wraps) {
        if (value > field.limit)
            value = 0;
    } else if (value > field.limit) {
        value = field.limit;
    }
    // Rewriting the text raises this handler again, which then finds nothing to change.
    SetFieldText(field.edit, QString::number(value));
    (MainColor.*field.setter)(value);
}

void MainWindow::EditHTMLChanged()
{
    if (!EditsLive)
        return;
    const QString text = ui_->EditHTML->text();
    const std::string code = NormalizeHtmlCode(text.toStdString());
    if (!text.startsWith(u'#'))
        ui_->EditHTML->setText(QStringLiteral("#") + text);
    MainColor.SetHex(std::string_view(code).substr(1, 6));
}

void MainWindow::TrackBarReported(ColorTrackBar* bar, GradientBar kind, int position)
{
    switch (kind) {
    case GradientBar::Red: MainColor.SetRed(position); return;
    case GradientBar::Green: MainColor.SetGreen(position); return;
    case GradientBar::Blue: MainColor.SetBlue(position); return;
    default: break;
    }
    if (!EditsLive && !bar->UserMoved)
        return;
    FromBar = true;
    switch (kind) {
    case GradientBar::Hue: MainColor.SetHue(position * 360 / 255); break;
    case GradientBar::Saturation: MainColor.SetSaturation(position * 100 / 255); break;
    case GradientBar::Brightness: MainColor.SetBrightness(position * 100 / 255); break;
    case GradientBar::Saturation2: MainColor.SetSaturation(position); break;
    default: MainColor.SetBrightness(position); break;
    }
    FromBar = false;
    bar->UserMoved = false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->SpeedButton2 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && ui_->SpeedButton2->rect().contains(mouse->position().toPoint()))
            StartScreenPick(mouse->modifiers() & Qt::ControlModifier ? 1 : 0);
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == ui_->Shape1) {
        // The web palette's marker lies over the cell under the pointer: moves go on
        // choosing cells, a left press picks the cell's colour.
        const auto type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress)
            return QMainWindow::eventFilter(watched, event);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseMove) {
            // The marker and the palette picture are siblings: map through the window.
            WebPaletteHover(ui_->Image2->mapFrom(this, ui_->Shape1->mapTo(this, mouse->position().toPoint())));
            return true;
        }
        if (mouse->button() == Qt::LeftButton) {
            MainColor.SetColor(webPaletteMarkerColor_);
            ParkWebPalette();
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The fields would take Shift+Ins and Ctrl+Ins as paste and copy; the window's
        // "加入分隔線" and "加入文字" own those keys.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination pressed = key->keyCombination();
        if (pressed == QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert) ||
            pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Insert))
            return true;  // not accepted: the shortcut runs
        // Nor do the fields keep their undo keys: every colour change rewrites them,
        // and in this window "復原" and "重做" are the open set's.
        for (const QAction* command : {ui_->UndoSwatchEdit, ui_->RedoSwatchEdit}) {
            if (command->shortcuts().contains(QKeySequence(pressed)))
                return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == ui_->EditHTML)
        return HtmlFieldKey(key);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const bool digitsOnly = std::any_of(numberFields_.begin(), numberFields_.end(),
                                        [edit](const NumberField& field) { return field.edit == edit; });
    if (!digitsOnly || edit == ui_->ColorRing->Edit1())
        return false;  // takes any key; its change rule turns non-digits into "0"
    const QString typed = key->text();
    // Only typed characters are filtered: Ctrl shortcuts (copy, paste, cut), Backspace
    // and keys whose text is a control character (Tab, Delete, Enter, Esc) pass.
    if (!edit || typed.isEmpty() || !typed.front().isPrint() || (key->modifiers() & Qt::ControlModifier) ||
        key->key() == Qt::Key_Backspace)
        return QMainWindow::eventFilter(watched, event);
    const QChar c = typed.front();
    return !(c >= u'0' && c <= u'9');
}

bool MainWindow::HtmlFieldKey(QKeyEvent* key)
{
    QLineEdit* edit = ui_->EditHTML;
    const QString typed = key->text();
    const bool erase = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
    // Ctrl shortcuts (copy, paste, cut) and keys that type nothing (arrows, Tab, Enter)
    // are the field's own.
    // A CSS colour pasted into the field sets the colour as the paste command would.
    if (key->matches(QKeySequence::Paste) && PasteCssColor(QApplication::clipboard()->text()))
        return true;
    if ((key->modifiers() & Qt::ControlModifier) ||
        (!erase && (typed.isEmpty() || !typed.front().isPrint())))
        return false;
    if (erase) {
        EditHtmlCode([&] {
            if (edit->hasSelectedText())
                edit->del();
            else if (key->key() == Qt::Key_Backspace)
                edit->backspace();
            else
                edit->del();
        });
        return true;
    }
    const QChar c = typed.front().toUpper();
    if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
        return true;  // "#" and everything else is dropped
    if (!edit->hasSelectedText()) {
        // The field always holds "#" and six digits: a digit takes the place of the
        // one at the caret, and there is nothing to take past the last one.
        const int at = std::max(1, edit->cursorPosition());
        if (at >= edit->text().size())
            return true;
        edit->setSelection(at, 1);
    }
    EditHtmlCode([&] { edit->insert(c); });
    return true;
}

void MainWindow::EditHtmlCode(const std::function<void()>& edit)
{
    QLineEdit* field = ui_->EditHTML;
    {
        // The raw edit first, so the caret can be found in it before the text is
        // normalised and rewritten.
        const QSignalBlocker quiet(field);
        edit();
    }
    const QString raw = field->text();
    const int digitsBeforeCaret = static_cast<int>(std::count_if(raw.begin(), raw.begin() + field->cursorPosition(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
    }));
    EditHTMLChanged();
    SetFieldText(field, QString::fromStdString(NormalizeHtmlCode(raw.toStdString())));
    field->setCursorPosition(std::min(1 + digitsBeforeCaret, 7));
}

void MainWindow::ShowFieldMenu(QLineEdit* field, const QPoint& position)
{
    fieldMenuTarget_ = field;
    PopupMenu1->findChild<QAction*>(QStringLiteral("N37"))->setVisible(field == ui_->EditHTML);
    PopupMenu1->popup(field->mapToGlobal(position));
}

void MainWindow::LoadSettings()
{
    const IniFile ini(ConfigPath());
    if (ini.ReadFailed())
        AppMessageBox(
            tr("無法讀取設定檔，這次使用預設設定；為免蓋掉原有的設定，結束時不寫入設定檔：\n") +
                QString::fromStdString(ini.ReadError()),
            QString(), MB_OK | MB_ICONWARNING);
    const MainSettings s = ReadMainSettings(ini);
    CodeTemplates = ReadCodeTemplates(ini);
    ShowTodayTip = s.TodayTip;

    // A hand-edited style outside the list shows no scheme markers.
    ui_->ColorRing->SetStyle(s.RingStyle);
    ui_->ComboBox2->setCurrentIndex(s.RingStyle >= 0 && s.RingStyle <= 4 ? s.RingStyle : 0);
    ui_->CheckBox2->setChecked(s.RingIndependent);

    // Without a stored place the window is centred once its size is set (CentreFrame).
    centreX_ = !s.MianFormX;
    centreY_ = !s.MianFormY;
    move(s.MianFormX.value_or(x()), s.MianFormY.value_or(y()));

    History.SetCapacity(s.HistoryCount);
    LoadColorHistory();
    if (s.AlwaysOnTop)
        ui_->N61->trigger();

    ui_->ColorList1->SetStyle(s.ColorListStyle);
    ApplyListStyleChecks(s.ColorListStyle);
    ui_->N46->setChecked(s.CheckWebSafe);
    ui_->N48->setChecked(s.ShowToolTip);
    platform::SetToolTipsEnabled(s.ShowToolTip);

    ColorsPath = ResolveColorsPath(s.LastColorsPath, appPath_);
    ColorsName = s.LastColorsName;
    ui_->CheckBox1->setChecked(s.HBarIndependent);
    {
        // Choosing the page here is not a page change by the user; the colour below
        // fills it.
        const QSignalBlocker quiet(ui_->PageControl1);
        ui_->PageControl1->setCurrentIndex(s.LastPalette >= 0 && s.LastPalette <= kOkLchPageIndex ? s.LastPalette : 0);
    }
    MainColor.SetColor(s.LastColor);
    const int webPalette = s.LastWebPalette.value_or(1);
    findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(webPalette))->setChecked(true);
    DrawWebPalette(webPalette);

    std::error_code error;
    std::filesystem::create_directories(ColorsPath, error);
}

void MainWindow::SaveSettings()
{
    IniFile ini(ConfigPath());
    MainSettings s;
    s.ColorListStyle = 0;
    for (int n = 0; n <= 4; ++n) {
        if (findChild<QAction*>(QStringLiteral("MenuStyle%1").arg(n))->isChecked())
            s.ColorListStyle = n;
    }
    s.CheckWebSafe = ui_->N46->isChecked();
    s.ShowToolTip = ui_->N48->isChecked();
    // A folder that code page 950 cannot spell is left out; the default folder is
    // used at the next start then.
    s.LastColorsPath = FolderPathToSettingBytes(ColorsPath).value_or(std::string());
    s.LastColorsName = ColorsName;
    s.LastColor = MainColor.GetColor();
    s.TodayTip = ShowTodayTip;
    s.HBarIndependent = ui_->CheckBox1->isChecked();
    s.LastPalette = ui_->PageControl1->currentIndex();
    s.AlwaysOnTop = ui_->N61->isChecked();
    s.RingStyle = ui_->ComboBox2->currentIndex();
    s.RingIndependent = ui_->CheckBox2->isChecked();
    s.MianFormX = x();
    s.MianFormY = y();
    s.HistoryCount = History.Capacity();
    s.LastWebPalette.reset();  // written after the tool windows, below
    WriteMainSettings(ini, s);
    // A settings file that cannot be written is reported (once for all the writes at
    // exit); the next start uses the defaults or the old values.
    SaveSettingsFile(ini);

    // The tool windows that remember their position write it as they close; the
    // history window hands its entries back to the history as it goes.
    CloseFollowingWindows();
    SaveColorHistory();

    for (int n = 1; n <= 2; ++n) {
        if (findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n))->isChecked()) {
            IniFile again(ConfigPath());
            again.WriteInteger(kNoteSection, "LastWebPalette", n);
            SaveSettingsFile(again);
            break;
        }
    }
}

void MainWindow::OptionWebSafeClicked()
{
    // The action has flipped its mark already: unchecked now means it was checked.
    if (!ui_->N46->isChecked()) {
        const int answer = AppMessageBox(
            tr("若將檢測網頁安全色勾選，當您調整顏色時\n如果不是網頁安全色，將會在目前顏色方塊上出現一個最接近的網頁安全色方塊\n"
                           "您可以按一下快速將目前顏色轉換成網頁安全色，確定取消嗎？"),
            QString(), MB_YESNO | MB_ICONINFORMATION);
        ui_->N46->setChecked(answer != IDYES);
    }
    UpdateWebSafeIndicator();
}

void MainWindow::OptionToolTipsClicked()
{
    if (ui_->N48->isChecked()) {
        platform::SetToolTipsEnabled(true);
        return;
    }
    const int answer = AppMessageBox(
        tr("若顯示工具提示勾選時，當您將滑鼠放在按鈕或物件上稍等一下\n"
                       "將顯示該工具的提示說明，當您對軟體操作尚不熟悉時，建議將它打勾，確定取消嗎？"),
        QString(), MB_YESNO | MB_ICONINFORMATION);
    const bool keep = answer != IDYES;
    ui_->N48->setChecked(keep);
    platform::SetToolTipsEnabled(keep);
}

void MainWindow::StartScreenPick(int pickMode)
{
    // Made on the first pick, not at start: the first window shows sooner.
    if (!screenPicker_) screenPicker_ = std::make_unique<ScreenPicker>(*this);
    screenPicker_->PickMode = pickMode;
    // Hidden first, so the window is not in the picture.
    hide();
    Timer1->Start(this);
}

void MainWindow::OpenImagePicker()
{
    pigmora::OpenImagePicker(*this);
}

void MainWindow::SpeedButton13Click()
{
    SwatchFolderDialog dialog(appPath_, ColorsPath, DialogOwner(this));
    ExecDialog(dialog);
    if (!dialog.Changed || dialog.SelectedPath.empty())
        return;
    ColorsPath = dialog.SelectedPath;
    ReloadSwatchFolder(true);
}

void MainWindow::ToggleAlwaysOnTop()
{
    ui_->N61->trigger();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Start-up actions belong to the first show only, not to the shows after a
    // screen pick.
    if (!event->spontaneous() && !shown_) {
        shown_ = true;
        FormShow();
    }
}

void MainWindow::CentreFrame()
{
    if (!centreX_ && !centreY_)
        return;
    // The frame (title bar and borders) is centred, once the window manager has
    // told its size; until then the window alone.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize frame = frameGeometry().size();
    centredMargins_ = frame - size();
    move(centreX_ ? screen.width() / 2 - frame.width() / 2 : x(),
         centreY_ ? screen.height() / 2 - frame.height() / 2 : y());
    if (!centredMargins_.isNull())
        centreX_ = centreY_ = false;  // the real frame is known: done
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The window manager framing the window shows up as a move.
    if ((centreX_ || centreY_) && frameGeometry().size() - size() != centredMargins_)
        CentreFrame();
}

void MainWindow::FormShow()
{
    // On a first start (no config.ini written yet) the home page opens, when one is
    // configured at build time; this runs on the first show only.
    std::error_code error;
    if (!HomePageUrl.isEmpty() && !std::filesystem::exists(ConfigPath(), error))
        platform::OpenUrl(QUrl(HomePageUrl));
    // The tips open once a run, when the window is first shown; after this show has
    // finished, so the tips window comes up over the main window.
    if (TipsAtStart && !TipShown) {
        TipShown = true;
        if (ShowTodayTip)
            QTimer::singleShot(0, this, &MainWindow::ShowTipsAtStart);
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // While a tool is open the window takes no input: it cannot be closed either.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    SaveSettings();
    // No longer kept on top; the window is going, so it need not be shown again.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    QMainWindow::closeEvent(event);
    qApp->quit();
}

}  // namespace pigmora
