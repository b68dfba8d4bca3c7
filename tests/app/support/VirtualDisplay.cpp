/*
 * Keeps a private Xvfb server, and optionally openbox, as child processes, and sends raw XCB
 * requests through the X11 connection of this process's Qt. Start launches Xvfb, reads the display
 * number it prints, then starts openbox and polls until the manager has claimed the root window.
 * RunChild reruns the test binary with --child on that display and hands back its output on
 * failure; the destructor stops the manager before the server. PaintRootWindow and WarpPointer go
 * through qGuiApp's connection, so Qt in this process must run on xcb.
 */
#include "support/VirtualDisplay.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <cstdlib>

namespace pigmora::testing {

namespace {

void Stop(QProcess& process)
{
    // Asks the process to end first, waits up to 3 s, then kills it; the last wait reaps the
    // killed process.
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) process.kill();
    process.waitForFinished(1000);
}

bool WindowManagerRunning(const QString& display)
{
    // xprop says nothing about a missing property but exits 0 all the same.
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    // Only the output counts: a running manager sets this property on the root, and only then does
    // xprop print a window id.
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
}

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

const xcb_screen_t* Screen()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
}

}  // namespace

VirtualDisplay::~VirtualDisplay()
{
    Stop(windowManager_);
    Stop(server_);
}

QString VirtualDisplay::Start(const QString& size, bool windowManager)
{
    // Xvfb picks a free display and says its number.
    server_.setProgram(QStringLiteral("Xvfb"));
    // -displayfd 1 makes Xvfb write the display number it chose to descriptor 1, read here as
    // standard output; size gains the depth, so "1280x1024" becomes "1280x1024x24".
    server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), size + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
    server_.start();
    if (!server_.waitForStarted(5000)) return QStringLiteral("Xvfb did not start");
    QByteArray number;
    // At most 100 waits of 100 ms, about 10 s, until a whole line has come in, since the number
    // may arrive in pieces.
    for (int tries = 0; tries < 100 && !number.contains('\n'); ++tries) {
        server_.waitForReadyRead(100);
        number += server_.readAllStandardOutput();
    }
    if (number.trimmed().isEmpty()) return QStringLiteral("Xvfb gave no display number");
    name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    if (!windowManager) return {};

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    windowManager_.setProcessEnvironment(environment);
    windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!windowManager_.waitForStarted(5000)) return QStringLiteral("openbox did not start");
    // openbox is up before it manages the screen, so poll every 50 ms for up to 20 s, giving up
    // early if it has exited.
    const QDeadlineTimer deadline(20000);
    while (!WindowManagerRunning(name_)) {
        if (deadline.hasExpired() || windowManager_.state() == QProcess::NotRunning)
            return QStringLiteral("openbox did not manage the display");
        QThread::msleep(50);
    }
    return {};
}

QString VirtualDisplay::RunChild(const QProcessEnvironment& extra) const
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Inserted last, so entries in extra override DISPLAY and the platform set above.
    environment.insert(extra);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    if (!child.waitForFinished(60000)) {
        Stop(child);
        return QStringLiteral("the child did not end: ") + QString::fromLocal8Bit(child.readAll());
    }
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) return {};
    const QString output = QString::fromLocal8Bit(child.readAll());
    return output.isEmpty() ? QStringLiteral("the child failed") : output;
}

void PaintRootWindow(std::uint32_t left, std::uint32_t right, int split)
{
    xcb_connection_t* c = Connection();
    const xcb_screen_t* screen = Screen();
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, screen->width_in_pixels, screen->height_in_pixels);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, XCB_GC_FOREGROUND, &left);
    // E.g. split 100 on a 640-wide screen fills columns 0 to 99 with left and 100 to 639 with
    // right.
    const xcb_rectangle_t leftPart{0, 0, static_cast<uint16_t>(split), screen->height_in_pixels};
    xcb_poly_fill_rectangle(c, pixmap, gc, 1, &leftPart);
    xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &right);
    const xcb_rectangle_t rightPart{static_cast<int16_t>(split), 0,
                                    static_cast<uint16_t>(screen->width_in_pixels - split), screen->height_in_pixels};
    xcb_poly_fill_rectangle(c, pixmap, gc, 1, &rightPart);
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    xcb_free_gc(c, gc);
    // The root keeps its own reference to its background pixmap, so this client's id can be freed
    // at once.
    xcb_free_pixmap(c, pixmap);
    // xcb allocates replies with malloc; waiting for one also flushes every request queued above.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // the server has done it all
}

void WarpPointer(int x, int y)
{
    xcb_warp_pointer(Connection(), XCB_NONE, Screen()->root, 0, 0, 0, 0, static_cast<int16_t>(x),
                     static_cast<int16_t>(y));
    // The warp stays queued until flushed; flushing sends it without waiting for the server.
    xcb_flush(Connection());
}

}  // namespace pigmora::testing
