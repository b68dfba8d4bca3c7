#include "app/platform/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QWidget>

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
    // Changing the flags re-creates the native window and hides it; put it back
    // where it was, at the same size.
    const bool wasVisible = window->isVisible();
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (wasVisible) {
        window->move(position);
        window->show();
    }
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
