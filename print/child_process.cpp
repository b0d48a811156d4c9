/*
 * Starts a program with posix_spawn and polls it until it ends, its time runs out or a stop is
 * requested. SpawnSetup prepares the redirections, process group and signal state that the spawn
 * applies in the child. Each return after a successful start follows a waitpid on the child.
 */
#include "print/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace krb::print {

namespace {

// The pointers borrow from texts, which must outlive them unchanged; the null at the end marks
// where the array stops for posix_spawn.
std::vector<char*> pointers(const std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (const std::string& text : texts) out.push_back(const_cast<char*>(text.c_str()));
    out.push_back(nullptr);
    return out;
}

// A child killed by SIGKILL (9) gives 137.
int statusCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

// posix_spawn's attribute and file action objects, released on every path.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

    explicit SpawnSetup(const std::string& outputPath) {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The actions run in order: output is opened as 1 before 2 is made a copy of it, so both
        // share one file offset and do not overwrite each other.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawnattr_init(&attributes);
        // Its own group, so that a kill reaches what it starts; no signal
        // blocked or ignored by this program's threads is passed on.
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        // Without these flags the group and signal settings above would be ignored.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

}  // namespace

ChildResult runChild(const ChildRun& run) {
    std::vector<char*> argv = pointers(run.arguments);
    std::vector<char*> envp = pointers(run.environment);
    SpawnSetup setup(run.outputPath);
    pid_t pid = 0;
    // The error is the return value, not errno. argv[0] is taken as a path, with no PATH search,
    // so arguments must not be empty.
    if (const int error = posix_spawn(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), envp.data()))
        throw std::system_error(error, std::generic_category(), "cannot start " + run.arguments.front());

    const auto deadline = std::chrono::steady_clock::now() + run.timeout;
    for (;;) {
        int status = 0;
        // Returns 0 while the child still runs, which leads on to the stop and deadline checks.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return {ChildEnd::Exited, statusCode(status)};
        if (done < 0 && errno != EINTR) return {ChildEnd::Exited, 127};
        // Read once, so the kill and the reported end agree; a stop wins over a timeout.
        const bool stopped = run.stop.stop_requested();
        if (stopped || std::chrono::steady_clock::now() >= deadline) {
            // The negative number addresses the group, whose id is the child's pid.
            kill(-pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return {stopped ? ChildEnd::Stopped : ChildEnd::TimedOut, statusCode(status)};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace krb::print
