// The main window's commands on the current colour: colour codes on the clipboard,
// the quick conversions, the temporary colours and the web palette panel.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include "app/mainwindow/CodeTemplateDialog.h"
#include "app/mainwindow/ColorRing.h"
#include "app/mainwindow/MainWindow.h"
#include "app/platform/Random.h"
#include "app/resources/ImageList.h"
#include "app/tools/ColorBlindnessTool.h"
#include "app/tools/PageLayoutTool.h"
#include "app/tools/PictureAnalysisTool.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ColorPanel.h"
#include "app/widgets/ImageView.h"
#include "app/widgets/Menus.h"
#include "app/widgets/ModalDialogs.h"
#include "core/color/ColorCodes.h"
#include "core/color/CssColorParser.h"
#include "core/mainwindow/CodeTemplateSettings.h"
#include "core/mainwindow/TemporaryColors.h"
#include "core/mainwindow/WebPalette.h"
#include "ui_MainWindow.h"

namespace pigmora {

namespace {

// Every text copy in this file goes through here. The clipboard is emptied first and then given
// only the new text.
void PutText(const QString& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

}  // namespace

// Forwards to Panel8, the current colour panel, so the window decides whether that colour can be
// dragged out.
void MainWindow::SetCurrentColorDraggable(bool draggable)
{
    ui_->Panel8->SetDraggable(draggable);
}

// Wires the window's commands to their handlers. The designer actions and PopupMenu1 must already
// exist, because this method looks items up by name and calls BuildCodeMenus partway through.
void MainWindow::ConnectCommands()
{
    // Pairs each classic copy action with its notation. CopyCode takes the notation as an int and
    // casts it back.
    const std::pair<QAction*, CodeNotation> copies[] = {
        {ui_->HTML1, CodeNotation::Html},       {ui_->CSS1, CodeNotation::Css},
        {ui_->Cpp1, CodeNotation::Cpp},         {ui_->Delphi1, CodeNotation::Delphi},
        {ui_->VB1, CodeNotation::VisualBasic},  {ui_->HTML2, CodeNotation::HtmlNoHash},
        {ui_->CSS2, CodeNotation::CssPercent},  {ui_->HSB1, CodeNotation::Hsb},
        {ui_->BBlue1, CodeNotation::Rgb},       {ui_->Long1, CodeNotation::Long},
        {ui_->Hex1, CodeNotation::Hex}};
    for (const auto& [action, notation] : copies) {
        // Copied into a plain local because a structured binding cannot be captured by a lambda
        // before C++20. Each action then keeps its own notation.
        const int chosen = static_cast<int>(notation);
        connect(action, &QAction::triggered, this, [this, chosen] { CopyCode(chosen); });
    }
    connect(ui_->N22, &QAction::triggered, this, [this] { OpenColorBlindnessTool(*this); });
    connect(ui_->N28, &QAction::triggered, this, [this] { OpenPageLayoutTool(*this); });
    connect(ui_->N27, &QAction::triggered, this, [this] { OpenPictureAnalysisTool(*this); });
    connect(ui_->N52, &QAction::triggered, this, &MainWindow::PasteCode);
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &MainWindow::PasteCode);
    // "HTML" and "CSS" copy the other form with Ctrl held at the release.
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, [this] {
        const bool ctrl = QApplication::keyboardModifiers() & Qt::ControlModifier;
        // For example, Ctrl+click on "HTML" copies the HtmlNoHash form instead of Html.
        CopyCode(static_cast<int>(ctrl ? CodeNotation::HtmlNoHash : CodeNotation::Html));
    });
    connect(ui_->SpeedButton3, &QToolButton::clicked, this, [this] {
        const bool ctrl = QApplication::keyboardModifiers() & Qt::ControlModifier;
        CopyCode(static_cast<int>(ctrl ? CodeNotation::CssPercent : CodeNotation::Css));
    });
    // Frames reuse item names, so the field menu's items are looked up in that menu.
    connect(PopupMenu1->findChild<QAction*>(QStringLiteral("N12")), &QAction::triggered, this,
            [this] { FieldMenuCopy(false); });
    // N37 is the same copy as N12 but with every '#' stripped from the field's text.
    connect(PopupMenu1->findChild<QAction*>(QStringLiteral("N37")), &QAction::triggered, this,
            [this] { FieldMenuCopy(true); });
    connect(PopupMenu1->findChild<QAction*>(QStringLiteral("N13")), &QAction::triggered, this,
            &MainWindow::FieldMenuPaste);

