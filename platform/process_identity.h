// Who runs this program, and whether a process of this machine still runs:
// for the lock beside a job open for editing and the recovery copies of
// unsaved jobs, which say who holds them and are left behind by a process
// that ended without its cleanup.
#pragma once

#include <string>

namespace krb::platform {

struct ProcessIdentity {
    std::string user;     // the login name
    std::string machine;  // the computer's name
    long pid = 0;
};

ProcessIdentity thisProcess();

// Whether the process with this id runs on this machine; a process the user
// may not signal counts as running.
bool processRunning(long pid);

}  // namespace krb::platform
