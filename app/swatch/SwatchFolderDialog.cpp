/*
 * Shows the folders under colors/ as a sorted tree with a fixed root, and lets the user add,
 * rename and delete folders and pick one. Each node's path is rebuilt from its labels by NodePath,
 * so a label has to match its folder's name. Renames and creations touch the disk first and change
 * the tree only on success. Label edits pass through LabelEditDelegate, which defers them to
 * TreeView1Edited. SelectedPath tracks the current node, and Changed is set when a folder is
 * deleted or renamed or the choice is confirmed.
 */
#include "app/swatch/SwatchFolderDialog.h"

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "app/platform/Cp950Text.h"
#include "app/platform/Fonts.h"
#include "app/resources/ImageList.h"
#include "app/widgets/AppMessageBox.h"
#include "core/swatch/SwatchFolders.h"
#include "ui_SwatchFolderDialog.h"

namespace pigmora {

namespace fs = std::filesystem;

namespace {

// A tree entry that sorts among its siblings the way the folder list is sorted.
class FolderItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override
    {
        // toStdString gives UTF-8, which FolderNameLess compares. QTreeWidget uses this operator
        // when it sorts by column 0.
        return FolderNameLess(text(0).toStdString(), other.text(0).toStdString());
    }
};

// Hands a finished label edit to the dialog instead of writing it into the tree:
// the dialog decides whether the folder is renamed and the label changes. It is
// handled after the editor has closed, so a message box cannot end the edit twice.
class LabelEditDelegate : public QStyledItemDelegate {
public:
    LabelEditDelegate(QTreeWidget* tree, SwatchFolderDialog* form)
        : QStyledItemDelegate(tree), tree_(tree), form_(form)
    {
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // Editors that are not line edits are ignored, which leaves the label as it was.
        const auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            return;
        const QString text = line->text();
        // A persistent index survives rows being moved before the queued call runs. If the node
        // has gone, the index is invalid and the edit is dropped.
        const QPersistentModelIndex edited(index);
        QMetaObject::invokeMethod(
            form_,
            [tree = tree_, form = form_, edited, text] {
                if (QTreeWidgetItem* node = edited.isValid() ? tree->itemFromIndex(edited) : nullptr)
                    form->TreeView1Edited(node, text);
            },
            Qt::QueuedConnection);
    }

private:
    QTreeWidget* tree_;
    SwatchFolderDialog* form_;
};

QIcon FolderIcon()
{
    QIcon icon;
    icon.addPixmap(ImageListPixmap(images::kFolderClosed), QIcon::Normal);
    icon.addPixmap(ImageListPixmap(images::kFolderOpen), QIcon::Selected);
    return icon;
}

// The paths are compared after weakly_canonical resolves dot segments and existing links, so
// colors/a/../b matches colors/b.
bool SameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error) && !error;
}

void ShowError(const QString& text)
{
    AppMessageBox(text, QString(), MB_OK | MB_ICONERROR);
}

}  // namespace

SwatchFolderDialog::SwatchFolderDialog(fs::path appPath, fs::path colorsPath, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SwatchFolderDialog>()), appPath_(std::move(appPath)),
      colorsPath_(std::move(colorsPath))
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(209, 269);
    ui_->SpeedButton6->setIcon(ImageListIcon(images::kAdd));
    ui_->SpeedButton7->setIcon(ImageListIcon(images::kDeleteSet));
    ui_->SpeedButton1->setIcon(ImageListIcon(images::kRename));

    QTreeWidget* tree = ui_->TreeView1;
    QFont font(platform::InterfaceFamily());
    font.setPixelSize(12);
    tree->setFont(font);
    tree->sortByColumn(0, Qt::AscendingOrder);
    // The tree owns the delegate as its QObject parent.
    tree->setItemDelegate(new LabelEditDelegate(tree, this));
    // The selection stays visible while the buttons have the focus.
    QPalette palette = tree->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    tree->setPalette(palette);

    connect(tree, &QTreeWidget::currentItemChanged, this, &SwatchFolderDialog::TreeView1Change);
    connect(ui_->SpeedButton6, &QToolButton::clicked, this, &SwatchFolderDialog::SpeedButton6Click);
    connect(ui_->SpeedButton7, &QToolButton::clicked, this, &SwatchFolderDialog::SpeedButton7Click);
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &SwatchFolderDialog::SpeedButton1Click);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, [this] {
        Changed = true;
        accept();
    });
    connect(ui_->SpeedButton3, &QToolButton::clicked, this, &QDialog::reject);

    if (parent)
        move(parent->geometry().center() - rect().center());
    FormShow();
}

