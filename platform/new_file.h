// A small file made only where none is yet, in one step, so that of two
// programs making it at once only one succeeds: the lock beside a project
// file. On Windows it gets the hidden attribute, as a dot does on Linux.
#pragma once

#include <string>
#include <string_view>

namespace krb::platform {

// False when a file (or anything else) of that name exists already. Throws
// std::system_error when it cannot be made for another reason.
bool createNewHiddenFile(const std::string& path, std::string_view bytes);

}  // namespace krb::platform
