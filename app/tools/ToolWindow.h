#pragma once
// What the colour tools that borrow the main window share: they take its input while
// open, choose their colours through its selection mode, recompute their results
// whenever they are shown, and hand their results to its open swatch set.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/color/ColorConversions.h"

class QMenu;
class QToolButton;

namespace pigmora {

class ColorPanel;
class SwatchListWidget;
class ToolHost;

class ToolWindow : public QWidget {
    Q_OBJECT

public:
    ToolHost& Host() const { return host_; }

    // The list on which the result menu was last opened, or none.
    SwatchListWidget* PopupList() const { return popupList_; }
    // The result lists' menu, or none for a tool without one.
    QMenu* ResultMenu() const { return resultMenu_; }

protected:
    // A fixed-size top-level window that stays on top; dialogBorder: a dialog's frame
    // instead of a single border with only the system menu.
    ToolWindow(ToolHost& host, bool dialogBorder);

    // Recomputes every result from the panels.
    virtual void Recompute() = 0;

    // Called after setupUi: fixes the size and places the window centred on the main
    // window (onOwner) or on the screen.
    void PlaceWindow(bool onOwner);
    // The panel shows a hand and chooses its colour through the selection mode; a
    // colour dropped on it is taken at once, and its colour can be dragged out.
    void MakeColorPanel(ColorPanel* panel);
    // A result list: no information text, never written to a file.
    static void PrepareResultList(SwatchListWidget* list, const QString& hint);
    // The lists show no menu of their own; showMenu, when given, shows the tool's.
    void ReplaceListMenu(SwatchListWidget* list, std::function<void(QPoint globalPosition)> showMenu);
    static void SetButtonGlyphs(QToolButton* save, QToolButton* close);

    // The result lists' menu (PopupMenu1): first "選取項目做為…" items that give the
    // selected colour to a panel, then "選取項目存入色票", "存入此清單到色票" and "取消選取".
    struct PanelItem {
        const char* name;
        QString caption;
        ColorPanel* panel;
    };
    void BuildResultMenu(const std::vector<SwatchListWidget*>& lists,
                         const std::vector<PanelItem>& panelItems);

    // Stores the items in the open set and closes the window; stays open when the
    // user cancels the new-set question.
    void SaveAndClose(const std::vector<std::string>& items);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowResultMenu(SwatchListWidget* list, QPoint globalPosition);
    // The popup list's selected colour, if any.
    std::optional<ColorInt> SelectedColor() const;

    ToolHost& host_;
    QMenu* resultMenu_ = nullptr;
    SwatchListWidget* popupList_ = nullptr;
};

}  // namespace pigmora
