// Runs another program without a shell: its arguments go to it as they are,
// so no file name can change what runs.
#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <vector>

namespace krb::print {

struct ChildRun {
    std::vector<std::string> arguments;    // the program's path first
    std::vector<std::string> environment;  // NAME=VALUE, the whole environment
    std::string outputPath;                // standard output and error go here
    std::chrono::milliseconds timeout{};
    std::stop_token stop;
};

enum class ChildEnd { Exited, TimedOut, Stopped };

struct ChildResult {
    ChildEnd end;
    int exitCode;  // when it exited: its status, or 128 + the signal that ended it
};

// Starts the program in a process group of its own, with no standard input,
// and waits for it. When the timeout passes or a stop is requested, the whole
// group is killed (the program's own children too). Throws std::system_error
// when the program cannot be started.
ChildResult runChild(const ChildRun& run);

}  // namespace krb::print
