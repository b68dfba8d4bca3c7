#pragma once
// Desktop services the program asks for: opening addresses and files with the
// system's default handler, keeping a window on top, and turning tool tips off.

#include <QUrl>
#include <functional>

class QWidget;

namespace pigmora::platform {

// Opens the address with the default handler. Tests install a handler that records
// the address instead; it returns the handler installed before.
void OpenUrl(const QUrl& url);
using OpenUrlHandler = std::function<void(const QUrl&)>;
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
