// map_timer: starts a program on the X display and tells how long it took from the start of its
// process to the mapping of its first top-level window, and its resident memory some time after.
//
//   map_timer [--rss-after-ms N] [--timeout-ms N] -- program [arguments...]
//
// Prints one line: "map_ms=12.34 rss_kb=45678". Meant for a display where no other client maps
// windows (a fresh Xvfb without a window manager): the first top-level map is the program's.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int rssAfterMs = 1000;
    int timeoutMs = 10000;
    char** command = nullptr;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--") {
            options.command = index + 1 < argc ? argv + index + 1 : nullptr;
            return options.command != nullptr;
        }
        if (index + 1 >= argc) {
            return false;
        }
        if (argument == "--rss-after-ms") {
            options.rssAfterMs = std::atoi(argv[++index]);
        } else if (argument == "--timeout-ms") {
            options.timeoutMs = std::atoi(argv[++index]);
        } else {
            return false;
        }
    }
    return false;
}

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Waits for the first MapNotify of a window that is a child of the root and not override-redirect
// (menus and tooltips are). False on timeout or a lost connection.
bool waitForTopLevelMap(xcb_connection_t* connection, xcb_window_t root,
                        Clock::time_point deadline) {
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event,
                                                                                   &std::free);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
                continue;
            }
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->event == root && map->override_redirect == 0) {
                return true;
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&descriptor, 1, static_cast<int>(std::max<long>(left.count(), 0)));
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fputs("usage: map_timer [--rss-after-ms N] [--timeout-ms N] -- program [args...]\n",
                   stderr);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("map_timer: cannot open the display\n", stderr);
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skipped = 0; skipped < screenNumber; ++skipped) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    const uint32_t eventMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &eventMask);
    // A round trip, so that the server listens before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(options.command[0], options.command);
        std::perror("map_timer: exec");
        _exit(127);
    }
    const bool mapped = waitForTopLevelMap(connection, root,
                                           started + std::chrono::milliseconds(options.timeoutMs));
    const double mapMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    long rssKb = -1;
    if (mapped) {
        std::this_thread::sleep_for(std::chrono::milliseconds(options.rssAfterMs));
        rssKb = residentKilobytes(child);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped) {
        std::fprintf(stderr, "map_timer: %s mapped no window\n", options.command[0]);
        return 1;
    }
    std::printf("map_ms=%.2f rss_kb=%ld\n", mapMs, rssKb);
    return 0;
}
