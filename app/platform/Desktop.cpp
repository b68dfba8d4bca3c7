#include "app/platform/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QProcess>
#include <QStandardPaths>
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

void OpenUrl(const QUrl& url, std::function<void()> failed)
{
    const auto fail = [failed] {
        if (failed)
            failed();
    };
    if (const OpenUrlHandler& handler = InstalledOpenUrlHandler()) {
        if (!handler(url))
            fail();
        return;
    }
    // Qt starts xdg-open detached and never learns that nothing could open the
    // address; its exit status says so. (It may stay while a browser it started
    // in the foreground runs; the browser outlives it.)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            fail();
        return;
    }
    auto* process = new QProcess(qApp);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, fail](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            fail();
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, fail](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        fail();
        process->deleteLater();
    });
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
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
