// This program's own executable, and handing the run to another program.
#pragma once

#include <string>
#include <system_error>

namespace krb::platform {

// The executable this process runs; `argv0` when the system cannot say.
std::string executablePath(const char* argv0);

// Runs `program` in place of this program, given this program's arguments
// (argv[0] stays as it was). Returns only when it could not be started, with
// the system's reason.
std::error_code runInstead(const std::string& program, char** argv);

}  // namespace krb::platform
