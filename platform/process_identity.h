// Who runs this program, and whether a process of this machine still runs:
// for the lock beside a job open for editing and the recovery copies of
// unsaved jobs, which say who holds them and are left behind by a process
// that ended without its cleanup.
#pragma once

#include <cstdint>
#include <string>

namespace krb::platform {

struct ProcessIdentity {
    std::string user;     // the login name
    std::string machine;  // the computer's name
    long pid = 0;
};

ProcessIdentity thisProcess();

// Whether the process with this id that wrote a file at `wrote` (seconds
// since 1970) still runs on this machine. One that started after that time
// is another, which took the id of one that ended (the system hands ids
// out again). A process the user may not ask about counts as running.
bool processRunning(long pid, std::int64_t wrote);

}  // namespace krb::platform
