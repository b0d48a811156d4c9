/*
 * Builds write errors that carry the path and cause beside the message text.
 */
#include "storage/file_error.h"

#include <cstring>

namespace krb::storage {

FileError cannotWrite(const std::string& path, int error) {
    return FileError("Cannot write " + path + ": " + std::strerror(error), path,
                     std::error_code(error, std::generic_category()));
}

FileError cannotWrite(const std::string& path, const std::string& reason, int error) {
    // With error 0 the cause stays empty and tests false, leaving only the reason's words.
    return FileError("Cannot write " + path + ": " + reason, path,
                     error ? std::error_code(error, std::generic_category()) : std::error_code());
}

}  // namespace krb::storage
