#include "platform/desktop_opener.h"

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include "platform/child_process.h"
#include "platform/posix/spawn.h"

namespace krb::platform {

namespace {

// The opener may wait for the program it started; a failure after this long
// is that program's, not a failure to open.
constexpr auto kOpeningTime = std::chrono::seconds(15);

}  // namespace

void openWithDesktop(const std::string& path, const std::vector<std::string>& settings,
                     std::function<void()> nothingOpened) {
    const std::string opener = findProgram("xdg-open");
    if (opener.empty()) return nothingOpened();
    pid_t pid = 0;
    try {
        pid = spawnChild({.arguments = {opener, path}, .settings = settings, .outputPath = "/dev/null"});
    } catch (const std::system_error&) {
        return nothingOpened();
    }
    // Waited for on a thread of its own, so that it is reaped whenever it ends.
    std::thread([pid, nothingOpened = std::move(nothingOpened)] {
        const auto started = std::chrono::steady_clock::now();
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool opened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!opened && std::chrono::steady_clock::now() - started < kOpeningTime) nothingOpened();
    }).detach();
}

}  // namespace krb::platform
