#pragma once
// The main window: owns the current colour and hosts the editors, the swatch area
// and the menus. The windows it opens reach it through ToolHost.

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/toolhost/ToolHost.h"
#include "app/widgets/ColorPanel.h"
#include "core/capture/ColorHistory.h"
#include "core/capture/ColorHistoryFile.h"
#include "core/color/CodeTemplates.h"
#include "core/color/RgbHsbColor.h"
#include "core/mainwindow/TrackBarGradients.h"

class QLineEdit;
class QMenu;
class QAction;
class QTimer;
class QKeyEvent;

namespace Ui {
class MainWindow;
}

namespace pigmora {

namespace platform {
class WindowGoneWait;
}

class ColorTrackBar;
class OkLchPage;
class SwatchListWidget;
class HistoryInputBox;
class ScreenPicker;
struct SetFile;

class MainWindow : public QMainWindow, public ToolHost {
    Q_OBJECT

public:
    // appPath is the folder that holds config.ini and colors/ (the program's own
    // folder in real use, a temporary folder in tests). Construction runs the
    // window's creation: it binds the colour to the editors and loads the settings.
    explicit MainWindow(std::filesystem::path appPath, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Client heights below the menu: the bottom bar of the selection mode lies
    // below the visible part at the normal height.
    static constexpr int kNormalClientHeight = 270;
    static constexpr int kSelectModeClientHeight = 320;

    const std::filesystem::path& AppPath() const { return appPath_; }
    std::filesystem::path ConfigPath() const override { return appPath_ / "config.ini"; }

    // Writes the current colour into every editor of the page shown.
    void RefreshColor();

    // The editing pages: RGB, HSB, ring, then OKLCH.
    static constexpr int kOkLchPageIndex = 3;
    OkLchPage* OkLchEditor() const { return okLchPage_; }
    void LoadSettings();
    void SaveSettings();
    // The colour history of the last run, kept in the settings folder.
    void LoadColorHistory();
    void SaveColorHistory();
    void SetClientHeight(int height);

    QMenu* FieldMenu() const { return PopupMenu1; }
    QLineEdit* FieldMenuTarget() const { return fieldMenuTarget_; }
    // Runs the "最上層顯示" command: toggles its check mark and the topmost state.
    void ToggleAlwaysOnTop();

    // --- the swatch library: the sets of ColorsPath and the open set ---
    SwatchListWidget* ColorList1() const;
    bool IsSetOpen() const override;
    void EnsureSwatchFolder();
    void ListSets();
    void ReloadSwatchFolder(bool openFirst);
    void ComboBox1Change();    // opens the chosen set
    bool NewSet() override;    // false when the user cancelled
    void RenameOpenSet();      // "重新命名色票"
    void DeleteOpenSet();      // "刪除色票"
    void N29Click();           // add the current colour
    void N30Click();           // add a separator
    void N31Click();           // add a caption, asking for it
    void ColorStyleClick(int style);
    // "復原" and "重做": one edit of the open set back or forward, written at once.
    void UndoSwatchEdit();
    void RedoSwatchEdit();
    // Stores many items (swatch item texts) in the open set with one write of its
    // file, creating a set first when none is open. False when the user cancelled.
    // pauseBlocks: the block view is repainted once at the end instead of as items arrive.
    bool StoreInOpenSet(const std::vector<std::string>& items, bool pauseBlocks = true) override;
    bool AddColorToOpenSet(ColorInt color) override;
    const std::vector<std::string>& OpenSetItems() const override;
    // Adds every item of another swatch list to the open set, each by its kind.
    void AppendToMainSwatches(const SwatchListWidget& list);
    // The file of the set shown in ColorList1; empty when none is.
    std::filesystem::path OpenSetPath() const override;
    std::string OpenSetName() const override;
    // The palette wizard's import: ColorList1 held while the file's items arrive.
    void HoldOpenSet(bool held) override;
    void AppendToOpenSet(const std::vector<std::string>& items) override;
    void SaveOpenSet() override;
    void N14Click();  // "匯出色票": the wizard exports the open set
    void N15Click();  // "匯入色票": the wizard imports into a new or the open set

    // --- colour codes, quick commands, temporary colours and the web palette ---
    void CopyCode(int notation);  // a CodeNotation
    // "複製範本...": edits the user's templates and keeps them in config.ini.
    void EditCodeTemplates();
    // The user's copy templates, as config.ini holds them.
    std::vector<CodeTemplate> CodeTemplates;
    void PasteCode();             // "貼上色碼"
    void FieldMenuCopy(bool withoutHash);
    void FieldMenuPaste();
    void ToInverse();
    void ToComplement();
    void ToRandom();
    void ToWebSafe();
    void CopyColorAsPicture();
    void StoreTemporaryColor(int panel);  // 9 or 10
    void ResetTemporaryColor(int panel);
    void ToggleWebPalette();
    void DrawWebPalette(int arrangement);
    bool IsWebPaletteOpen() const;

    // --- colour capture ---
    // Starts the screen picker: the window hides and the screen is taken 200 ms later.
    void StartScreenPick(int pickMode);
    void OpenImagePicker();

    // "選擇色票目錄": the folder dialog; a change there lists the chosen folder's sets.
    void SpeedButton13Click();

    // --- the help menu ---
    void N10Click();  // "使用說明"
    void N38Click();  // "每日小秘訣": always a new tips window
    void ShowTipsAtStart();  // the tips of a start, once no warning box is up
    void N11Click();  // "關於"

    // The maker's home page, opened on a first start; empty opens nothing.
    static QString HomePageUrl;

    // --- what the windows it opens see of it ---
    QWidget* HostWindow() override { return this; }
    void ShowHostWindow() override;
    ColorInt CurrentColor() const override { return MainColor.GetColor(); }
    void SetCurrentColor(ColorInt color, bool recordInHistory) override;
    ColorInt TemporaryColor(int which) const override;
    void SetCurrentColorDraggable(bool draggable) override;
    ColorHistory& CurrentColorHistory() override { return History; }

    // --- the colour selection mode ---
    void EnterSelectMode(QWidget* tool, ColorPanel* target) override;
    void ToolClosed() override;
    bool InSelectMode() const { return SelectForm && SelectTarget; }
    // "確定 (Enter)" (confirmed) and "取消 (Esc)": the tool comes back, the panel
    // with the current colour only when confirmed.
    void LeaveSelectMode(bool confirmed);
    // Shows a tool that borrows the window; the window takes no input until it closes.
    void OpenBorrowingTool(QWidget* tool);

    // State shared with other windows.
    RgbHsbColor MainColor;
    ColorHistory History;
    std::filesystem::path ColorsPath;
    // The open set's name in code page 950 bytes, as config.ini holds it; empty
    // when its name has no code page 950 spelling (then it is not remembered).
    std::string ColorsName;
    QString InputResult;
    // The folder the program runs from, where its read-only data (tips, user guide,
    // help.chm) is looked for first; the settings folder until the start sets it.
    std::filesystem::path ProgramFolder;
    bool ShowTodayTip = true;
    // Set by the program's start: the window's first show then opens the tips when
    // ShowTodayTip is on. Windows built elsewhere (tests) open none unless asked.
    bool TipsAtStart = false;
    bool TipShown = false;
    bool SkipHistory = false;
    bool EditsLive = true;
    // Set while a hue, saturation or brightness bar applies its value, so that the
    // refresh leaves the dragged marker where the user put it.
    bool FromBar = false;
    // The tool that borrowed the window and its panel that receives the colour.
    QPointer<QWidget> SelectForm;
    QPointer<ColorPanel> SelectTarget;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A palette file dropped on the window starts its import.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct NumberField {
        QLineEdit* edit;
        int limit;      // largest value; larger input becomes this (or 0 when wrapping)
        bool wraps;     // the ring's hue field: 360 and more become 0
        void (RgbHsbColor::*setter)(int);
    };

    void FormCreate();
    // Makes room for texts longer than the Chinese the form was laid out for.
    void FitLongerTexts();
    void ConnectEditors();
    void ConnectTrackBar(ColorTrackBar* bar, GradientBar kind);
    void ConnectDragHistory(ColorTrackBar* bar);
    void NumberFieldChanged(const NumberField& field);
    void EditHTMLChanged();
    // Typing, Backspace and Delete in EditHTML: the field stays "#" and six digits and
    // the caret stays after the digit just typed. True when the key was handled.
    bool HtmlFieldKey(QKeyEvent* key);
    void EditHtmlCode(const std::function<void()>& edit);
    void TrackBarReported(ColorTrackBar* bar, GradientBar kind, int position);
    void RepaintBar(GradientBar kind);
    ColorTrackBar* BarOf(GradientBar kind) const;
    void UpdateWebSafeIndicator();
    void PaintGradientStrip();
    void BuildPopupMenus();
    void ShowFieldMenu(QLineEdit* field, const QPoint& position);
    void ApplyListStyleChecks(int style);
    void OptionWebSafeClicked();
    void OptionToolTipsClicked();
    void FormShow();
    void CentreFrame();
    int MenuHeight() const;
    // The page layout, colour-blindness, history and picture analysis windows, which
    // stay open beside this one and each write their position as they close.
    void CloseFollowingWindows();
    void ConnectSwatches();
    void ConnectExchange();
    void ConnectCommands();
    void BuildCodeMenus();
    // Puts the templates' items after `after` in the menu, replacing earlier ones.
    void FillTemplateItems(QMenu* menu, QAction* after);
    // Sets the colour from a CSS colour that is not a hex text; false otherwise.
    bool PasteCssColor(const QString& text);
    void ConnectDragAndDrop();
    // Starts the import of a palette file dropped on the window.
    void ImportDroppedPalette(const QString& path);
    void WebPaletteHover(QPoint position);
    void ParkWebPalette();
    void AppendItems(const std::vector<std::string>& items);
    void SelectSetEntry(const std::string& name);
    void ConnectSelectMode();
    void SetToolCommandsEnabled(bool enabled);
    void SelectSetFile(const std::string& fileName);
    int InsertSetEntry(const SetFile& set);
    SetFile SetEntry(int index) const;
    void RemoveSetEntries(const std::string& fileName);
    void ReturnToShownSet();
    void UpdateUndoCommands();

    std::unique_ptr<Ui::MainWindow> ui_;
    OkLchPage* okLchPage_ = nullptr;
    bool fromOkLchPage_ = false;  // the OKLCH page is setting the colour
    std::filesystem::path appPath_;
    ColorHistoryFile historyFile_;
    std::vector<NumberField> numberFields_;
    QMenu* PopupMenu1 = nullptr;  // the text fields' menu
    QMenu* PopupMenuCopy = nullptr;  // the copy buttons' menu: every notation and template
    QAction* templateSeparator_ = nullptr;  // in 色碼, before the templates' items
    QMenu* PopupMenu2 = nullptr;  // the current colour panel's menu
    QMenu* PopupMenu3 = nullptr;  // the swatch add button's menu
    QMenu* PopupMenu4 = nullptr;  // swatch style menu of the style button
    QMenu* PopupMenu5 = nullptr;  // the temporary colours' menu
    int webPaletteArrangement_ = 1;
    ColorInt webPaletteMarkerColor_ = 0;
    HistoryInputBox* inputBox_ = nullptr;
    QMetaObject::Connection focusWatch_;  // closes the web palette when focus leaves it
    // Before a screen capture: waits until the hidden window is off the screen.
    platform::WindowGoneWait* Timer1 = nullptr;
    std::unique_ptr<ScreenPicker> screenPicker_;
    QLineEdit* fieldMenuTarget_ = nullptr;
    bool shown_ = false;                // the start-up show handling has run
    bool centreX_ = false, centreY_ = false;  // no stored place: centre the frame
    QSize centredMargins_;  // frame size less window size when last centred
    // Sees Enter and Esc before the focused control does, while selection mode is on.
    std::unique_ptr<QObject> selectModeKeys_;
    // The tool commands' states from before selection mode switched them off.
    std::vector<std::pair<QAction*, bool>> toolCommandStates_;
    QPointer<QWidget> borrowingTool_;  // the open tool that took the window's input
};

// The one main window, set while it exists.
extern MainWindow* MainForm;

}  // namespace pigmora
