// Which programs hold a file open, so that a message can name them. A file
// another program holds so that it cannot be replaced (Windows' sharing and
// lock violations) is reported by the platform layer as EBUSY.
#pragma once

#include <string>
#include <vector>

namespace krb::platform {

// The programs' names as the system shows them ("Microsoft Excel"); empty
// where the system cannot tell.
std::vector<std::string> programsUsing(const std::string& path);

}  // namespace krb::platform
