// Reading and replacing a whole file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/file_error.h"

namespace krb::files {

// Far beyond any job, small enough that reading never exhausts memory.
inline constexpr std::size_t kLargestFileBytes = std::size_t(256) << 20;

// The bytes of a regular file. Throws ReadError naming the path and what is
// wrong: missing, unreadable, a folder, not a regular file (a FIFO or a
// device, never read, so nothing waits or runs without end) or larger than
// kLargestFileBytes.
std::string readWholeFile(const std::string& path);

// Creates or replaces the file without ever leaving half of it (see
// storage/replace_file.h). Throws FileError.
void replaceWholeFile(const std::string& path, std::string_view bytes);

}  // namespace krb::files
