// Who runs this program, and whether a process of this machine still runs:
// for the lock beside a job open for editing and the recovery copies of
// unsaved jobs, which say who holds them and are left behind by a process
// that ended without its cleanup.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace krb::platform {

struct ProcessIdentity {
    std::string user;     // the login name
    std::string machine;  // the computer's name
    long pid = 0;
};

ProcessIdentity thisProcess();

// When the process with this id that runs on this machine started, in
// seconds since 1970; none when none runs. A process the user may not ask
// about runs, its start unknown (0).
std::optional<std::int64_t> processStart(long pid);

// Whether the process with this id that wrote a file at `wrote` (seconds
// since 1970) still runs on this machine. One that started after that time
// is another, which took the id of one that ended (the system hands ids
// out again).
inline bool processRunning(long pid, std::int64_t wrote) {
    constexpr std::int64_t kClockSlackSeconds = 2;  // both times are read to the second
    const std::optional<std::int64_t> start = processStart(pid);
    return start && *start <= wrote + kClockSlackSeconds;
}

}  // namespace krb::platform
