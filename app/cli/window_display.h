// Whether the window has a display to be shown on. The window toolkit ends
// the program when it finds none, so the window program asks first and says
// what can be done without one.
#pragma once

namespace krb::cli {

bool windowDisplayAvailable();

inline constexpr const char* kNoDisplayMessage =
    "kanrobe: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "kanrobe --export OUT.xlsx and --pdf OUT.pdf work without one";

}  // namespace krb::cli
