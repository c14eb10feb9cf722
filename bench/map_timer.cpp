// map_timer: starts a program on the X display and tells how long it took from the start of its
// process to the mapping of its first top-level window, to the first drawing into that window,
// and its resident memory some time after.
//
//   map_timer [--rss-after-ms N] [--timeout-ms N] -- program [arguments...]
//
// Prints one line: "map_ms=12.34 drawn_ms=20.10 rss_kb=45678", resident memory taken a second (or
// --rss-after-ms) after the drawing, or after the map when no drawing was seen. Meant for a display
// where no other client maps windows (a fresh Xvfb without a window manager): the first top-level
// map is the program's. The drawing is seen through the DAMAGE extension, on every top-level window
// from its creation, so that none is missed.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kDrawingWait{2000};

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

class WindowWatcher {
public:
    WindowWatcher(xcb_connection_t* connection, xcb_window_t root, uint8_t damageEvent)
        : connection_(connection), root_(root), damageEvent_(damageEvent) {}

    std::chrono::duration<double, std::milli> mappedAfter{-1};
    std::chrono::duration<double, std::milli> drawnAfter{-1};

    // Watches until the first top-level window is mapped and drawn into, or the deadline; the
    // drawing is waited for at most kDrawingWait after the map. A drawing can be missed when the
    // program draws before this watcher's damage request reaches the server (a busy machine).
    void watch(Clock::time_point started, Clock::time_point deadline) {
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (Clock::now() < deadline && drawnAfter.count() < 0) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event,
                                                                                       &std::free);
                handle(*event, Clock::now() - started);
            }
            if (xcb_connection_has_error(connection_) != 0) {
                return;
            }
            if (mappedAfter.count() >= 0) {
                const auto mappedAt =
                    started + std::chrono::duration_cast<Clock::duration>(mappedAfter);
                deadline = std::min(deadline, mappedAt + kDrawingWait);
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            poll(&descriptor, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        }
    }

private:
    void handle(const xcb_generic_event_t& event, std::chrono::duration<double, std::milli> at) {
        const int type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (created.parent == root_ && created.override_redirect == 0) {
                xcb_damage_create(connection_, xcb_generate_id(connection_), created.window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
            }
        } else if (type == XCB_MAP_NOTIFY && mappedAfter.count() < 0) {
            const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (map.event == root_ && map.override_redirect == 0) {
                mappedAfter = at;
                mapped_ = map.window;
            }
        } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY && mappedAfter.count() >= 0) {
            const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            if (damage.drawable == mapped_) {
                drawnAfter = at;
            }
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    uint8_t damageEvent_;
    xcb_window_t mapped_ = XCB_NONE;
};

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
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        std::fputs("map_timer: the display has no DAMAGE extension\n", stderr);
        return 2;
    }
    std::free(xcb_damage_query_version_reply(
        connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skipped = 0; skipped < screenNumber; ++skipped) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    const uint32_t eventMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &eventMask);
    // A round trip, so that the server listens before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    WindowWatcher watcher(connection, root, damage->first_event);
    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(options.command[0], options.command);
        std::perror("map_timer: exec");
        _exit(127);
    }
    watcher.watch(started, started + std::chrono::milliseconds(options.timeoutMs));
    const bool mapped = watcher.mappedAfter.count() >= 0;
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
    // drawn_ms=-1: the drawing was not seen.
    std::printf("map_ms=%.2f drawn_ms=%.2f rss_kb=%ld\n", watcher.mappedAfter.count(),
                watcher.drawnAfter.count(), rssKb);
    return 0;
}
