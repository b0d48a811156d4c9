// The window program: Kanrobe's main window, started by `kanrobe` with the
// command line it was given. The installed program and its test build
// (kanrobe-window-probe) differ only in what they add to the window.
#pragma once

#include <functional>

namespace krb {

namespace window {
class Tkoujikeikaku;
}

int windowProgram(int argc, char** argv, std::function<void(window::Tkoujikeikaku&)> beforeShow);

}  // namespace krb
