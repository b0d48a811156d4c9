// Replacing a file so that nothing is lost whatever happens on the way: the
// new content goes to a temporary file beside the target and takes the
// target's place only once it is complete and on the disk. A failure, an
// interrupt (SIGINT, SIGTERM, SIGHUP) or a full disk leaves the old file as
// it was and no temporary file behind.
//
// The target may be a symbolic link (the file it points to is replaced, the
// link stays) and keeps its permissions; a target that exists but is not a
// regular file (a folder, a FIFO, a device) is refused. The system's part is
// platform/replacement_file.h.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "storage/file_error.h"

namespace krb::storage {

// Throws the FileError that replacing the file at `path` would meet at the
// start (a folder, a FIFO, a missing or read-only folder, a name too long, a
// link into any of these), without writing anything: for a caller that has
// long work to do before it writes.
void checkReplaceable(const std::string& path);

// Writes `bytes` as the new content of the file at `path`. Throws FileError.
void replaceFile(const std::string& path, std::string_view bytes);

// The same for content written by a library that wants a path: `write` is
// given the path of the new, empty temporary file and writes it completely,
// throwing on failure (cannotWrite(path, errno) when the system said why).
void replaceFile(const std::string& path, const std::function<void(const std::string& temporaryPath)>& write);

// The file a path names, following symbolic links to the end of the chain
// (a link to a file not yet made names that file): the file replaced.
// Throws FileError when a link cannot be read or the chain loops.
std::filesystem::path resolveLinks(const std::string& path);

}  // namespace krb::storage