SwatchFolderDialog::~SwatchFolderDialog() = default;

QTreeWidgetItem* SwatchFolderDialog::Root() const
{
    return ui_->TreeView1->topLevelItem(0);
}

fs::path SwatchFolderDialog::NodePath(const QTreeWidgetItem* node) const
{
    std::vector<std::string> labels;
    // Labels are gathered from the node up to, but not including, the root, then appended in
    // reverse. A node b under a under the root gives appPath_/colors/a/b; the root itself gives
    // appPath_/colors.
    for (; node && node->parent(); node = node->parent())
        labels.push_back(node->text(0).toStdString());
    fs::path folder = appPath_ / "colors";
    for (auto label = labels.rbegin(); label != labels.rend(); ++label)
        folder /= *label;
    return folder;
}

void SwatchFolderDialog::FormShow()
{
    QTreeWidget* tree = ui_->TreeView1;
    tree->clear();
    QTreeWidgetItem* root = AddFolderNode(nullptr, QStringLiteral("colors"));
    FillTree(appPath_ / "colors", root);
    tree->expandAll();
    // The current folder is selected; a folder the tree does not show selects the root.
    QTreeWidgetItem* current = root;
    // The iterator walks in tree order, so the first matching node wins.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (SameFolder(NodePath(*it), colorsPath_)) {
            current = *it;
            break;
        }
    }
    tree->setCurrentItem(current);
    // Called directly so SelectedPath is set even if setCurrentItem emitted no change signal.
    // Changed is reset last because merely showing the tree is not a change.
    TreeView1Change();
    Changed = false;
}

void SwatchFolderDialog::FillTree(const fs::path& folder, QTreeWidgetItem* node)
{
    // Recurses depth first; each child node is created before its own subfolders are read.
    for (const std::string& name : ListSubfolders(folder))
        FillTree(folder / name, AddFolderNode(node, QString::fromStdString(name)));
}

QTreeWidgetItem* SwatchFolderDialog::AddFolderNode(QTreeWidgetItem* parent, const QString& label)
{
    // A node without a parent becomes a top-level item, and only the root is made that way.
    auto* node = parent ? new FolderItem(parent) : new FolderItem(ui_->TreeView1);
    node->setText(0, label);
    node->setIcon(0, FolderIcon());
    // Every label but the root's can be edited.
    if (parent)
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    return node;
}

void SwatchFolderDialog::TreeView1Change()
{
    QTreeWidgetItem* node = ui_->TreeView1->currentItem();
    if (!node)
        return;
    // Selection is forced to follow the current item so the highlight matches SelectedPath.
    node->setSelected(true);
    SelectedPath = NodePath(node);
}

void SwatchFolderDialog::SpeedButton6Click()
{
    QTreeWidget* tree = ui_->TreeView1;
    QTreeWidgetItem* parent = tree->currentItem();
    if (!parent)
        return;
    const fs::path parentPath = NodePath(parent);
    const std::string name = ProposeNewFolderName(parentPath);
    // The folder is made first, so a refused folder leaves no label behind.
    std::error_code error;
    fs::create_directories(parentPath / name, error);
    if (error) {
        ShowError(tr("無法建立目錄：\n%1").arg(QString::fromStdString(error.message())));
        return;
    }
    // The new node becomes current and its label opens for editing, so the user can name it at
    // once. The finished edit arrives in TreeView1Edited.
    QTreeWidgetItem* node = AddFolderNode(parent, QString::fromStdString(name));
    parent->setExpanded(true);
    tree->setCurrentItem(node);
    TreeView1Change();
    tree->editItem(node);
}

