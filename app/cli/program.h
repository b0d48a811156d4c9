// The program's entry as both executables share it: the command line is
// read, and a headless run is done here; otherwise the window is shown by
// `showWindow`. `kanrobe` itself never loads the window toolkit: it hands a
// window run to the window program beside it.
#pragma once

#include <filesystem>
#include <functional>

#include "app/cli/command_line.h"

namespace krb::cli {

// Returns the process exit code: 2 on bad usage.
int programMain(int argc, char** argv, const std::function<int(const Options&)>& showWindow);

// Replaces this process with the window program beside the executable,
// given the same arguments; returns 1 with a message when it cannot start.
int execWindowProgram(char** argv);

inline constexpr const char* kWindowProgram = "kanrobe-window";

// The window program's heap on huge pages: a large job is read and shown
// with a fraction of the page faults (a 40 MB job opens in half the time).
// Added to GLIBC_TUNABLES before the window program starts, and taken out
// again once it runs, so that the programs it starts (LibreOffice, the
// desktop's file opener) run as they would anyway.
inline constexpr const char* kWindowMallocTunable = "glibc.malloc.hugetlb=1";
void addWindowMallocTunable();
void removeWindowMallocTunable();

// This process's executable.
std::filesystem::path executablePath(char** argv);

}  // namespace krb::cli
