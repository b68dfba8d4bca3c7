#include "app/platform/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace pigmora::platform {

namespace {

OpenUrlHandler& InstalledOpenUrlHandler()
{
    static OpenUrlHandler handler;
    return handler;
}

// Swallows tool tip events while tips are off.
class ToolTipBlocker : public QObject {
public:
    bool enabled = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!enabled && event->type() == QEvent::ToolTip)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

ToolTipBlocker* Blocker()
{
    static ToolTipBlocker* blocker = [] {
        auto* b = new ToolTipBlocker;
        b->setParent(qApp);
        qApp->installEventFilter(b);
        return b;
    }();
    return blocker;
}

}  // namespace

void OpenUrl(const QUrl& url)
{
    if (const OpenUrlHandler& handler = InstalledOpenUrlHandler()) {
        handler(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

OpenUrlHandler SetOpenUrlHandler(OpenUrlHandler handler)
{
    return std::exchange(InstalledOpenUrlHandler(), std::move(handler));
}

void SetTopmost(QWidget* window, bool topmost)
{
    if (IsTopmost(window) == topmost)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (QWindow* native = window->windowHandle()) {
        // The live native window takes the hint as it is: no new window, no flicker,
        // no second show.
        window->overrideWindowFlags(flags);
        native->setFlags(flags);
        return;
    }
    window->setWindowFlags(flags);  // not created yet: taken when it is
}

void BringToFront(QWidget* window)
{
    // A window hidden for a screen pick comes back by itself when the pick ends.
    if (!window->isVisible())
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

bool IsTopmost(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void SetToolTipsEnabled(bool enabled)
{
    Blocker()->enabled = enabled;
}

bool ToolTipsEnabled()
{
    return Blocker()->enabled;
}

}  // namespace pigmora::platform
