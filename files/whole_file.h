// Reading and replacing a whole file.
#pragma once

#include <string>
#include <string_view>

#include "files/file_error.h"

namespace krb::files {

// The bytes of the file. Throws FileError when it cannot be read.
std::string readWholeFile(const std::string& path);

// Creates or replaces the file. The bytes go to a temporary file in the same
// folder first, which takes the target's place only once it is completely
// written, so a failed save never leaves a half-written file over a good one
// and leaves nothing else behind. Throws FileError.
void replaceWholeFile(const std::string& path, std::string_view bytes);

}  // namespace krb::files
