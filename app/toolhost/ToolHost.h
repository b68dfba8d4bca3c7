#pragma once
// What a window opened from the main window may ask of it: the current colour, the
// open swatch set, the colour selection mode and the remembered window positions.
// The main window implements it, the only host interface it offers; each tool, each
// capture window and the palette wizard is handed it when made and includes this
// header, never the main window's own, so that its tests can hand it a small fake.

#include <QPoint>
#include <QSize>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/color/ColorConversions.h"

class QWidget;

namespace pigmora {

class ColorPanel;
class ColorHistory;

class ToolHost {
public:
    virtual ~ToolHost() = default;

    // --- the window itself ---
    // The main window: dialogs stand over it, tools open centred on it.
    virtual QWidget* HostWindow() = 0;
    // Shows and activates the main window, back on top when the user keeps it there.
    virtual void ShowHostWindow() = 0;

    // --- the current colour ---
    virtual ColorInt CurrentColor() const = 0;
    // Sets the current colour; with recordInHistory false the change is not recorded
    // (going back to a colour of the history must not record it again).
    virtual void SetCurrentColor(ColorInt color, bool recordInHistory) = 0;
    // The temporary colours: 1 the left one, 2 the right one.
    virtual ColorInt TemporaryColor(int which) const = 0;
    // The colour history; its followers are called after every recorded colour.
    virtual ColorHistory& CurrentColorHistory() = 0;
    // Registers a window that follows the current colour; the key is for StopFollowing.
    int FollowCurrentColor(std::function<void()> follower);
    void StopFollowing(int key);

    // --- the open swatch set ---
    virtual bool IsSetOpen() const = 0;
    // The open set's items (code page 950 bytes); empty when no set is open.
    virtual const std::vector<std::string>& OpenSetItems() const = 0;
    // Appends many items with one write of the set file, asking for a new set first
    // when none is open. False when the user cancelled that. pauseBlocks: the block
    // view is repainted once at the end instead of as items arrive.
    virtual bool StoreInOpenSet(const std::vector<std::string>& items, bool pauseBlocks = true) = 0;
    // Adds one colour as the main list adds any colour: after its selected item or at
    // the end, saving the set at once. Asks for a new set first when none is open;
    // false when the user cancelled that.
    virtual bool AddColorToOpenSet(ColorInt color) = 0;

    // --- the open swatch set, step by step (the palette wizard) ---
    // Asks for a new set's name, creates its empty file and opens it; false when the
    // user cancelled or the file could not be made.
    virtual bool NewSet() = 0;
    // The open set's file and name (code page 950 bytes).
    virtual std::filesystem::path OpenSetPath() const = 0;
    virtual std::string OpenSetName() const = 0;
    // Holds the open set (true): edits write no file and the block view is not
    // repainted until it is released (false), which repaints the blocks once.
    virtual void HoldOpenSet(bool held) = 0;
    // Appends item texts exactly as given to the end of the open set's list; while
    // the set is held nothing is written.
    virtual void AppendToOpenSet(const std::vector<std::string>& items) = 0;
    // Writes the open set's list to its file.
    virtual void SaveOpenSet() = 0;

    // --- the colour selection mode ---
    // A tool lends the main window as a colour chooser for one of its panels: the
    // main window comes up with its confirm bar; confirming gives the panel the
    // current colour, then the tool is shown again. The tool hides itself after this.
    virtual void EnterSelectMode(QWidget* tool, ColorPanel* target) = 0;
    // A tool that took the main window's input has closed: the main window is usable again.
    virtual void ToolClosed() = 0;

    // --- dragging the current colour ---
    // While on, the current colour panel can be pulled onto a tool's drop targets.
    virtual void SetCurrentColorDraggable(bool draggable) { (void)draggable; }

    // --- config.ini ---
    virtual std::filesystem::path ConfigPath() const = 0;
    // A window's remembered position (section "note", its own pair of keys), centred
    // on the screen when none is stored.
    QPoint LoadWindowPosition(const char* xKey, const char* yKey, QSize windowSize) const;
    void SaveWindowPosition(const char* xKey, const char* yKey, QPoint position) const;
};

}  // namespace pigmora
