// Starting a program as runChild does, for the POSIX implementations.
#pragma once

#include <sys/types.h>

#include "platform/child_process.h"

namespace krb::platform {

// Starts run.arguments with run.settings over this program's environment, no
// standard input, its output and errors to run.outputPath, in a process group
// of its own (a signal reaches all it starts) and with no signal blocked or
// handled. Returns its process id; throws std::system_error when it cannot
// be started. The timeout and the stop are the caller's to keep.
pid_t spawnChild(const ChildRun& run);

}  // namespace krb::platform
