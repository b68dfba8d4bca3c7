// The main window's swatch area: the set list of the current swatch folder, the
// open set in ColorList1, and the commands that create, rename, delete and add.
#include <QComboBox>
#include <QMenu>

#include "app/mainwindow/MainWindow.h"
#include "app/platform/Cp950Text.h"
#include "app/resources/ImageList.h"
#include "app/swatch/SetNameDialog.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/SwatchListWidget.h"
#include "app/widgets/AppMessageBox.h"
#include "app/widgets/ColorPanel.h"
#include "app/widgets/Menus.h"
#include "app/widgets/ModalDialogs.h"
#include "core/swatch/SetNaming.h"
#include "core/swatch/SwatchFile.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/SafeFile.h"
#include "ui_MainWindow.h"

namespace pigmora {

namespace fs = std::filesystem;

namespace {

// Creates (or empties) a set's file; says why when that is impossible.
bool SaveSwatchFileOrComplain(const fs::path& path, const std::vector<std::string>& items)
{
    // SaveSwatchFile fills error with the reason when it fails. An empty items vector gives an
    // empty set, which is how NewSet creates a set's file.
    std::string error;
    if (SaveSwatchFile(path, items, &error))
        return true;
    AppMessageBox(MainWindow::tr("無法建立色票檔案：\n") + QString::fromStdString(error), QString(),
                  MB_OK | MB_ICONERROR);
    return false;
}

// The roles of ComboBox1's entries: the file name on disk and the code page 950 name.
constexpr int kSetFileRole = Qt::UserRole;
// An entry with no code page 950 name has no data under this role, so itemData returns an invalid
// QVariant there; SetEntry tests for that.
constexpr int kSetNameRole = Qt::UserRole + 1;

// Each known problem names the file's path. Any other problem shows the loader's own error text in
// its place.
QString OpenSetFailureText(ReadProblem problem, const fs::path& path, const std::string& error)
{
    const QString where = QString::fromStdString(path.string());
    switch (problem) {
    case ReadProblem::Missing: return MainWindow::tr("找不到色票檔案!!\n") + where;
    case ReadProblem::NotAFile: return MainWindow::tr("這不是色票檔案，而是資料夾、具名管道或裝置!!\n") + where;
    case ReadProblem::Unreadable: return MainWindow::tr("沒有讀取色票檔案的權限!!\n") + where;
    case ReadProblem::TooLarge: return MainWindow::tr("色票檔案太大，無法開啟!!\n") + where;
    default: return MainWindow::tr("無法讀取色票檔案!!\n") + QString::fromStdString(error);
    }
}

}  // namespace

SwatchListWidget* MainWindow::ColorList1() const
{
    return ui_->ColorList1;
}

bool MainWindow::IsSetOpen() const
{
    // A chosen entry always names the set shown in the list (ComboBox1Change puts
    // the choice back when a set cannot be opened).
    return ui_->ComboBox1->currentIndex() >= 0 && !ui_->ColorList1->Items().FileName.empty();
}

// Empty when no set is open. Otherwise it is the full path ColorsPath / file name, stored by
// ComboBox1Change only after a successful load.
fs::path MainWindow::OpenSetPath() const
{
    return ui_->ColorList1->Items().FileName;
}

// Each entry keeps the file's name on disk (the set's identity) and, when there is
// one, its code page 950 name (what config.ini remembers).
SetFile MainWindow::SetEntry(int index) const
{
    // Names are kept as QByteArray so their bytes come back as stored; name stays empty
    // (std::nullopt) for an entry without a code page 950 name.
    SetFile set;
    set.fileName = ui_->ComboBox1->itemData(index, kSetFileRole).toByteArray().toStdString();
    set.shownName = ui_->ComboBox1->itemText(index).toStdString();
    const QVariant name = ui_->ComboBox1->itemData(index, kSetNameRole);
    if (name.isValid())
        set.name = name.toByteArray().toStdString();
    return set;
}

int MainWindow::InsertSetEntry(const SetFile& set)
{
    // The list stays sorted as it is filled.
    QComboBox* list = ui_->ComboBox1;
    // Linear scan for the first entry that set sorts before, so an equal entry goes after those
    // already there. Example: entries A, C and set B: A is passed (B is not less than A), the scan
    // stops at C, and B is inserted at index 1.
    int at = 0;
    while (at < list->count() && !SetFileLess(set, SetEntry(at)))
        ++at;
    list->insertItem(at, QString::fromStdString(set.shownName));
    list->setItemData(at, QByteArray::fromStdString(set.fileName), kSetFileRole);
    // Without a name, no data is stored under kSetNameRole, which keeps SetEntry's isValid test
    // meaningful.
    if (set.name)
        list->setItemData(at, QByteArray::fromStdString(*set.name), kSetNameRole);
    return at;
}

void MainWindow::RemoveSetEntries(const std::string& fileName)
{
    // Walks backwards so that removing an entry never shifts an index still to be checked. Every
    // entry with that file name is removed, not just the first.
    for (int i = ui_->ComboBox1->count() - 1; i >= 0; --i) {
        if (SetEntry(i).fileName == fileName)
            ui_->ComboBox1->removeItem(i);
    }
}

void MainWindow::SelectSetEntry(const std::string& name)
{
    // Matches by code page 950 name; entries without one never match. With no match the choice is
    // left as it was. Only the index changes: no set is loaded here.
    for (int i = 0; i < ui_->ComboBox1->count(); ++i) {
        if (SetEntry(i).name == name) {
            ui_->ComboBox1->setCurrentIndex(i);
            return;
        }
    }
}

void MainWindow::SelectSetFile(const std::string& fileName)
{
    // Only selects the entry; the caller must call ComboBox1Change to load it, as RenameOpenSet
    // does.
    for (int i = 0; i < ui_->ComboBox1->count(); ++i) {
        if (SetEntry(i).fileName == fileName) {
            ui_->ComboBox1->setCurrentIndex(i);
            return;
        }
    }
}

void MainWindow::ReturnToShownSet()
{
    // The list, its entry and the file written must stay one set: back to the set
    // still shown, or to no set when none is.
    SwatchListWidget* list = ui_->ColorList1;
    // The stored FileName is a full path, so each entry's file name is joined to ColorsPath before
    // comparing. An empty FileName skips the search and falls through to clearing.
    const fs::path shown = list->Items().FileName;
    for (int i = 0; !shown.empty() && i < ui_->ComboBox1->count(); ++i) {
        if (ColorsPath / SetEntry(i).fileName == shown) {
            ui_->ComboBox1->setCurrentIndex(i);
            return;
        }
    }
    ui_->ComboBox1->setCurrentIndex(-1);
    list->Items().FileName.clear();
    list->Items().SetItems({});
    list->PaintBlocks();
}

void MainWindow::ConnectSwatches()
{
    SwatchListWidget* list = ui_->ColorList1;
    // This hook is set through the class, not the instance, so every SwatchListWidget asks this
    // window whether a set is open.
    SwatchListWidget::IsSetOpen = [this] { return IsSetOpen(); };
    list->SelectBlockOnPress = true;
    list->ListBox()->setFocusPolicy(Qt::StrongFocus);  // reachable by Tab here
    connect(list, &SwatchListWidget::ListBoxClick, this, [this, list] {
        // Only colour items change the current colour. An item whose colour cannot be read
        // (ColorOfItem gives nothing) leaves it unchanged.
        const int selected = list->Items().Selected();
        if (selected < 0 || KindOf(list->Items().Item(selected)) != SwatchItemKind::Color)
            return;
        if (const auto color = ColorOfItem(list->Items().Item(selected)))
            MainColor.SetColor(*color);
    });
    connect(list, &SwatchListWidget::BlockPressed, this, [this, list](Qt::MouseButton button, QPoint) {
        // BlockColor is -1 when the press found no colour, so nothing is set then.
        if (button == Qt::LeftButton && list->BlockColor != -1)
            MainColor.SetColor(list->BlockColor);
    });
    connect(list, &SwatchListWidget::MarkerReleased, this,
            [this, list](Qt::MouseButton button, QPoint global) {
                // A right-button release opens the list's PopupMenu2 at the screen position the
                // signal reports.
                if (button == Qt::RightButton)
                    list->PopupMenu2()->popup(global);
                else if (button == Qt::LeftButton && list->BlockColor != -1)
                    MainColor.SetColor(list->BlockColor);
            });
    // Here the window's own menu owns the add keys; the list's menu only shows them.
    list->DecorateMenu(false);

    // Every edit of the open set, by whatever path, is a step that can be undone.
    list->Items().RecordUndo(true);
    // Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
    ui_->RedoSwatchEdit->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(ui_->UndoSwatchEdit, &QAction::triggered, this, &MainWindow::UndoSwatchEdit);
    connect(ui_->RedoSwatchEdit, &QAction::triggered, this, &MainWindow::RedoSwatchEdit);
    // Keeps the enabled state of Undo and Redo in step with every edit of the list.
    connect(list, &SwatchListWidget::ItemsEdited, this, &MainWindow::UpdateUndoCommands);

    // activated is sent only when the user picks an entry, not on setCurrentIndex. Code that
    // selects an entry itself must therefore call ComboBox1Change.
    connect(ui_->ComboBox1, &QComboBox::activated, this, &MainWindow::ComboBox1Change);
    connect(ui_->N2, &QAction::triggered, this, &MainWindow::NewSet);
    connect(ui_->N32, &QAction::triggered, this, &MainWindow::RenameOpenSet);
    connect(ui_->N4, &QAction::triggered, this, &MainWindow::DeleteOpenSet);
    connect(ui_->N3, &QAction::triggered, this, &MainWindow::N29Click);
    connect(ui_->N33, &QAction::triggered, this, &MainWindow::N30Click);
    connect(ui_->N34, &QAction::triggered, this, &MainWindow::N31Click);
    // Double-clicking the current-colour panel adds that colour, like Ins.
    connect(ui_->Panel8, &ColorPanel::DoubleClicked, this, &MainWindow::N29Click);

    // The add button's menu, just below the button.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // Each row holds the object name, the caption (marked by QT_TR_NOOP and translated by tr
    // below), the keys as text, and the command.
    const std::tuple<const char*, const char*, const char*, void (MainWindow::*)()> adds[] = {
        {"N29", QT_TR_NOOP("加入目前顏色"), "Ins", &MainWindow::N29Click},
        {"N30", QT_TR_NOOP("加入分隔線"), "Shift+Ins", &MainWindow::N30Click},
        {"N31", QT_TR_NOOP("加入文字"), "Ctrl+Ins", &MainWindow::N31Click}};
    for (const auto& [name, caption, keys, command] : adds) {
        ShowKeysOnly(AddMenuCommand(PopupMenu3, name, tr(caption), this, command),
                     QKeySequence(QString::fromLatin1(keys)));
    }
    connect(ui_->SpeedButton6, &QToolButton::clicked, this, [this] {
        // Screen position under the button. Example: button at (40, 30) with MenuHeight() 20 opens
        // the menu at local point (40, 70), mapped to global coordinates.
        PopupMenu3->popup(mapToGlobal(QPoint(ui_->SpeedButton6->x(), MenuHeight() + ui_->SpeedButton6->y() + 20)));
    });

    connect(ui_->SpeedButton9, &QToolButton::clicked, list, &SwatchListWidget::N4Click);
    connect(ui_->SpeedButton10, &QToolButton::clicked, list, &SwatchListWidget::N5Click);
    connect(ui_->SpeedButton7, &QToolButton::clicked, this, [this, list] {
        // Delete and clear do nothing while no set is open.
        if (IsSetOpen())
            list->DeleteSelected(list->Items().Selected(), true);
    });
    connect(ui_->SpeedButton8, &QToolButton::clicked, this, [this, list] {
        if (IsSetOpen())
            list->ClearItems(true);
    });
}

void MainWindow::EnsureSwatchFolder()
{
    std::error_code error;
    // The error_code overload throws nothing. When the folder cannot be made, the failure shows up
    // as soon as a set's file is written there, as in NewSet.
    fs::create_directories(ColorsPath, error);
}

void MainWindow::ListSets()
{
    // Saves interrupted by a crash leave their temporary files here.
    RemoveStaleTemporaryFiles(ColorsPath);
    // Adds to the entries already in ComboBox1 without clearing them; ReloadSwatchFolder clears
    // first.
    for (const SetFile& set : ListSetFiles(ColorsPath))
        InsertSetEntry(set);
}

void MainWindow::ReloadSwatchFolder(bool openFirst)
{
    // The list and its file name are emptied first, so no set from the old folder stays shown or
    // gets saved.
    ui_->ColorList1->Items().SetItems({});
    ui_->ColorList1->Items().FileName.clear();
    ui_->ColorList1->PaintBlocks();
    ui_->ComboBox1->clear();
    ListSets();
    if (openFirst && ui_->ComboBox1->count() > 0) {
        // setCurrentIndex sends no activated, hence the explicit ComboBox1Change that loads the
        // first set in sorted order.
        ui_->ComboBox1->setCurrentIndex(0);
        ComboBox1Change();
    }
}

void MainWindow::ComboBox1Change()
{
    const int chosen = ui_->ComboBox1->currentIndex();
    // Index -1 (nothing chosen) loads nothing and keeps the shown set.
    if (chosen < 0)
        return;
    const SetFile set = SetEntry(chosen);
    const fs::path path = ColorsPath / set.fileName;
    std::string error;
    ReadProblem problem = ReadProblem::None;
    if (!ui_->ColorList1->LoadItems(path, &error, &problem)) {
        // The choice goes back before the message box opens, so the entry and the list already
        // agree while it is up.
        ReturnToShownSet();
        AppMessageBox(OpenSetFailureText(problem, path, error), QString(), MB_OK | MB_ICONERROR);
        return;
    }
    // FileName and ColorsName change only after a successful load. An entry with no code page 950
    // name leaves ColorsName empty.
    ui_->ColorList1->Items().FileName = path;
    ColorsName = set.name.value_or(std::string());
}

bool MainWindow::NewSet()
{
    const auto dialog = RunSetNameDialog(ColorsPath, ColorsName, nullptr, DialogOwner(this));
    // Returns false on cancel, on a name SetFileOf rejects, or on a file that cannot be written.
    // The callers that add to the open set then add nothing.
    if (dialog->Cancelled)
        return false;
    EnsureSwatchFolder();
    const std::optional<SetFile> set = SetFileOf(dialog->NewName);
    if (!set || !SaveSwatchFileOrComplain(ColorsPath / set->fileName, {}))
        return false;
    if (dialog->Overwrite)
        RemoveSetEntries(set->fileName);
    // The new entry's sorted index is selected, and its empty file is loaded.
    ui_->ComboBox1->setCurrentIndex(InsertSetEntry(*set));
    ComboBox1Change();
    return true;
}

void MainWindow::RenameOpenSet()
{
    if (!IsSetOpen())
        return;
    const int chosen = ui_->ComboBox1->currentIndex();
    const SetFile old = SetEntry(chosen);
    const QString shownName = QString::fromStdString(old.shownName);
    const auto dialog =
        RunSetNameDialog(ColorsPath, old.name.value_or(std::string()), &shownName, DialogOwner(this));
    if (dialog->Cancelled)
        return;
    const std::optional<SetFile> renamed = SetFileOf(dialog->NewName);
    if (!renamed)
        return;
    const fs::path oldPath = ColorsPath / old.fileName;
    const fs::path newPath = ColorsPath / renamed->fileName;
    // Replacing a protected set is refused, as saving over it is.
    if (newPath != oldPath && IsWriteProtected(newPath)) {
        AppMessageBox(
            tr("無法重新命名色票：\n色票「%1」有防寫保護，不能覆蓋。\n%2")
                .arg(QString::fromStdString(renamed->shownName), QString::fromStdString(newPath.string())),
            QString(), MB_OK | MB_ICONERROR);
        return;
    }
    std::error_code error;
    // The file is moved before the list changes, so a failed rename leaves both untouched.
    fs::rename(oldPath, newPath, error);
    if (error) {
        // The set keeps its old name, in the list as on disk.
        AppMessageBox(tr("無法重新命名色票：\n%1\n（%2）")
                          .arg(QString::fromStdString(newPath.string()),
                               QString::fromStdString(SystemErrorText(error.value()))),
                      QString(), MB_OK | MB_ICONERROR);
        return;
    }
    if (dialog->Overwrite) {
        // The chosen entry goes first. Any entry of the overwritten target goes next, found by
        // file name, so the shifted indices do not matter. One sorted entry is then inserted.
        ui_->ComboBox1->removeItem(chosen);
        RemoveSetEntries(renamed->fileName);
        InsertSetEntry(*renamed);
    } else {
        // In place: the list is sorted again when it is next filled.
        ui_->ComboBox1->setItemText(chosen, QString::fromStdString(renamed->shownName));
        ui_->ComboBox1->setItemData(chosen, QByteArray::fromStdString(renamed->fileName), kSetFileRole);
        // The name role takes the dialog's new name as it was entered.
        ui_->ComboBox1->setItemData(chosen, QByteArray::fromStdString(dialog->NewName), kSetNameRole);
    }
    // The set keeps its undo history under its new name.
    SwatchList& open = ui_->ColorList1->Items();
    // History and items are copied before the reload. The history is put back only when the file
    // read again holds exactly the same items.
    const SwatchUndoHistory history = open.UndoHistory();
    const std::vector<std::string> items = open.Items();
    SelectSetFile(renamed->fileName);
    ComboBox1Change();
    if (open.Items() == items)
        open.RestoreUndoHistory(history);
    UpdateUndoCommands();
}

void MainWindow::DeleteOpenSet()
{
    if (!IsSetOpen())
        return;
    const SetFile set = SetEntry(ui_->ComboBox1->currentIndex());
    const QString name = QString::fromStdString(set.shownName);
    // MB_DEFBUTTON2 makes No the default, so Enter alone deletes nothing; a protected file asks a
    // second time.
    if (AppMessageBox(tr("刪除色票「%1」後無法還原\n確定刪除嗎？").arg(name), QString(),
                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    const fs::path path = ColorsPath / set.fileName;
    if (IsWriteProtected(path) &&
        AppMessageBox(tr("色票「%1」有防寫保護\n確定仍要刪除嗎？").arg(name), QString(),
                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    std::error_code error;
    // fs::remove returns false without an error when the file is already gone. The entry is then
    // removed like a deleted one.
    if (!fs::remove(path, error) && error) {
        AppMessageBox(tr("無法刪除色票：\n%1\n（%2）")
                          .arg(QString::fromStdString(path.string()),
                               QString::fromStdString(SystemErrorText(error.value()))),
                      QString(), MB_OK | MB_ICONERROR);
        return;
    }
    ui_->ComboBox1->removeItem(ui_->ComboBox1->currentIndex());
    ui_->ComboBox1->setCurrentIndex(-1);
    SwatchListWidget* list = ui_->ColorList1;
    list->Items().FileName.clear();
    list->Items().SetItems({});
    // As in HoldOpenSet, the blocks are repainted only when the list's style is 4.
    if (list->GetStyle() == 4)
        list->PaintBlocks();
}

void MainWindow::N29Click()
{
    // Ignored unless the main window is the active window, so Ins pressed while another window is
    // active adds nothing.
    if (!isActiveWindow())
        return;
    AddColorToOpenSet(ui_->Panel8->Color());
}

void MainWindow::N30Click()
{
    // With no set open, a new one is asked for first; cancelling it adds nothing.
    if (!IsSetOpen() && !NewSet())
        return;
    ui_->ColorList1->AddSeparatorItem();
}

void MainWindow::N31Click()
{
    if (!IsSetOpen() && !NewSet())
        return;
    ui_->ColorList1->AddTextItem(QString());
}

void MainWindow::UndoSwatchEdit()
{
    SwatchListWidget* list = ui_->ColorList1;
    // Undo returns whether a step was taken; only then is the selected item scrolled into view.
    if (IsSetOpen() && list->Items().Undo())
        list->ListBox()->EnsureVisible(list->Items().Selected());
}

void MainWindow::RedoSwatchEdit()
{
    SwatchListWidget* list = ui_->ColorList1;
    if (IsSetOpen() && list->Items().Redo())
        list->ListBox()->EnsureVisible(list->Items().Selected());
}

void MainWindow::UpdateUndoCommands()
{
    const SwatchList& open = ui_->ColorList1->Items();
    ui_->UndoSwatchEdit->setEnabled(open.CanUndo());
    ui_->RedoSwatchEdit->setEnabled(open.CanRedo());
}

void MainWindow::ColorStyleClick(int style)
{
    ui_->ColorList1->SetStyle(style);
    ApplyListStyleChecks(style);
    // Style 4 clears the list's selection.
    if (style == 4)
        ui_->ColorList1->Items().Select(-1);
    ui_->ColorList1->ListBox()->viewport()->update();
}

void MainWindow::AppendItems(const std::vector<std::string>& items)
{
    SwatchList& open = ui_->ColorList1->Items();
    for (const std::string& item : items) {
        // Each item is rebuilt through the list's own add methods by its kind. A colour item that
        // cannot be read is added as colour 0.
        switch (KindOf(item)) {
        case SwatchItemKind::Separator: open.AddSeparatorItem(); break;
        case SwatchItemKind::Color: open.AddColorItem(ColorOfItem(item).value_or(0)); break;
        case SwatchItemKind::Text: open.AppendTextItem(item); break;
        }
    }
}

bool MainWindow::StoreInOpenSet(const std::vector<std::string>& items, bool pauseBlocks)
{
    if (!IsSetOpen() && !NewSet())
        return false;
    // HoldOpenSet(true) makes the whole append one undo step, turns AutoSave off and sets
    // BlocksEnabled to false. The next line then sets BlocksEnabled from pauseBlocks.
    HoldOpenSet(true);
    ui_->ColorList1->Items().BlocksEnabled = !pauseBlocks;
    AppendItems(items);
    // AutoSave is off while held, so the set is written once here, after every item is in.
    // HoldOpenSet(false) then turns AutoSave and blocks back on.
    SaveOpenSet();
    HoldOpenSet(false);
    return true;
}

void MainWindow::AppendToMainSwatches(const SwatchListWidget& list)
{
    // Appends through AppendItems without holding or saving; the open set's own AutoSave and undo
    // settings apply.
    AppendItems(list.Items().Items());
}

}  // namespace pigmora
