/*
 * Reads the X11 display behind Qt's xcb connection: the pointer position, a relative pointer move,
 * a copy of the root window's pixels, whether a window or its frame is still mapped, and whether a
 * compositor owns its selection. Every public call first fetches the connection and returns its
 * "off X11" answer when there is none. A screen read first checks that the root's pixels already
 * have QImage's RGB32 layout. It then tries a shared memory segment, kept in a static between
 * reads, and otherwise falls back to a plain GetImage. Every reply goes through Owned, so it is
 * freed on each return path.
 */
#include "app/platform/X11Display.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace pigmora::platform::x11 {

namespace {

// Null without a QGuiApplication or when Qt's platform is not X11; this null is the "off X11"
// signal each public call checks.
xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Only the setup's first screen is used, for the root window and its size.
const xcb_screen_t* RootScreen(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// xcb hands replies to the caller to be released with free(); this pointer does that when it goes
// out of scope.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

// The pixels of a 24- or 32-bit root window are little-endian BGRX words, which is
// QImage's RGB32 layout; other depths are left to Qt's own grab.
bool HasRgb32Pixels(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    if (screen->root_depth != 24 && screen->root_depth != 32)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    // The first pixmap format listed for the root depth decides: depth 24 stored in 32 bits per
    // pixel passes, a packed 24-bit format does not.
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format)) {
        if (format.data->depth == screen->root_depth)
            return format.data->bits_per_pixel == 32;
    }
    return false;
}

QImage CopyPixels(const uint8_t* pixels, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // Rows are read as tightly packed width * 4 bytes: a 1920-wide screen gives 7680 bytes per
    // row, copied into each of QImage's own scanlines.
    const auto lineBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels + lineBytes * y, lineBytes);
    return image;
}

QImage ReadPlain(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    // The plane mask ~0u asks for every bit plane of the whole root window in one request.
    const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                      screen->width_in_pixels, screen->height_in_pixels, ~0u);
    const auto reply = Owned(xcb_get_image_reply(connection, cookie, nullptr));
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    // A reply shorter than the full picture would be read past its end, so 1920 x 1080 needs at
    // least 8,294,400 bytes here.
    if (!reply || xcb_get_image_data_length(reply.get()) < width * height * 4)
        return {};
    return CopyPixels(xcb_get_image_data(reply.get()), width, height);
}

// One shared memory segment, attached to the server once and kept for the next
// reads of a screen of the same size.
class SharedSegment {
public:
    ~SharedSegment() { Release(); }

    // A segment is reused only on the same connection and when it is at least as large, so a
    // smaller screen keeps it and a larger one replaces it.
    bool Prepare(xcb_connection_t* connection, std::size_t bytes)
    {
        if (connection_ == connection && bytes_ >= bytes)
            return true;
        Release();
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id < 0)
            return false;
        void* address = shmat(id, nullptr, 0);
        // Removed now, so the segment goes away with the last detach even after a crash.
        shmctl(id, IPC_RMID, nullptr);
        // shmat reports failure as (void*)-1, not null; the id is already marked for removal, so
        // nothing remains to clean up.
        if (address == reinterpret_cast<void*>(-1))
            return false;
        const xcb_shm_seg_t segment = xcb_generate_id(connection);
        // The checked attach plus xcb_request_check waits for the server, so a refusal is seen
        // here and not as a later asynchronous error.
        const auto error = Owned(xcb_request_check(connection, xcb_shm_attach_checked(connection, segment, id, 0)));
        if (error) {
            shmdt(address);
            return false;
        }
        connection_ = connection;
        segment_ = segment;
        address_ = static_cast<uint8_t*>(address);
        bytes_ = bytes;
        return true;
    }

    xcb_shm_seg_t Segment() const { return segment_; }
    const uint8_t* Pixels() const { return address_; }

    void Release()
    {
        if (!address_)
            return;
        if (connection_ == Connection())  // still the application's live connection
            xcb_shm_detach(connection_, segment_);
        shmdt(address_);
        address_ = nullptr;
        connection_ = nullptr;
        bytes_ = 0;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_shm_seg_t segment_ = 0;
    uint8_t* address_ = nullptr;
    std::size_t bytes_ = 0;
};

