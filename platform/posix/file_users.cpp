#include "platform/file_users.h"

namespace krb::platform {

// POSIX systems do not keep others from replacing a file that is open.
std::vector<std::string> programsUsing(const std::string&) { return {}; }

}  // namespace krb::platform
