/*
 * Takes a display to be available when one of three environment variables is set and not empty,
 * without connecting.
 */
#include "platform/display.h"

#include <cstdlib>
#include <initializer_list>

namespace krb::platform {

bool displayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace krb::platform
