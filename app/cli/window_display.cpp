#include "app/cli/window_display.h"

#include <cstdlib>
#include <initializer_list>

namespace krb::cli {

bool windowDisplayAvailable() {
#ifdef _WIN32
    return true;  // a desktop session always has its display
#else
    // QT_QPA_PLATFORM chooses a display of the toolkit's own (offscreen, VNC).
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
#endif
}

}  // namespace krb::cli
