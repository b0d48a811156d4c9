// A file that cannot be read or written; what() is the text shown to the user.
#pragma once

#include <stdexcept>
#include <string>

namespace krb::storage {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "Cannot write PATH: REASON", the reason being the system's text for an
// errno value ("No space left on device") or a text of its own.
FileError cannotWrite(const std::string& path, int error);
FileError cannotWrite(const std::string& path, const std::string& reason);

}  // namespace krb::storage
