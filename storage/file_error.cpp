#include "storage/file_error.h"

#include <cstring>

namespace krb::storage {

FileError cannotWrite(const std::string& path, int error) { return cannotWrite(path, std::strerror(error)); }

FileError cannotWrite(const std::string& path, const std::string& reason) {
    return FileError("Cannot write " + path + ": " + reason);
}

}  // namespace krb::storage
