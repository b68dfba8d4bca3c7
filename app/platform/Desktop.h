#pragma once
// Desktop services the program asks for: opening addresses and files with the
// system's default handler, keeping a window on top, and turning tool tips off.

#include <QUrl>
#include <functional>

class QWidget;

namespace pigmora::platform {

// Opens the address with the default handler. When nothing could open it (no
// browser registered, say), `failed` runs, possibly later from the event loop.
// Tests install a handler that records the address instead and says whether it
// was opened; it returns the handler installed before.
void OpenUrl(const QUrl& url, std::function<void()> failed = {});
using OpenUrlHandler = std::function<bool(const QUrl&)>;
OpenUrlHandler SetOpenUrlHandler(OpenUrlHandler handler);

// Keeps the window above other windows (or not) without moving or resizing it.
void SetTopmost(QWidget* window, bool topmost);
bool IsTopmost(const QWidget* window);
// Restores, raises and activates a shown window (asked for by a second start).
void BringToFront(QWidget* window);

// Tool tips for the whole application.
void SetToolTipsEnabled(bool enabled);
bool ToolTipsEnabled();

}  // namespace pigmora::platform
