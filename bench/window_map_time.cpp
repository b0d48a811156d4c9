// Starts a program and prints the milliseconds from its start to the moment
// its first top-level window is mapped on the X display, then stops it and
// prints the CPU time it had used by then. The window benchmark times
// Kanrobe's window and an empty Qt main window with it, so that both are
// measured the same way.
//   usage: window_map_time COMMAND [ARGUMENT]...   prints "WALL_MS CPU_MS"
#include <poll.h>
#include <sys/resource.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

extern char** environ;

namespace {

constexpr int kPatienceMs = 30000;

// Waits for a window to be mapped straight under the root, leaving out
// override-redirect windows (menus, tool tips); false when the program ends
// first or takes longer than kPatienceMs.
bool waitForMappedWindow(xcb_connection_t* x, pid_t program) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    pollfd display{xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect)
                return true;
        }
        if (xcb_connection_has_error(x) || ::waitpid(program, nullptr, WNOHANG) != 0) return false;
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::poll(&display, 1, 10);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_map_time COMMAND [ARGUMENT]...\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "window_map_time: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error =
            xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events))) {
        std::free(error);
        std::fprintf(stderr, "window_map_time: cannot watch the root window\n");
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    pid_t program = 0;
    if (::posix_spawnp(&program, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "window_map_time: cannot start %s\n", argv[1]);
        return 1;
    }
    const bool mapped = waitForMappedWindow(x, program);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    ::kill(program, SIGTERM);
    rusage used{};
    ::wait4(program, nullptr, 0, &used);
    xcb_disconnect(x);
    if (!mapped) {
        std::fprintf(stderr, "window_map_time: %s showed no window\n", argv[1]);
        return 1;
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    std::printf("%.1f %.1f\n", elapsed.count(), ms(used.ru_utime) + ms(used.ru_stime));
    return 0;
}
