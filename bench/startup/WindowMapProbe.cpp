// Starts a program and prints how long it took until its first window was mapped on
// the X display (milliseconds from the start of the process), and how much memory it
// then holds, without the GL libraries that every Qt or GTK program maps alike.
//
//   window_map_probe SETTLE_MS COMMAND [ARGUMENTS...]
//
// Prints "MAP_MS RSS_KIB" once the program has run SETTLE_MS more after the map,
// then ends it. Exits non-zero when no window appeared within 20 s.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

namespace {

long ResidentKibWithoutGl(pid_t pid)
{
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    const std::regex gl(R"((libGL|libEGL|libGLX|libGLdispatch|libLLVM|libgallium|_dri\.so|libdrm|libvulkan))");
    std::string line;
    bool counted = true;
    long total = 0;
    while (std::getline(smaps, line)) {
        // A mapping's first line starts with its address range; the fields follow it.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17 &&
            line.find(':') > 17) {
            counted = !std::regex_search(line, gl);
        } else if (counted && line.rfind("Rss:", 0) == 0) {
            total += std::strtol(line.c_str() + 4, nullptr, 10);
        }
    }
    return total;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS COMMAND [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int settle = std::atoi(argv[1]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(20);
    long mapped = -1;
    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mapped < 0 && std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root && mapped < 0)
                mapped = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                             .count();
            std::free(event);
        }
        if (mapped < 0) poll(&events, 1, 50);
    }
    long rss = 0;
    if (mapped >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settle));
        rss = ResidentKibWithoutGl(child);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    if (mapped < 0) {
        std::fprintf(stderr, "%s: no window within 20 s\n", argv[2]);
        return 1;
    }
    std::printf("%.1f %ld\n", mapped / 1000.0, rss);
    return 0;
}
