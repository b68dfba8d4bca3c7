#include "app/platform/WindowGoneWait.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "app/platform/X11Display.h"

namespace pigmora::platform {

namespace {

// A round trip takes well under a millisecond; a short poll keeps the wait close to
// the moment the window manager has taken the frame down.
constexpr int kPollMilliseconds = 2;

}  // namespace

WindowGoneWait::WindowGoneWait(QObject* parent) : QObject(parent)
{
    connect(&poll_, &QTimer::timeout, this, &WindowGoneWait::Poll);
}

void WindowGoneWait::Start(QWidget* window)
{
    window_ = window;
    goneAt_ = -1;
    compositorFrame_ = 0;
    if (x11::CompositorRunning()) {
        const QScreen* screen = window != nullptr && window->screen() != nullptr ? window->screen()
                                                                                 : QGuiApplication::primaryScreen();
        const qreal rate = screen != nullptr && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
        compositorFrame_ = static_cast<qint64>(std::ceil(1000 / rate));
    }
    clock_.start();
    poll_.start(kPollMilliseconds);
    Poll();
}

void WindowGoneWait::Poll()
{
    const qint64 elapsed = clock_.elapsed();
    if (elapsed >= kMaxMilliseconds) return Finish();
    if (goneAt_ < 0) {
        // Without a native window there is nothing on the screen to wait for; off X11
        // nobody can say, and the whole wait is taken.
        const std::optional<bool> onScreen =
            window_ && window_->internalWinId() != 0 ? x11::IsWindowOnScreen(window_->internalWinId())
                                                     : std::optional<bool>(false);
        if (!onScreen.has_value()) {
            poll_.start(static_cast<int>(kMaxMilliseconds - elapsed));
            return;
        }
        if (*onScreen) return;
        goneAt_ = elapsed;
    }
    if (elapsed - goneAt_ >= compositorFrame_) Finish();
}

void WindowGoneWait::Finish()
{
    poll_.stop();
    emit Gone();
}

}  // namespace pigmora::platform
