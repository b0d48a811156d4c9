// A file that cannot be read or written; what() is the text shown to the user.
#pragma once

#include "storage/file_error.h"

namespace krb::files {

using storage::FileError;

}  // namespace krb::files
