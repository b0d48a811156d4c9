/*
 * Creates a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "print/private_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace krb::print {

namespace fs = std::filesystem;

PrivateFolder::PrivateFolder() {
    // mkdtemp overwrites the X's in place, so name then holds the real path.
    std::string name = (fs::temp_directory_path() / "kanrobe-XXXXXX").string();
    if (!mkdtemp(name.data()))  // mode 0700
        throw fs::filesystem_error("cannot create a temporary folder", fs::path(name),
                                   std::error_code(errno, std::generic_category()));
    path_ = name;
}

PrivateFolder::~PrivateFolder() {
    // Taking an error code keeps remove_all's filesystem errors from throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace krb::print
