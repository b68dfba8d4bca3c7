/*
 * Records in public counters what a window asks of its host. The set is kept in memory, and the
 * set and config paths point inside a temporary folder. EnsureSetOpen models the new-set dialog
 * for StoreInOpenSet and AddColorToOpenSet. EnterSelectMode keeps a tool and a panel that Confirm
 * or Cancel later clears through Return.
 */
#include "support/FakeToolHost.h"

#include "core/swatch/SwatchItem.h"

namespace pigmora::testing {

FakeToolHost::FakeToolHost()
{
    window_.setObjectName(QStringLiteral("FakeMainWindow"));
}

// A colour kept out of the history is only counted, so tests can tell the two kinds of call apart.
void FakeToolHost::SetCurrentColor(ColorInt color, bool recordInHistory)
{
    current = color;
    if (recordInHistory)
        history.AddColor(color);
    else
        ++unrecordedColors;
}

// Counts a dialog only when no set is open. newSetAccepted then decides whether a set counts as
// open, and a refusal leaves the items untouched.
bool FakeToolHost::EnsureSetOpen()
{
    if (setOpen)
        return true;
    ++newSetDialogs;
    setOpen = newSetAccepted;
    return setOpen;
}

// The pause flag is not used here. Each successful call counts as one write in stores.
bool FakeToolHost::StoreInOpenSet(const std::vector<std::string>& items, bool)
{
    if (!EnsureSetOpen())
        return false;
    openSet.insert(openSet.end(), items.begin(), items.end());
    ++stores;
    return true;
}

bool FakeToolHost::AddColorToOpenSet(ColorInt color)
{
    if (!EnsureSetOpen())
        return false;
    openSet.push_back(ColorItemText(color));
    return true;
}

// Unlike EnsureSetOpen, this always counts a dialog. On acceptance it empties the set and names it
// new, so OpenSetPath becomes new.color.
bool FakeToolHost::NewSet()
{
    ++newSetDialogs;
    if (!newSetAccepted)
        return false;
    setOpen = true;
    openSet.clear();
    setName = "new";
    return true;
}

std::filesystem::path FakeToolHost::OpenSetPath() const
{
    return std::filesystem::path(folder_.path().toStdString()) / (setName + ".color");
}

void FakeToolHost::HoldOpenSet(bool on)
{
    held = on;
}

// Items are appended either way; unheldAppends counts only those that came outside
// HoldOpenSet(true).
void FakeToolHost::AppendToOpenSet(const std::vector<std::string>& items)
{
    if (!held)
        ++unheldAppends;
    openSet.insert(openSet.end(), items.begin(), items.end());
}

void FakeToolHost::EnterSelectMode(QWidget* tool, ColorPanel* target)
{
    selectTool = tool;
    selectTarget = target;
}

void FakeToolHost::Confirm(ColorInt color)
{
    current = color;
    if (selectTarget)
        selectTarget->SetColor(color);
    Return();
}

void FakeToolHost::Cancel()
{
    Return();
}

// Both pointers are cleared before the tool is shown, so InSelectMode is already false by then. A
// tool deleted meanwhile reads as null through QPointer and is skipped.
void FakeToolHost::Return()
{
    QWidget* tool = selectTool;
    selectTool = nullptr;
    selectTarget = nullptr;
    if (tool)
        tool->show();
}

std::filesystem::path FakeToolHost::ConfigPath() const
{
    return std::filesystem::path(folder_.path().toStdString()) / "config.ini";
}

}  // namespace pigmora::testing
