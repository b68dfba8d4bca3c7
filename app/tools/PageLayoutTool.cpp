/*
 * A tool window previews a page as five filled shapes and seven coloured labels. With CheckBox1
 * checked, it follows the host's current colour. Each change, or a change of either combo box,
 * recomputes the whole preview from the scheme and tone chosen. Unchecked, the current colour
 * becomes draggable and a dropped colour repaints the shape or label it lands on. SpeedButton2
 * stores the distinct colours of the preview in the open set. Only one window exists at a time
 * through PageMatchForm. It deletes itself on close, after closeEvent has saved its position and
 * stopped following.
 */
#include "app/tools/PageLayoutTool.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <algorithm>

#include "app/platform/Language.h"
#include "app/resources/ImageList.h"
#include "app/toolhost/ToolHost.h"
#include "app/widgets/ColorPanel.h"
#include "core/swatch/SwatchItem.h"
#include "core/tools/PageLayoutScheme.h"
#include "ui_PageLayoutTool.h"
#include "app/widgets/WindowKeys.h"

namespace pigmora {

// Set by the constructor; cleared by closeEvent and by the destructor. OpenPageLayoutTool reuses
// the window while it is set.
PageLayoutTool* PageMatchForm = nullptr;

namespace {

constexpr char kXKey[] = "PageMatchFormX";
constexpr char kYKey[] = "PageMatchFormY";

constexpr ColorInt kBlack = 0;
constexpr ColorInt kBlue = 0xFF0000;  // (0, 0, 255)

// The preview as the window opens: fills of Shape1..Shape5.
constexpr ColorInt kInitialFills[] = {13882323, 9272158, 9272158, 8355711, 0xFFFFFF};

// One record for the program: the last computation's T4 lives on between windows.
PageSchemeRecord& SchemeRecord()
{
    static PageSchemeRecord record;
    return record;
}

// Labels 2 to 4 are the menu options: a drop on any of them recolours all three, and ComputeScheme
// gives them one colour.
bool IsOption(int label) { return label >= 2 && label <= 4; }

// The row under the preview was drawn for the Chinese captions; "Complementary"
// needs a wider list, and the buttons move closer to the edge to make room.
void FitEnglishCaptions(Ui::PageLayoutTool& ui)
{
    ui.CheckBox1->setGeometry(4, 246, 78, 22);
    ui.ComboBox1->setGeometry(84, 246, 114, 22);
    ui.ComboBox2->setGeometry(200, 246, 64, 22);
    ui.SpeedButton2->move(266, 245);
    ui.SpeedButton1->move(292, 245);
}

}  // namespace

PageLayoutTool::PageLayoutTool(ToolHost& host) : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
    ui_(std::make_unique<Ui::PageLayoutTool>()), host_(host)
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("PageMatchForm"));
    if (platform::ActiveInterfaceLanguage() == InterfaceLanguage::English)
        FitEnglishCaptions(*ui_);
    setAttribute(Qt::WA_DeleteOnClose);
    CloseOnEscape(this);
    // Fixed at the size the form has after the layout above, so the window cannot be resized.
    setFixedSize(size());
    ui_->SpeedButton2->setIcon(ImageListIcon(images::kSave));
    ui_->SpeedButton1->setIcon(ImageListIcon(images::kClose));
    // Shapes and labels take drops, but their drag events go through this window's eventFilter.
    for (int shape = 1; shape <= 5; ++shape) {
        Shape(shape)->SetColor(kInitialFills[shape - 1]);
        Shape(shape)->setAcceptDrops(true);
        Shape(shape)->installEventFilter(this);
    }
    for (int label = 1; label <= 7; ++label) {
        // Label 6 starts blue; the others start black.
        SetText(label, label == 6 ? kBlue : kBlack);
        Label(label)->setAcceptDrops(true);
        Label(label)->installEventFilter(this);
    }
    move(host_.LoadWindowPosition(kXKey, kYKey, size()));

    connect(ui_->CheckBox1, &QCheckBox::clicked, this, &PageLayoutTool::CheckBox1Click);
    connect(ui_->ComboBox1, &QComboBox::currentIndexChanged, this, &PageLayoutTool::ComputeScheme);
    connect(ui_->ComboBox2, &QComboBox::currentIndexChanged, this, &PageLayoutTool::ComputeScheme);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &PageLayoutTool::SpeedButton2Click);
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &QWidget::close);
    // A nonzero followKey_ means the window is still following; the key is what stops it.
    followKey_ = host_.FollowCurrentColor([this] { ComputeScheme(); });
    // From the start, the current colour is draggable only when the checkbox is unchecked.
    UpdateDragging();
    PageMatchForm = this;
}

PageLayoutTool::~PageLayoutTool()
{
    // Stops following only if closeEvent has not already done so and zeroed the key.
    if (followKey_ != 0) host_.StopFollowing(followKey_);
    if (PageMatchForm == this) PageMatchForm = nullptr;
}

