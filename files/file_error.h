// A file that cannot be read or written; what() is the text shown to the user.
#pragma once

#include <stdexcept>

namespace krb::files {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace krb::files
