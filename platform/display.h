// Whether a window can be shown. The window toolkit ends the program when it
// finds no display, so the window program asks first.
#pragma once

namespace krb::platform {

// Always, on a system whose desktop session is its display; on X11 and
// Wayland when DISPLAY or WAYLAND_DISPLAY names one, or QT_QPA_PLATFORM
// chooses a display of the toolkit's own (offscreen, VNC).
bool displayAvailable();

}  // namespace krb::platform