void SwatchFolderDialog::SpeedButton7Click()
{
    QTreeWidget* tree = ui_->TreeView1;
    QTreeWidgetItem* node = tree->currentItem();
    // The root has no parent and is never deleted.
    if (!node || !node->parent())
        return;
    if (AppMessageBox(tr("刪除目錄將一併刪除子目錄及色票且無法還原\n確定刪除目錄嗎？"), QString(),
                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    const fs::path folder = NodePath(node);
    const fs::path colorsRoot = appPath_ / "colors";
    std::error_code error;
    // A folder that no longer exists on disk goes straight to removing its node. An existing one
    // must pass IsRemovableSwatchFolder.
    if (fs::exists(fs::symlink_status(folder, error)) && !IsRemovableSwatchFolder(colorsRoot, folder)) {
        ShowError(tr("無法刪除目錄：\n%1").arg(QString::fromStdString(folder.string())));
        return;
    }
    // The node is removed before the folder. If deleting it left no current item, the current item
    // falls back to the root.
    delete node;
    if (!tree->currentItem())
        tree->setCurrentItem(Root());
    TreeView1Change();
    DeleteSwatchFolder(colorsRoot, folder);
    Changed = true;
}

void SwatchFolderDialog::SpeedButton1Click()
{
    QTreeWidgetItem* node = ui_->TreeView1->currentItem();
    if (!node || !node->parent())
        return;
    ui_->TreeView1->editItem(node);
}

void SwatchFolderDialog::TreeView1Edited(QTreeWidgetItem* node, const QString& text)
{
    if (!node || !node->parent())
        return;
    const QString oldText = node->text(0);
    const fs::path parentPath = NodePath(node->parent());
    const std::string newName = text.toStdString();
    // Empty and unchanged names return without a message. The label stays as it was because the
    // delegate never writes it.
    switch (CheckFolderRename(parentPath, oldText.toStdString(), newName)) {
    case FolderNameCheck::Empty:
    case FolderNameCheck::Unchanged:
        return;
    case FolderNameCheck::ForbiddenCharacter:
        ShowError(tr("目錄名稱中不可包含 \\/:*?\"<>|"));
        return;
    case FolderNameCheck::NotCp950:
        ShowError(UnmappableMessage(Utf8ToCp950(newName)));
        return;
    case FolderNameCheck::TooLong:
        ShowError(tr("目錄名稱太長"));
        return;
    case FolderNameCheck::Exists:
        ShowError(tr("目錄已存在"));
        return;
    case FolderNameCheck::Ok:
        break;
    }
    std::error_code error;
    // Both the old and new paths come from toStdString, the same UTF-8 form NodePath uses.
    fs::rename(parentPath / oldText.toStdString(), parentPath / newName, error);
    if (error) {
        ShowError(tr("無法重新命名目錄：\n%1").arg(QString::fromStdString(error.message())));
        return;
    }
    SetLabel(node, text);
    // The sort may have moved the node, so it is made current again and SelectedPath is refreshed.
    ui_->TreeView1->setCurrentItem(node);
    TreeView1Change();
    Changed = true;
}

void SwatchFolderDialog::SetLabel(QTreeWidgetItem* node, const QString& text)
{
    node->setText(0, text);
    // Re-sorting keeps the renamed sibling in folder-list order.
    if (QTreeWidgetItem* parent = node->parent())
        parent->sortChildren(0, Qt::AscendingOrder);
}

}  // namespace pigmora