    // Needs N52 already in MenuCode, with a separator just above it.
    BuildCodeMenus();

    connect(ui_->N41, &QAction::triggered, this, &MainWindow::ToWebSafe);
    connect(ui_->N42, &QAction::triggered, this, &MainWindow::ToInverse);
    connect(ui_->N17, &QAction::triggered, this, &MainWindow::ToComplement);
    connect(ui_->N23, &QAction::triggered, this, &MainWindow::ToRandom);
    // A click on Panel2 runs the same web-safe conversion as menu item N41.
    connect(ui_->Panel2, &ColorPanel::Clicked, this, &MainWindow::ToWebSafe);

    // The current colour panel's menu.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Captions are only marked with QT_TR_NOOP here; they are translated by tr(caption) as each
    // item is added.
    const std::tuple<const char*, const char*, void (MainWindow::*)()> quick[] = {
        {"N19", QT_TR_NOOP("加入到色票"), &MainWindow::N29Click},
        {"N20", QT_TR_NOOP("轉換成網頁安全色"), &MainWindow::ToWebSafe},
        {"N43", QT_TR_NOOP("轉換成反相色"), &MainWindow::ToInverse},
        {"N44", QT_TR_NOOP("轉換成互補色"), &MainWindow::ToComplement},
        {"N45", QT_TR_NOOP("亂數顏色"), &MainWindow::ToRandom},
        {"N47", QT_TR_NOOP("複製成圖片"), &MainWindow::CopyColorAsPicture}};
    // Items are added in table order. The separators below depend on that order.
    for (const auto& [name, caption, command] : quick)
        AddMenuCommand(PopupMenu2, name, tr(caption), this, command);
    ShowKeysOnly(PopupMenu2->findChild<QAction*>(QStringLiteral("N19")), QKeySequence(Qt::Key_Insert));
    // Starting from N19, N20, N43, N44, N45, N47, this separator goes before N20. The next one
    // goes before N47. The result is N19 | N20…N45 | N47.
    PopupMenu2->insertSeparator(PopupMenu2->actions().at(1));
    PopupMenu2->insertSeparator(PopupMenu2->actions().last());
    ui_->Panel8->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in Panel8's own coordinates and is mapped to the screen before the menu
    // pops up.
    connect(ui_->Panel8, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(ui_->Panel8->mapToGlobal(at)); });

    // Temporary colours.
    connect(ui_->SpeedButton11, &QToolButton::clicked, this, [this] { StoreTemporaryColor(9); });
    // SpeedButton11 and SpeedButton12 store the current colour into Panel9 (the strip's top) and
    // Panel10 (its bottom).
    connect(ui_->SpeedButton12, &QToolButton::clicked, this, [this] { StoreTemporaryColor(10); });
    // Both temporary panels share this one menu. Its "tag" property records which panel opened it.
    PopupMenu5 = new QMenu(this);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    const std::tuple<const char*, const char*, ColorInt> resets[] = {
        {"N53", QT_TR_NOOP("黑色"), MakeColor(0, 0, 0)}, {"N54", QT_TR_NOOP("白色"), MakeColor(255, 255, 255)}};
    for (const auto& [name, caption, color] : resets) {
        // Copied for the same capture rule as the notation above.
        const ColorInt chosen = color;
        AddMenuCommand(PopupMenu5, name, tr(caption), this, [this, chosen] {
            // Reads the tag set at right release, so the chosen colour goes to the panel that
            // opened the menu, Panel9 or Panel10.
            findChild<ColorPanel*>(QStringLiteral("Panel%1").arg(PopupMenu5->property("tag").toInt()))->SetColor(chosen);
            // The strip is redrawn because one of its end colours has just changed.
            PaintGradientStrip();
        });
    }
    for (const int number : {9, 10}) {
        ColorPanel* panel = findChild<ColorPanel*>(QStringLiteral("Panel%1").arg(number));
        // A left click makes that panel's colour the current colour.
        connect(panel, &ColorPanel::Clicked, this, [this, panel] { MainColor.SetColor(panel->Color()); });
        connect(panel, &ColorPanel::RightReleased, this, [this, number](QPoint global) {
            // The reset comes first and stays, whatever is chosen from the menu.
            ResetTemporaryColor(number);
            // The tag is set before the popup opens, so the menu item knows its panel. For
            // example, a right release on Panel9 first resets it to black; choosing "白色" then
            // turns it white.
            PopupMenu5->setProperty("tag", number);
            PopupMenu5->popup(global);
        });
    }
    connect(ui_->ImageGradually, &ImageView::MousePressed, this, [this](Qt::MouseButton, QPoint at) {
        const QImage& strip = ui_->ImageGradually->Image();
        // A press outside the strip image has no pixel to read, so it is ignored.
        if (strip.rect().contains(at))
            MainColor.SetColor(FromQColor(strip.pixelColor(at)));
    });

    // The web palette panel.
    connect(ui_->SpeedButton5, &QToolButton::clicked, this, &MainWindow::ToggleWebPalette);
    // Image7 is the close box drawn below. Clicking it toggles the panel, which closes it when it
    // is open.
    connect(ui_->Image7, &ImageView::MousePressed, this, &MainWindow::ToggleWebPalette);
    connect(ui_->RadioButton1, &QRadioButton::clicked, this, [this] { DrawWebPalette(1); });
    connect(ui_->RadioButton2, &QRadioButton::clicked, this, [this] { DrawWebPalette(2); });
    // Without mouse tracking, Qt sends move events only while a button is held. With it, the
    // marker follows the bare pointer.
    ui_->Image2->setMouseTracking(true);
    connect(ui_->Image2, &ImageView::MouseMoved, this, [this](Qt::MouseButtons, QPoint at) { WebPaletteHover(at); });
    // A press runs the same handler as a move, so a click also places the marker.
    connect(ui_->Image2, &ImageView::MousePressed, this, [this](Qt::MouseButton, QPoint at) { WebPaletteHover(at); });
    ui_->Shape1->setMouseTracking(true);
    // The window's own event filter receives the marker's events.
    ui_->Shape1->installEventFilter(this);
    // The connection handle is kept in focusWatch_. The test needs the focus to leave Panel1 to
    // somewhere outside it, or to nowhere; moves between Panel1's own controls keep the panel
    // open.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Focus leaving the open panel closes it.
        if (IsWebPaletteOpen() && old && ui_->Panel1->isAncestorOf(old) && !(now && ui_->Panel1->isAncestorOf(now)))
            ParkWebPalette();
    });
    // A 13×13 close box is drawn in code: a grey fill, a 1-pixel black frame and a 2-pixel black
    // cross from (3,3) to (9,9).
    QImage closeBox(13, 13, QImage::Format_RGB32);
    closeBox.fill(QColor(212, 208, 200));
    {
        // The painter is scoped so that it finishes before the image is handed to Image7.
        QPainter painter(&closeBox);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(0, 0, 12, 12);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(3, 3, 9, 9);
        painter.drawLine(9, 3, 3, 9);
    }
    ui_->Image7->SetImage(closeBox);
    ui_->Image7->setCursor(Qt::PointingHandCursor);
}