bool ServerHasSharedMemory(xcb_connection_t* connection)
{
    // xcb caches the extension data, so this is cheap after the first call; the version query then
    // makes sure the server actually answers MIT-SHM requests.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present)
        return false;
    const auto version = Owned(xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
    return version != nullptr;
}

QImage ReadShared(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    // Static, so the attached segment survives between reads and is released only when the program
    // ends or a larger screen needs a new one.
    static SharedSegment shared;
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    const auto bytes = static_cast<std::size_t>(width) * height * 4;
    if (!ServerHasSharedMemory(connection) || !shared.Prepare(connection, bytes))
        return {};
    const auto cookie = xcb_shm_get_image(connection, screen->root, 0, 0, width, height, ~0u,
                                          XCB_IMAGE_FORMAT_Z_PIXMAP, shared.Segment(), 0);
    const auto reply = Owned(xcb_shm_get_image_reply(connection, cookie, nullptr));
    // reply->size is the number of bytes the server wrote; less than the whole screen means the
    // segment holds no complete picture.
    if (!reply || reply->size < bytes)
        return {};
    return CopyPixels(shared.Pixels(), width, height);
}

}  // namespace

bool IsAvailable()
{
    return Connection() != nullptr;
}

std::optional<QPoint> PointerPosition()
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return std::nullopt;
    const auto reply = Owned(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, RootScreen(connection)->root), nullptr));
    // same_screen is false when the pointer is on another screen, where root_x and root_y do not
    // belong to this root.
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

bool MovePointerBy(int dx, int dy)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return false;
    // No source or destination window: the move is relative to where the pointer is.
    xcb_warp_pointer(connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, static_cast<int16_t>(dx), static_cast<int16_t>(dy));
    // Flushed at once, so the warp reaches the server now rather than with the next request.
    xcb_flush(connection);
    return true;
}

QImage ReadRootWindow(bool allowSharedMemory, ScreenRead* used)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return {};
    const xcb_screen_t* screen = RootScreen(connection);
    if (!HasRgb32Pixels(connection, screen))
        return {};
    // A failed shared read falls through to the plain read, and `used` then reports Plain.
    if (allowSharedMemory) {
        QImage image = ReadShared(connection, screen);
        if (!image.isNull()) {
            if (used)
                *used = ScreenRead::SharedMemory;
            return image;
        }
    }
    if (used)
        *used = ScreenRead::Plain;
    return ReadPlain(connection, screen);
}

std::optional<bool> IsWindowOnScreen(unsigned long window)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || window == 0) return std::nullopt;
    const xcb_window_t root = RootScreen(connection)->root;
    // Up from the window to the root, any viewable one keeps it on the screen: a
    // window manager unmaps its frame only after it has seen the window go.
    auto current = static_cast<xcb_window_t>(window);
    // Example: a hidden client window whose frame is still viewable gives true; once both are
    // unmapped the walk reaches the root and gives false.
    while (current != XCB_NONE && current != root) {
        const auto attributes =
            Owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, current), nullptr));
        if (!attributes) return false;  // destroyed: gone
        if (attributes->map_state == XCB_MAP_STATE_VIEWABLE) return true;
        const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, current), nullptr));
        if (!tree) return false;
        current = tree->parent;
    }
    return false;
}

bool CompositorRunning()
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) return false;
    int screenNumber = 0;
    if (const char* display = std::getenv("DISPLAY"); display != nullptr) {
        if (const char* dot = std::strrchr(display, '.'); dot != nullptr && std::strchr(dot, ':') == nullptr)
            screenNumber = std::atoi(dot + 1);
    }
    const std::string name = "_NET_WM_CM_S" + std::to_string(screenNumber);
    // With only_if_exists set, the atom comes back as none when nobody has created it, which means
    // no compositor has ever claimed it.
    const auto atom = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.c_str()), nullptr));
    if (!atom || atom->atom == XCB_NONE) return false;
    const auto owner =
        Owned(xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

}  // namespace pigmora::platform::x11
