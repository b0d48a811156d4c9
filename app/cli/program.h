// The program's entry as both executables share it: the command line is
// read, and a headless run is done here; otherwise the window is shown by
// `showWindow`. `kanrobe` itself never loads the window toolkit: it hands a
// window run to the window program (program_layout.h).
#pragma once

#include <filesystem>
#include <functional>

#include "app/cli/command_line.h"

namespace krb::cli {

// Returns the process exit code: 2 on bad usage.
int programMain(int argc, char** argv, const std::function<int(const Options&)>& showWindow);

// Replaces this process with the window program of this `kanrobe`,
// given the same arguments; returns 1 with a message when it cannot start.
int execWindowProgram(int argc, char** argv);

// With the executable's own extension (.exe on Windows). Its name differs
// from `kanrobe` also where case does not count in names.
inline constexpr const char* kWindowProgram = "kanrobe-window";

// This process's executable.
std::filesystem::path executablePath(char** argv);

}  // namespace krb::cli