void MainWindow::CopyCode(int notation)
{
    // ColorCode formats MainColor in the chosen notation, and PutText puts the result on the
    // clipboard.
    PutText(QString::fromStdString(ColorCode(MainColor, static_cast<CodeNotation>(notation))));
}

namespace {

// The CSS Color 4 notations, after the classic ones in the 色碼 menu.
constexpr std::pair<const char*, CodeNotation> kCssCopies[] = {
    {"CssRgb1", CodeNotation::CssRgb},     {"CssHsl1", CodeNotation::CssHsl},
    {"CssHwb1", CodeNotation::CssHwb},     {"CssLab1", CodeNotation::CssLab},
    {"CssLch1", CodeNotation::CssLch},     {"CssOkLab1", CodeNotation::CssOkLab},
    {"CssOkLch1", CodeNotation::CssOkLch}, {"CssDisplayP31", CodeNotation::CssDisplayP3},
};

// CssRgb and CssDisplayP3 get fixed captions. Every other notation's NotationName is placed in the
// "複製 CSS %1()" pattern.
QString CopyCaption(CodeNotation notation)
{
    const std::string_view name = NotationName(notation);
    if (notation == CodeNotation::CssDisplayP3)
        return MainWindow::tr("複製 CSS color(display-p3)");
    if (notation == CodeNotation::CssRgb)
        return MainWindow::tr("複製 CSS rgb()");
    return MainWindow::tr("複製 CSS %1()")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

// Each call adds the items anew.
void MainWindow::BuildCodeMenus()
{
    // 色碼: the CSS notations and the user's templates go under a separator of
    // their own, above the paste command.
    QMenu* menu = ui_->MenuCode;
    // Requires N52 at index 1 or higher, with the item just before it being the separator above
    // paste.
    QAction* pasteSeparator = menu->actions().at(menu->actions().indexOf(ui_->N52) - 1);
    // After the inserts below, the menu reads: classic items | CSS items | template items | paste.
    menu->insertSeparator(pasteSeparator);
    for (const auto& [name, notation] : kCssCopies) {
        auto* action = new QAction(CopyCaption(notation), menu);
        action->setObjectName(QString::fromLatin1(name));
        const int chosen = static_cast<int>(notation);
        connect(action, &QAction::triggered, this, [this, chosen] { CopyCode(chosen); });
        // Every insert goes before pasteSeparator, so the CSS items follow in table order after
        // the new separator.
        menu->insertAction(pasteSeparator, action);
    }
    // FillTemplateItems puts the templates between this separator and pasteSeparator.
    templateSeparator_ = menu->insertSeparator(pasteSeparator);
    templateSeparator_->setObjectName(QStringLiteral("TemplateSeparator"));
    // The menu is refilled on each opening, so template edits show up the next time it opens.
    connect(menu, &QMenu::aboutToShow, this, [this] { FillTemplateItems(ui_->MenuCode, templateSeparator_); });

    // The copy buttons' menu (right button on "HTML" and "CSS"): every notation.
    PopupMenuCopy = new QMenu(this);
    PopupMenuCopy->setObjectName(QStringLiteral("PopupMenuCopy"));
    const QList<QAction*> classic = {ui_->HTML1, ui_->CSS1, ui_->Cpp1, ui_->Delphi1, ui_->VB1, ui_->HTML2,
                                     ui_->CSS2,  ui_->HSB1, ui_->BBlue1, ui_->Long1, ui_->Hex1};
    for (QAction* action : classic) {
        QAction* item = PopupMenuCopy->addAction(action->text());
        item->setObjectName(action->objectName());
        // Popup items only trigger the original actions. The notation for each is therefore set in
        // one place, ConnectCommands. Captions are copied once, when the menu is built.
        connect(item, &QAction::triggered, action, &QAction::trigger);
    }
    PopupMenuCopy->addSeparator();
    for (const auto& [name, notation] : kCssCopies) {
        QAction* item = PopupMenuCopy->addAction(CopyCaption(notation));
        item->setObjectName(QString::fromLatin1(name));
        const int chosen = static_cast<int>(notation);
        connect(item, &QAction::triggered, this, [this, chosen] { CopyCode(chosen); });
    }
    // Nothing follows this separator, so FillTemplateItems finds no next item and appends the
    // templates at the end.
    QAction* popupTemplates = PopupMenuCopy->addSeparator();
    connect(PopupMenuCopy, &QMenu::aboutToShow, this,
            [this, popupTemplates] { FillTemplateItems(PopupMenuCopy, popupTemplates); });
    for (QToolButton* button : {ui_->SpeedButton1, ui_->SpeedButton3}) {
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, button](const QPoint& at) { PopupMenuCopy->popup(button->mapToGlobal(at)); });
    }

