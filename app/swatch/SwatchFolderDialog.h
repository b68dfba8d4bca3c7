#pragma once
// The swatch folder dialog: the folder tree below colors/, where folders are added,
// renamed by editing their labels and deleted, and the folder whose sets the main
// window lists is chosen. The opener reads SelectedPath and Changed afterwards.

#include <QDialog>
#include <filesystem>
#include <memory>

class QTreeWidgetItem;

namespace Ui {
class SwatchFolderDialog;
}

namespace pigmora {

class SwatchFolderDialog : public QDialog {
    Q_OBJECT

public:
    // appPath holds colors/; colorsPath is the current swatch folder, selected when
    // the tree is shown.
    SwatchFolderDialog(std::filesystem::path appPath, std::filesystem::path colorsPath,
                       QWidget* parent = nullptr);
    ~SwatchFolderDialog() override;

    std::filesystem::path SelectedPath;  // the folder of the selected node
    bool Changed = false;                // the main window switches to SelectedPath

    // The folder a node stands for: colors/ followed by the labels below the root.
    std::filesystem::path NodePath(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* Root() const;

    void SpeedButton6Click();  // add a folder under the selected one
    void SpeedButton7Click();  // delete the selected folder
    void SpeedButton1Click();  // rename: starts editing the selected label
    // A label edit that ended with a text (Esc ends without one and changes nothing).
    void TreeView1Edited(QTreeWidgetItem* node, const QString& text);

private:
    void FormShow();
    void FillTree(const std::filesystem::path& folder, QTreeWidgetItem* node);
    QTreeWidgetItem* AddFolderNode(QTreeWidgetItem* parent, const QString& label);
    void TreeView1Change();
    void SetLabel(QTreeWidgetItem* node, const QString& text);

    std::unique_ptr<Ui::SwatchFolderDialog> ui_;
    std::filesystem::path appPath_;
    std::filesystem::path colorsPath_;
};

}  // namespace pigmora
