#pragma once
// Waits until a window that has just been hidden is no longer on the screen, so that
// a picture of the screen taken then cannot show it. On X11 the server is asked
// (after all requests before) whether the window or its frame is still mapped, and a
// compositor is given one frame more to redraw; elsewhere, and at most, the wait is
// kMaxMilliseconds.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace pigmora::platform {

class WindowGoneWait : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxMilliseconds = 200;

    explicit WindowGoneWait(QObject* parent = nullptr);

    // Starts (or starts again) the wait for a window that was hidden just before.
    void Start(QWidget* window);
    bool IsWaiting() const { return poll_.isActive(); }

signals:
    void Gone();

private:
    void Poll();
    void Finish();

    QPointer<QWidget> window_;
    QTimer poll_;
    QElapsedTimer clock_;
    qint64 goneAt_ = -1;          // when the server said the window is gone, or -1
    qint64 compositorFrame_ = 0;  // one frame in milliseconds when a compositor draws, else 0
};

}  // namespace pigmora::platform