    // 選項: the template dialog.
    auto* templates = new QAction(tr("複製範本..."), ui_->MenuOptions);
    // The object name gives the item a stable lookup name.
    templates->setObjectName(QStringLiteral("MenuCodeTemplates"));
    ui_->MenuOptions->addSeparator();
    ui_->MenuOptions->addAction(templates);
    connect(templates, &QAction::triggered, this, &MainWindow::EditCodeTemplates);
}

// On each call, the previous template items are removed and rebuilt from CodeTemplates.
void MainWindow::FillTemplateItems(QMenu* menu, QAction* after)
{
    // The items after `after` up to the next separator are the templates' own.
    QList<QAction*> actions = menu->actions();
    // The loop walks a copy of the list, so deleting entries is sound. Deleting a QAction also
    // removes it from every widget it was added to.
    for (qsizetype i = actions.indexOf(after) + 1; i < actions.size() && !actions[i]->isSeparator(); ++i)
        delete actions[i];
    // The list is read again because the deletions changed the menu.
    actions = menu->actions();
    const qsizetype next = actions.indexOf(after) + 1;
    // With no next item, insertAction gets null and appends.
    QAction* before = next < actions.size() ? actions[next] : nullptr;
    // With no templates, the separator is hidden so two separators do not sit side by side.
    after->setVisible(!CodeTemplates.empty());
    for (std::size_t i = 0; i < CodeTemplates.size(); ++i) {
        auto* action = new QAction(QString::fromStdString(CodeTemplates[i].name), menu);
        // The names are one-based: CodeTemplate1, CodeTemplate2 and so on.
        action->setObjectName(QStringLiteral("CodeTemplate%1").arg(i + 1));
        // The text is captured by value, so an item keeps its template even after CodeTemplates is
        // replaced. The template is expanded against MainColor when the item is clicked, not when
        // it is built.
        const std::string text = CodeTemplates[i].text;
        connect(action, &QAction::triggered, this,
                [this, text] { PutText(QString::fromStdString(ExpandTemplate(text, MainColor))); });
        menu->insertAction(before, action);
    }
}

