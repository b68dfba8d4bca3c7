// The main window's swatch area: the set list of the current swatch folder, the
// open set in ColorList1, and the commands that create, rename, delete and add.
#include <QComboBox>
#include <QMenu>

#include "app/platform/Menus.h"
#include "app/mainwindow/TMainForm.h"
#include "app/platform/AppMessageBox.h"
#include "app/platform/ColorPanel.h"
#include "app/platform/Cp950Text.h"
#include "app/platform/ModalDialogs.h"
#include "app/resources/ImageList.h"
#include "app/swatch/SwatchListBox.h"
#include "app/swatch/TColorList.h"
#include "app/swatch/TForm3.h"
#include "core/swatch/SetNaming.h"
#include "core/swatch/SwatchFile.h"
#include "core/swatch/SwatchItem.h"
#include "ui_TMainForm.h"

namespace pigmora {

namespace fs = std::filesystem;

namespace {

// Creates (or empties) a set's file; says why when that is impossible.
bool SaveSwatchFileOrComplain(const fs::path& path, const std::vector<std::string>& items)
{
    // SaveSwatchFile reports its reason through error; the box shows that reason after a fixed
    // heading, while the caller learns only true or false.
    std::string error;
    if (SaveSwatchFile(path, items, &error))
        return true;
    platform::AppMessageBox(QStringLiteral("無法建立色票檔案：\n") + QString::fromStdString(error), QString(),
                            platform::MB_OK | platform::MB_ICONERROR);
    return false;
}

}  // namespace

TColorList* TMainForm::ColorList1() const
{
    return ui_->ColorList1;
}

// A set counts as open whenever the combo box has a current entry; DeleteOpenSet sets the index to
// -1 to close it.
bool TMainForm::IsSetOpen() const
{
    return ui_->ComboBox1->currentIndex() >= 0;
}

// The path comes from ColorsName rather than the combo box; when SetFilePath gives no path, the
// result is an empty path.
fs::path TMainForm::OpenSetPath() const
{
    return SetFilePath(ColorsPath, ColorsName).value_or(fs::path());
}

// Each entry's data holds the set name as code page 950 bytes, and the visible text is its Unicode
// form; all name comparisons here use the bytes.
std::string TMainForm::SetEntryName(int index) const
{
    return ui_->ComboBox1->itemData(index).toByteArray().toStdString();
}

int TMainForm::InsertSetEntry(const std::string& name)
{
    // The list stays sorted as it is filled.
    QComboBox* list = ui_->ComboBox1;
    int at = 0;
    // at stops before the first entry the new name sorts before by SetNameLess, so equal names go
    // after existing ones. For example, inserting b among a and c gives index 1.
    while (at < list->count() && !SetNameLess(name, SetEntryName(at)))
        ++at;
    list->insertItem(at, FromCp950(name), QByteArray::fromStdString(name));
    return at;
}

void TMainForm::SelectSetEntry(const std::string& name)
{
    // Selects the first entry whose bytes match; a name that is not listed leaves the current
    // selection unchanged.
    for (int i = 0; i < ui_->ComboBox1->count(); ++i) {
        if (SetEntryName(i) == name) {
            ui_->ComboBox1->setCurrentIndex(i);
            return;
        }
    }
}

void TMainForm::ConnectSwatches()
{
    TColorList* list = ui_->ColorList1;
    // This is a static hook on TColorList, so every colour list asks this window whether a set is
    // open.
    TColorList::IsSetOpen = [this] { return IsSetOpen(); };
    list->SelectBlockOnPress = true;
    list->ListBox()->setFocusPolicy(Qt::StrongFocus);  // reachable by Tab here
    // Only a selected colour item whose colour parses sets the main colour; separators, text items
    // and an empty selection are ignored.
    connect(list, &TColorList::ListBoxClick, this, [this, list] {
        const int selected = list->Items().Selected();
        if (selected < 0 || KindOf(list->Items().Item(selected)) != SwatchItemKind::Color)
            return;
        if (const auto color = ColorOfItem(list->Items().Item(selected)))
            MainColor.SetColor(*color);
    });
    // A left press sets the main colour from the pressed block unless BlockColor is -1.
    connect(list, &TColorList::BlockPressed, this, [this, list](Qt::MouseButton button, QPoint) {
        if (button == Qt::LeftButton && list->BlockColor != -1)
            MainColor.SetColor(list->BlockColor);
    });
    // A right release opens the list's second popup menu at the global point; a left release picks
    // the block colour as a press does.
    connect(list, &TColorList::MarkerReleased, this, [this, list](Qt::MouseButton button, QPoint global) {
        if (button == Qt::RightButton)
            list->PopupMenu2()->popup(global);
        else if (button == Qt::LeftButton && list->BlockColor != -1)
            MainColor.SetColor(list->BlockColor);
    });
    // Here the window's own menu owns the add keys; the list's menu only shows them.
    list->DecorateMenu(false);

    connect(ui_->ComboBox1, &QComboBox::activated, this, &TMainForm::ComboBox1Change);
    connect(ui_->N2, &QAction::triggered, this, &TMainForm::NewSet);
    connect(ui_->N32, &QAction::triggered, this, &TMainForm::RenameOpenSet);
    connect(ui_->N4, &QAction::triggered, this, &TMainForm::DeleteOpenSet);
    // N3, the double click on Panel8 and the first entry of the add menu all lead to N29Click.
    connect(ui_->N3, &QAction::triggered, this, &TMainForm::N29Click);
    connect(ui_->N33, &QAction::triggered, this, &TMainForm::N30Click);
    connect(ui_->N34, &QAction::triggered, this, &TMainForm::N31Click);
    connect(ui_->Panel8, &ColorPanel::DoubleClicked, this, &TMainForm::N29Click);

    // The add button's menu, just below the button.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // Each row is object name, caption, key text and command; the keys are given to ShowKeysOnly
    // for the entry created in PopupMenu3.
    const std::tuple<const char*, const char*, const char*, void (TMainForm::*)()> adds[] = {
        {"N29", "加入目前顏色", "Ins", &TMainForm::N29Click},
        {"N30", "加入分隔線", "Shift+Ins", &TMainForm::N30Click},
        {"N31", "加入文字", "Ctrl+Ins", &TMainForm::N31Click}};
    for (const auto& [name, caption, keys, command] : adds) {
        ShowKeysOnly(AddMenuCommand(PopupMenu3, name, caption, this, command), QKeySequence(QString::fromLatin1(keys)));
    }
    connect(ui_->SpeedButton6, &QToolButton::clicked, this, [this] {
        // The popup point adds the menu bar height and 20 pixels to the button's y before mapping
        // from window to screen coordinates.
        PopupMenu3->popup(mapToGlobal(QPoint(ui_->SpeedButton6->x(), MenuHeight() + ui_->SpeedButton6->y() + 20)));
    });

    connect(ui_->SpeedButton9, &QToolButton::clicked, list, &TColorList::N4Click);
    connect(ui_->SpeedButton10, &QToolButton::clicked, list, &TColorList::N5Click);
    // Delete and clear do nothing without an open set; the selected index is passed straight to
    // DeleteSelected.
    connect(ui_->SpeedButton7, &QToolButton::clicked, this, [this, list] {
        if (IsSetOpen())
            list->DeleteSelected(list->Items().Selected(), true);
    });
    connect(ui_->SpeedButton8, &QToolButton::clicked, this, [this, list] {
        if (IsSetOpen())
            list->ClearItems(true);
    });
}

void TMainForm::EnsureSwatchFolder()
{
    std::error_code error;
    // Errors are dropped; a folder that cannot be made shows up when a set file is saved into it.
    fs::create_directories(ColorsPath, error);
}

void TMainForm::ListSets()
{
    // Entries are inserted one at a time, so the combo box ends up sorted by SetNameLess whatever
    // order ListSetNames returns.
    for (const std::string& name : ListSetNames(ColorsPath))
        InsertSetEntry(name);
}

void TMainForm::ReloadSwatchFolder(bool openFirst)
{
    // Empties the open set and its file name before refilling the combo box, so no set from the
    // old folder stays shown. With openFirst, the first set is opened through ComboBox1Change, as
    // a user choice would be.
    ui_->ColorList1->Items().SetItems({});
    ui_->ColorList1->Items().FileName.clear();
    ui_->ColorList1->PaintBlocks();
    ui_->ComboBox1->clear();
    ListSets();
    if (openFirst && ui_->ComboBox1->count() > 0) {
        ui_->ComboBox1->setCurrentIndex(0);
        ComboBox1Change();
    }
}

void TMainForm::ComboBox1Change()
{
    const int chosen = ui_->ComboBox1->currentIndex();
    if (chosen < 0)
        return;
    const std::string name = SetEntryName(chosen);
    const fs::path path = SetFilePath(ColorsPath, name).value_or(fs::path());
    std::error_code error;
    // On a missing file or a failed load, the path is shown and the method returns before FileName
    // and ColorsName change, even though the combo box already shows the chosen entry.
    if (!fs::is_regular_file(path, error) || !ui_->ColorList1->LoadItems(path)) {
        platform::AppMessageBox(QStringLiteral("找不到色票檔案!!\n") + QString::fromStdString(path.string()), QString(),
                                platform::MB_OK | platform::MB_ICONERROR);
        return;
    }
    ui_->ColorList1->Items().FileName = path;
    ColorsName = name;
}

bool TMainForm::NewSet()
{
    // No old name is passed, so the dialog asks for a new set's name.
    const auto dialog = RunSetNameDialog(ColorsPath, ColorsName, nullptr, platform::DialogOwner(this));
    if (dialog->Cancelled)
        return false;
    EnsureSwatchFolder();
    const fs::path path = SetFilePath(ColorsPath, dialog->NewName).value_or(fs::path());
    // The empty file is written before the combo box changes, so a failed write leaves the list as
    // it was and returns false.
    if (!SaveSwatchFileOrComplain(path, {}))
        return false;
    if (dialog->Overwrite) {
        // Same-named entries are removed from the end backwards, so a removal never shifts an
        // index still to be visited; the new name is then inserted once.
        for (int i = ui_->ComboBox1->count() - 1; i >= 0; --i) {
            if (SetEntryName(i) == dialog->NewName)
                ui_->ComboBox1->removeItem(i);
        }
    }
    ui_->ComboBox1->setCurrentIndex(InsertSetEntry(dialog->NewName));
    // Opening the new empty file makes it the open set; true lets N30Click, N31Click and
    // StoreInOpenSet go on to add their items.
    ComboBox1Change();
    return true;
}

void TMainForm::RenameOpenSet()
{
    if (!IsSetOpen())
        return;
    const int chosen = ui_->ComboBox1->currentIndex();
    const std::string oldName = SetEntryName(chosen);
    const auto dialog = RunSetNameDialog(ColorsPath, ColorsName, &oldName, platform::DialogOwner(this));
    if (dialog->Cancelled)
        return;
    const std::string& newName = dialog->NewName;
    const fs::path oldPath = SetFilePath(ColorsPath, oldName).value_or(fs::path());
    const fs::path newPath = SetFilePath(ColorsPath, newName).value_or(fs::path());
    // Renaming replaces a file of the new name, if the user agreed to overwrite it.
    // A rename that fails says so when the set is opened under its new name below.
    std::error_code error;
    // A failed rename is ignored here; ComboBox1Change below then cannot find the file under the
    // new name and shows the error box.
    fs::rename(oldPath, newPath, error);
    // With Overwrite, the old entry is removed and the new name is inserted only if it is not
    // already listed, so the combo box never holds it twice.
    if (dialog->Overwrite) {
        ui_->ComboBox1->removeItem(chosen);
        bool listed = false;
        for (int i = 0; i < ui_->ComboBox1->count(); ++i)
            listed = listed || SetEntryName(i) == newName;
        if (!listed)
            InsertSetEntry(newName);
    } else {
        ui_->ComboBox1->setItemText(chosen, FromCp950(newName));
        ui_->ComboBox1->setItemData(chosen, QByteArray::fromStdString(newName));
    }
    // The set is reselected by name because the removal and insertion may have moved indexes;
    // ComboBox1Change then loads it from the new path.
    SelectSetEntry(newName);
    ComboBox1Change();
}

void TMainForm::DeleteOpenSet()
{
    if (!IsSetOpen())
        return;
    // Only an explicit yes goes on; any other answer leaves the set untouched.
    if (platform::AppMessageBox(QStringLiteral("刪除色票後無法還原\n確定刪除嗎？"), QString(),
                                platform::MB_YESNO | platform::MB_ICONWARNING) != platform::IDYES)
        return;
    // The combo box and list are emptied before the file is removed. A failed removal is ignored,
    // so the file would be listed again on the next ListSets.
    const fs::path path = OpenSetPath();
    ui_->ComboBox1->removeItem(ui_->ComboBox1->currentIndex());
    ui_->ComboBox1->setCurrentIndex(-1);
    TColorList* list = ui_->ColorList1;
    list->Items().FileName.clear();
    list->Items().SetItems({});
    if (list->GetStyle() == 4)
        list->PaintBlocks();
    std::error_code error;
    fs::remove(path, error);
}

void TMainForm::N29Click()
{
    // Does nothing unless the main window is the active window; otherwise it adds the colour shown
    // in Panel8.
    if (!isActiveWindow())
        return;
    AddColorToOpenSet(ui_->Panel8->Color());
}

void TMainForm::N30Click()
{
    // Without an open set, a new one is created first; cancelling that dialog adds nothing.
    if (!IsSetOpen() && !NewSet())
        return;
    ui_->ColorList1->AddSeparatorItem();
}

void TMainForm::N31Click()
{
    if (!IsSetOpen() && !NewSet())
        return;
    ui_->ColorList1->AddTextItem(QString());
}

void TMainForm::ColorStyleClick(int style)
{
    ui_->ColorList1->SetStyle(style);
    ApplyListStyleChecks(style);
    // Style 4 drops the list selection, and the viewport is updated so the list repaints in the
    // new style.
    if (style == 4)
        ui_->ColorList1->Items().Select(-1);
    ui_->ColorList1->ListBox()->viewport()->update();
}

void TMainForm::AppendItems(const std::vector<std::string>& items)
{
    SwatchList& open = ui_->ColorList1->Items();
    for (const std::string& item : items) {
        // Each item goes through the list's own adder for its kind; a colour item whose colour
        // does not parse is added as colour 0.
        switch (KindOf(item)) {
        case SwatchItemKind::Separator: open.AddSeparatorItem(); break;
        case SwatchItemKind::Color: open.AddColorItem(ColorOfItem(item).value_or(0)); break;
        case SwatchItemKind::Text: open.AppendTextItem(item); break;
        }
    }
}

bool TMainForm::StoreInOpenSet(const std::vector<std::string>& items, bool pauseBlocks)
{
    if (!IsSetOpen() && !NewSet())
        return false;
    TColorList* list = ui_->ColorList1;
    // Autosave stays off while appending, so the set is written once by SaveItems. Afterwards both
    // flags are set back to true whatever they were before, and the blocks are repainted once in
    // style 4.
    list->Items().BlocksEnabled = !pauseBlocks;
    list->Items().AutoSave = false;
    AppendItems(items);
    list->SaveItems(OpenSetPath());
    list->Items().AutoSave = true;
    list->Items().BlocksEnabled = true;
    if (list->GetStyle() == 4)
        list->PaintBlocks();
    return true;
}

void TMainForm::AppendToMainSwatches(const TColorList& list)
{
    // Appends another list's items to the open set without an explicit save, unlike
    // StoreInOpenSet.
    AppendItems(list.Items().Items());
}

}  // namespace pigmora
