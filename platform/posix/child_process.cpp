/*
 * Runs another program until it ends, its time runs out or a stop is requested, polling instead of
 * blocking. runChild starts it through spawnChild, which builds the argument and environment
 * arrays and a SpawnSetup, then looks at it once per tick; on a timeout or stop, endGroup ends it
 * together with what is still in its process group. The child leads that group, so its process id
 * is also the group's id, and the kills of the negated id rely on that.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/posix/spawn.h"

extern char** environ;

namespace krb::platform {

namespace {

using Clock = std::chrono::steady_clock;

// How long a program asked to end may take to clean up before it is killed.
constexpr auto kGrace = std::chrono::seconds(2);
constexpr auto kTick = std::chrono::milliseconds(20);

// The null-terminated array posix_spawn expects. The pointers are borrowed, so the texts must
// outlive the result and stay unchanged.
std::vector<char*> pointers(const std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (const std::string& text : texts) out.push_back(const_cast<char*>(text.c_str()));
    out.push_back(nullptr);
    return out;
}

// This program's environment with `settings` put over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
    // Keeps the "=" so that only whole names match: "PATH=/bin" gives "PATH=", which differs from
    // "PATHEXT=". An entry without "=" gives an empty name, since npos + 1 wraps to 0.
    const auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=') + 1); };
    std::vector<std::string> out;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        if (std::none_of(settings.begin(), settings.end(), [&](const std::string& s) { return nameOf(s) == nameOf(text); }))
            out.emplace_back(text);
    }
    out.insert(out.end(), settings.begin(), settings.end());
    return out;
}

// posix_spawn's attribute and file action objects, released on every path.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

    explicit SpawnSetup(const std::string& outputPath) {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // After the open of 1, so that both share one file and one offset and errors do not
        // overwrite output.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawnattr_init(&attributes);
        // Its own process group, so that a signal reaches all it starts; no
        // signal blocked, ignored or handled by this program is passed on.
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

// A death by signal is told as shells do, 128 plus the number: SIGKILL (9) gives 137.
ChildResult endedWith(ChildEnd end, int status) {
    if (WIFEXITED(status)) return {end, WEXITSTATUS(status), {}};
    const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return {end, 128 + signal, "signal " + std::to_string(signal) + " (" + ::strsignal(signal) + ")"};
}

// The program's process group, ended: asked first (SIGTERM), then killed.
// Returns the program's own wait status once the whole group is gone.
int endGroup(pid_t program) {
    int status = 0;
    bool reaped = false;
    // Polls until the program is reaped and signal 0 finds no member left in the group (ESRCH).
    // Once reaped, the program is not waited for again, so its status is kept while its children
    // are still ending. ECHILD counts as reaped, as nothing is left to wait for.
    const auto goneWithin = [&](Clock::duration patience) {
        for (const auto until = Clock::now() + patience;; std::this_thread::sleep_for(kTick)) {
            if (!reaped) {
                const pid_t done = ::waitpid(program, &status, WNOHANG);
                reaped = done == program || (done < 0 && errno == ECHILD);
            }
            if (reaped && ::kill(-program, 0) != 0 && errno == ESRCH) return true;
            if (Clock::now() >= until) return false;
        }
    };
    ::kill(-program, SIGTERM);
    if (goneWithin(kGrace)) return status;
    ::kill(-program, SIGKILL);
    goneWithin(kGrace);  // what is left can do nothing more: zombies of a system that is slow to reap them
    return status;
}

}  // namespace

// run.arguments must hold at least the program, as a path: posix_spawn does not search the PATH.
pid_t spawnChild(const ChildRun& run) {
    // A named local, because envp points into its strings until the spawn is done.
    const std::vector<std::string> environment = environmentWith(run.settings);
    std::vector<char*> argv = pointers(run.arguments);
    std::vector<char*> envp = pointers(environment);
    SpawnSetup setup(run.outputPath);
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), envp.data()))
        throw std::system_error(error, std::generic_category(), "cannot start " + run.arguments.front());
    return pid;
}

ChildResult runChild(const ChildRun& run) {
    if (run.stop.stop_requested()) return {ChildEnd::Stopped, 1, {}};
    const pid_t pid = spawnChild(run);
    const auto deadline = Clock::now() + run.timeout;
    for (;; std::this_thread::sleep_for(kTick)) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return endedWith(ChildEnd::Exited, status);
        // The status can no longer be had, and 127 stands for that; after EINTR the checks below
        // still run.
        if (done < 0 && errno != EINTR) return {ChildEnd::Exited, 127, {}};
        const bool stopped = run.stop.stop_requested();
        // A stop wins when both hold. The result names this cause even if the program answers
        // SIGTERM by exiting with 0.
        if (stopped || Clock::now() >= deadline)
            return endedWith(stopped ? ChildEnd::Stopped : ChildEnd::TimedOut, endGroup(pid));
    }
}

std::string findProgram(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (!folder.starts_with('/')) continue;  // never the working folder
        const std::string candidate = std::string(folder) + (folder.ends_with('/') ? "" : "/") + std::string(name);
        struct stat st {};
        // A folder can pass access with X_OK too, so the type is checked as well.
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

}  // namespace krb::platform
