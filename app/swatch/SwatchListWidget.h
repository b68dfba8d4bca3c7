#pragma once
// The swatch list frame placed on the main window and on the tool windows: shows a
// list of swatch items in four list styles or as colour blocks, and edits it by
// menu, keys and Ctrl-drag, writing its file after every edit when it has one.

#include <QFrame>
#include <functional>

#include "core/swatch/SwatchList.h"
#include "core/text/SafeFile.h"

class QAction;
class QMenu;
class QScrollArea;

namespace pigmora {

class BlockPicture;
class SwatchListBox;

class SwatchListWidget : public QFrame {
    Q_OBJECT

public:
    explicit SwatchListWidget(QWidget* parent = nullptr);

    // Whether a swatch set is open in the main window; the frame's menu commands
    // (other than "取消選取" and "複製成圖片") do nothing while none is.
    static std::function<bool()> IsSetOpen;

    SwatchList& Items() { return items_; }
    const SwatchList& Items() const { return items_; }
    SwatchListBox* ListBox() const { return listBox_; }
    BlockPicture* Image1() const { return image_; }
    QFrame* Shape1() const { return marker_; }
    QScrollArea* ScrollBox1() const { return scrollBox_; }
    QMenu* PopupMenu1() const { return listMenu_; }
    QMenu* PopupMenu2() const { return blockMenu_; }

    // The operations hosts use.
    void InsertItem(const std::string& text, int index) { items_.InsertItem(text, index); }
    void AddColorItem(ColorInt color);
    void AddSeparatorItem();
    // An empty text asks for the caption and inserts it after the selection; any
    // other text is appended at the end.
    void AddTextItem(const QString& text);
    void DeleteSelected(int index, bool confirm);
    void ClearItems(bool confirm);
    // Replaces the items by the file's; on failure keeps them and says why.
    bool LoadItems(const std::filesystem::path& path, std::string* error = nullptr, ReadProblem* problem = nullptr);
    bool SaveItems(const std::filesystem::path& path) { return items_.SaveTo(path); }
    void SetStyle(int style);
    int GetStyle() const { return style_; }

    // Block view.
    void PaintBlocks();
    int BlockItemIndex(int n) const { return items_.BlockItemIndex(n); }
    void PlaceBlockMarker(int n);
    void Image1MouseDown(Qt::MouseButton button, QPoint position);
    int BlockCount = 0;
    int BlockIndex = -1;
    ColorInt BlockColor = -1;
    // The main window selects blocks on the press; other hosts on the release.
    bool SelectBlockOnPress = false;

    // Colours dragged in (from another list, another program, or a colour code as
    // text) are added where they are dropped, while a set is open in the main
    // window: before the item or block under the pointer, or at the end.
    void AcceptColorDrops();
    // Adds the colour before the item at index (-1: at the end) and saves.
    void DropColor(ColorInt color, int index);

    // Gives the list's menu the image list's pictures and Shift+Ins / Ctrl+Ins on
    // "加入分隔線" / "加入文字": working while the list has the focus, or only shown
    // where the host window's menu owns the same keys.
    void DecorateMenu(bool keysWork);

    // Menu commands.
    void N1Click();   // delete selected, confirming
    void N2Click();   // clear all, confirming
    void N4Click();   // move up
    void N5Click();   // move down
    void N7Click();   // add separator
    void N8Click();   // add text, asking for it
    void N9Click();   // select none
    void N11Click();  // copy the blocks as a picture

signals:
    // The selection changed by a click or by the keys.
    void ListBoxClick();
    // The items changed (edited, undone or read), after the view was updated.
    void ItemsEdited();
    // A press on the block picture and a release on the block marker.
    void BlockPressed(Qt::MouseButton button, QPoint position);
    void MarkerReleased(Qt::MouseButton button, QPoint globalPosition);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption,
                         void (SwatchListWidget::*command)());
    void ShowListMenu(const QPoint& globalPosition);
    void ItemsChanged();
    static bool SetOpen();
    // A colour dropped on the block view at a point of the picture.
    void DropColorOnBlocks(ColorInt color, QPoint picturePoint);
    void BlockMouseMoved(Qt::MouseButtons buttons, QPoint position);

    SwatchList items_;
    int style_ = 1;
    SwatchListBox* listBox_;
    QScrollArea* scrollBox_;
    QWidget* blockCanvas_;
    BlockPicture* image_;
    QFrame* marker_;
    QMenu* listMenu_;
    QMenu* blockMenu_;
    int blockPressed_ = 0;  // the block a left press went down on, 0 for none
    QPoint blockPressedAt_;
};

}  // namespace pigmora
