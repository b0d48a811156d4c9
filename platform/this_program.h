// This program's own executable, and handing the run to another program.
#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace krb::platform {

// The executable this process runs; `argv0` when the system cannot say.
std::string executablePath(const char* argv0);

// This program's arguments as UTF-8 text, its own name first, whatever
// encoding the system handed `argv` over in.
std::vector<std::string> programArguments(int argc, char** argv);

// Makes a console that std::cout and std::cerr write to show their UTF-8
// text as such, without changing the console. Nothing where consoles take
// UTF-8 already.
void useUtf8Console();

// True when this system is too old for Kanrobe, once the user has been told
// so and why where they will see it (the console, or a message box for a
// program started without one).
bool systemTooOld();

// Runs `program` in place of this program, given `arguments` (the first,
// this program's own name, stays as it was). Returns only when it could not
// be started, with the system's reason.
std::error_code runInstead(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace krb::platform
