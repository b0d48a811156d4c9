// Running another program without a shell: its arguments go to it as they
// are, so no file name can change what runs.
#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace krb::platform {

struct ChildRun {
    std::vector<std::string> arguments;  // the program's path first
    std::vector<std::string> settings;   // NAME=VALUE over this program's own environment
    std::string outputPath;              // standard output and error go here
    std::chrono::milliseconds timeout{};
    std::stop_token stop;
};

enum class ChildEnd { Exited, TimedOut, Stopped };

struct ChildResult {
    ChildEnd end;
    int exitCode;         // when it exited: its status
    std::string endedBy;  // when something ended it instead: what, in the system's words
};

// Starts the program with no standard input, together with all it starts in
// turn, and waits for it. When the timeout passes or a stop is requested
// (also before it starts), the program and everything it started are asked
// to end, given a moment, then ended; the call returns once they are gone.
// Throws std::system_error when the program cannot be started.
ChildResult runChild(const ChildRun& run);

// The program of that name the system would run for a bare command, searched
// in the PATH's absolute folders only (never the working folder); empty when
// there is none.
std::string findProgram(std::string_view name);

}  // namespace krb::platform
