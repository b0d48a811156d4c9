#include "platform/display.h"

namespace krb::platform {

// The desktop session is the display.
bool displayAvailable() { return true; }

}  // namespace krb::platform