void MainWindow::EditCodeTemplates()
{
    CodeTemplateDialog dialog(CodeTemplates, MainColor, DialogOwner(this));
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    IniFile ini(ConfigPath());
    std::string error;
    if (!WriteCodeTemplates(ini, dialog.Templates())) {
        AppMessageBox(tr("範本含有 config.ini 無法儲存的字元（換行或 Big5 以外的字），未儲存。"), QString(),
                      MB_OK | MB_ICONERROR);
        return;
    }
    if (!ini.Save(&error)) {
        AppMessageBox(tr("無法寫入 config.ini：%1").arg(QString::fromStdString(error)), QString(),
                      MB_OK | MB_ICONERROR);
        return;
    }
    CodeTemplates = dialog.Templates();
}

// Returns true only when the text parsed as a CSS colour and was applied. Only its red, green and
// blue channels are used.
bool MainWindow::PasteCssColor(const QString& text)
{
    // Hex texts keep the field's own rule ("fff" pads to "#FFF000").
    if (text.trimmed().startsWith(u'#'))
        return false;
    const std::optional<CssColor> css = ParseCssColor(text.toStdString());
    if (!css)
        return false;
    MainColor.SetRGB(css->rgb.red, css->rgb.green, css->rgb.blue);
    return true;
}

void MainWindow::PasteCode()
{
    const QString text = QApplication::clipboard()->text();
    // ParseColorCode works on MainColor directly. An error box appears only when no format is
    // recognised.
    if (!ParseColorCode(MainColor, text.toStdString()))
        AppMessageBox(tr("無法判斷色碼格式!"), QString(), MB_OK | MB_ICONERROR);
}

void MainWindow::FieldMenuCopy(bool withoutHash)
{
    // fieldMenuTarget_ is the field the popup was opened for. With none, nothing is copied.
    if (!fieldMenuTarget_)
        return;
    QString text = fieldMenuTarget_->text();
    if (withoutHash)
        text.remove(u'#');
    PutText(text);
}

void MainWindow::FieldMenuPaste()
{
    const QString text = QApplication::clipboard()->text();
    // An empty clipboard or a missing target leaves the field untouched.
    if (text.isEmpty() || !fieldMenuTarget_)
        return;
    if (fieldMenuTarget_ != ui_->EditHTML) {
        fieldMenuTarget_->setText(text);  // the field's own change rules take it from here
        return;
    }
    // In the HTML field, CSS colour text is tried first. Anything else, including every '#' text,
    // takes the hex path.
    if (PasteCssColor(text))
        return;
    const std::string code = NormalizeHtmlCode(text.toStdString());
    // EditsLive is off while the text is set, so the field's change handling does not parse the
    // code a second time.
    EditsLive = false;
    ui_->EditHTML->setText(QString::fromStdString(code));
    EditsLive = true;
    // Characters 1 to 6 skip the '#'. For example, "fff" becomes "#FFF000", and SetHex then
    // receives "FFF000".
    MainColor.SetHex(std::string_view(code).substr(1, 6));
}

void MainWindow::ToInverse()
{
    // Starts from the colour Panel8 shows, not from MainColor.
    MainColor.SetColor(InverseColor(ui_->Panel8->Color()));
}

void MainWindow::ToComplement()
{
    // EditsLive is held off while Complement updates, so field changes made during the update are
    // not taken as user edits.
    EditsLive = false;
    MainColor.Complement();
    EditsLive = true;
}

void MainWindow::ToRandom()
{
    // The generator is reseeded from the clock before each draw.
    platform::ReseedRandomFromClock();
    const Rgb c = RandomColor(platform::DrawRandom);
    MainColor.SetRGB(c.red, c.green, c.blue);
}

void MainWindow::ToWebSafe()
{
    MainColor.SetColor(WebSafeColor(MainColor.GetColor()));
}

void MainWindow::CopyColorAsPicture()
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(ToQColor(MainColor.GetColor()));
    // A 20×20 solid square goes to the clipboard as an image, not as text.
    QApplication::clipboard()->setImage(picture);
}