ColorPanel* PageLayoutTool::Shape(int number) const
{
    // Looks the child up by object name, so shape n must be named "Shape" followed by n. Callers
    // ask only for 1 to 5, and labels for 1 to 7.
    return findChild<ColorPanel*>(QStringLiteral("Shape%1").arg(number));
}

QLabel* PageLayoutTool::Label(int number) const
{
    return findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
}

ColorInt PageLayoutTool::FillOf(int shape) const { return Shape(shape)->Color(); }

ColorInt PageLayoutTool::TextOf(int label) const
{
    // A label's colour is read back from its palette, the same place SetText writes it.
    return FromQColor(Label(label)->palette().color(QPalette::WindowText));
}

void PageLayoutTool::SetText(int label, ColorInt color)
{
    QPalette palette = Label(label)->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    Label(label)->setPalette(palette);
}

void PageLayoutTool::DropColor(QWidget* target, ColorInt color)
{
    for (int shape = 1; shape <= 5; ++shape) {
        if (target == Shape(shape)) Shape(shape)->SetColor(color);
    }
    for (int label = 1; label <= 7; ++label) {
        if (target != Label(label)) continue;
        if (IsOption(label)) {
            for (int option = 2; option <= 4; ++option) SetText(option, color);
        } else {
            SetText(label, color);
        }
    }
}

bool PageLayoutTool::eventFilter(QObject* watched, QEvent* event)
{
    // A drag is accepted only when its data carries a panel colour. Anything else goes to the base
    // filter. The cast also serves DragEnter, whose event type derives from QDragMoveEvent.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (PanelColorOf(drag->mimeData())) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (const auto color = PanelColorOf(drop->mimeData())) {
            // The filter is installed only on shapes and labels, so watched is one of them.
            DropColor(static_cast<QWidget*>(watched), *color);
            drop->acceptProposedAction();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PageLayoutTool::UpdateDragging()
{
    host_.SetCurrentColorDraggable(!ui_->CheckBox1->isChecked());
}

void PageLayoutTool::CheckBox1Click()
{
    const bool automatic = ui_->CheckBox1->isChecked();
    ui_->ComboBox1->setEnabled(automatic);
    ui_->ComboBox2->setEnabled(automatic);
    ui_->LabPrompt->setText(automatic ? tr("更換目前顏色可自動建議配色") : tr("拖曳目前顏色到預覽版面上可更換顏色"));
    UpdateDragging();
    ComputeScheme();
}

void PageLayoutTool::ComputeScheme()
{
    // In manual mode nothing is computed, so dropped colours stay as they are.
    if (!ui_->CheckBox1->isChecked()) return;
    // The index is -1 when a combo has no selection; it is raised to 0, the first scheme or tone.
    const auto scheme = static_cast<PageScheme>(std::max(0, ui_->ComboBox1->currentIndex()));
    const auto tone = static_cast<PageTone>(std::max(0, ui_->ComboBox2->currentIndex()));
    PageSchemeRecord& record = SchemeRecord();
    // The program-wide record is updated in place; PageColorsOf then reads this scheme's colours
    // from it.
    ComputePageScheme(record, SplitColor(host_.CurrentColor()), scheme, tone);
    const PageColors colors = PageColorsOf(record, scheme);
    Shape(1)->SetColor(colors.background);
    Shape(2)->SetColor(colors.header);
    Shape(3)->SetColor(colors.footer);
    Shape(4)->SetColor(colors.menu);
    Shape(5)->SetColor(colors.content);
    SetText(1, colors.title);
    for (int option = 2; option <= 4; ++option) SetText(option, colors.options);
    SetText(5, colors.contentText);
    SetText(6, colors.emphasis);
    SetText(7, colors.footerText);
}

void PageLayoutTool::SpeedButton2Click()
{
    std::vector<ColorInt> inUse;
    // The seven label colours, then the five fills. DistinctColors removes repeats before they are
    // turned into items.
    for (int label = 1; label <= 7; ++label) inUse.push_back(TextOf(label));
    for (int shape = 1; shape <= 5; ++shape) inUse.push_back(FillOf(shape));
    std::vector<std::string> items;
    for (ColorInt color : DistinctColors(inUse)) items.push_back(ColorItemText(color));
    host_.StoreInOpenSet(items);
}

void PageLayoutTool::closeEvent(QCloseEvent* event)
{
    // Dragging is turned off and following stopped here. Zeroing the key keeps the destructor from
    // stopping it a second time.
    host_.SetCurrentColorDraggable(false);
    host_.StopFollowing(followKey_);
    followKey_ = 0;
    host_.SaveWindowPosition(kXKey, kYKey, pos());
    if (PageMatchForm == this) PageMatchForm = nullptr;
    QWidget::closeEvent(event);
}

void OpenPageLayoutTool(ToolHost& host)
{
    // The constructor sets PageMatchForm, so the lines below show the new window or bring an open
    // one to the front.
    if (PageMatchForm == nullptr) new PageLayoutTool(host);
    PageMatchForm->show();
    PageMatchForm->raise();
    PageMatchForm->activateWindow();
}

}  // namespace pigmora