void MainWindow::StoreTemporaryColor(int panel)
{
    // The number must be 9 or 10 for the panel lookup to find a panel.
    findChild<ColorPanel*>(QStringLiteral("Panel%1").arg(panel))->SetColor(ui_->Panel8->Color());
    PaintGradientStrip();
}

void MainWindow::ResetTemporaryColor(int panel)
{
    findChild<ColorPanel*>(QStringLiteral("Panel%1").arg(panel))
        ->SetColor(panel == 9 ? MakeColor(0, 0, 0) : MakeColor(255, 255, 255));
    PaintGradientStrip();
}

void MainWindow::PaintGradientStrip()
{
    const ColorInt top = ui_->Panel9->Color();
    const ColorInt bottom = ui_->Panel10->Color();
    // The strip is as wide as its widget and kGradientStripHeight tall.
    QImage strip(ui_->ImageGradually->width(), kGradientStripHeight, QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        // Each row is one solid colour from GradientStripColor. Filling the scanline with QRgb
        // values fits Format_RGB32's 32 bits per pixel.
        std::fill(line, line + strip.width(), ToQColor(GradientStripColor(top, bottom, y)).rgb());
    }
    ui_->ImageGradually->SetImage(strip);
}

bool MainWindow::IsWebPaletteOpen() const
{
    // The panel counts as open exactly when it is lined up with SpeedButton5. Parking it at x =
    // -500 makes this false.
    return ui_->Panel1->x() == ui_->SpeedButton5->x();
}

void MainWindow::ParkWebPalette()
{
    // Both the panel and the marker keep their y and are moved off to x = -500.
    ui_->Panel1->move(-500, ui_->Panel1->y());
    ui_->Shape1->move(-500, ui_->Shape1->y());
    // Out of sight, its controls take no focus and no keys.
    ui_->Panel1->hide();
}

void MainWindow::ToggleWebPalette()
{
    if (IsWebPaletteOpen()) {
        ParkWebPalette();
        return;
    }
    // Drops down right under the button.
    ui_->Panel1->move(ui_->SpeedButton5->x(), ui_->SpeedButton5->y() + ui_->SpeedButton5->height());
    ui_->Panel1->show();
    // Raised so it draws over the sibling widgets it drops onto.
    ui_->Panel1->raise();
    // The marker is parked so that an old position does not show on the reopened panel.
    ui_->Shape1->move(-500, ui_->Shape1->y());
}

void MainWindow::DrawWebPalette(int arrangement)
{
    // Stored so hover lookups read colours from the arrangement now drawn.
    webPaletteArrangement_ = arrangement;
    ui_->Shape1->move(-500, ui_->Shape1->y());
    QImage image(kWebPaletteImageWidth, kWebPaletteImageHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    const auto cell = [&](int column, int row, ColorInt color) {
        // Each cell is pitch+1 wide, so neighbours share a border line. With pitch p, column 2
        // spans x = 2p to 3p, and column 3 redraws the line at 3p.
        const QRect rect(column * kWebPalettePitch, row * kWebPalettePitch, kWebPalettePitch + 1, kWebPalettePitch + 1);
        painter.fillRect(rect, ToQColor(color));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    };
    for (int row = 0; row < kWebPaletteRows; ++row) {
        for (int column = 0; column < kWebPaletteColumns; ++column)
            cell(column, row, WebPaletteColor(arrangement, column, row));
    }
    for (int k = 0; k < 12; ++k)
        cell(k, kWebPaletteRows, WebPaletteBottomRow()[static_cast<std::size_t>(k)]);
    // Painting is finished before the image is handed over.
    painter.end();
    ui_->Image2->SetImage(image);
}

void MainWindow::WebPaletteHover(QPoint position)
{
    const std::optional<WebPaletteCell> cell = WebPaletteCellAt(position.x(), position.y());
    // Outside every cell nothing changes, and the marker stays where it was.
    if (!cell)
        return;
    // Cell coordinates are offset by Image2's position, because the marker sits in Image2's
    // parent.
    ui_->Shape1->move(ui_->Image2->x() + cell->column * kWebPalettePitch, ui_->Image2->y() + cell->row * kWebPalettePitch);
    ui_->Shape1->raise();
    // The hovered cell's colour is stored in webPaletteMarkerColor_.
    webPaletteMarkerColor_ = WebPaletteCellColor(webPaletteArrangement_, *cell);
}

}  // namespace pigmora
