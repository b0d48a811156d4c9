#include "storage/file_error.h"

#include <cerrno>
#include <cstring>

#include "platform/file_users.h"

namespace krb::storage {

namespace {

std::string inUseReason(const std::vector<std::string>& programs) {
    std::string names;
    for (const std::string& program : programs) names += (names.empty() ? " (" : ", ") + program;
    return "the file is open in another program" + (names.empty() ? "" : names + ")") +
           "; close it there and try again";
}

}  // namespace

FileError cannotWrite(const std::string& path, int error) {
    const std::error_code cause(error, std::generic_category());
    if (error != EBUSY) return FileError("Cannot write " + path + ": " + std::strerror(error), path, cause);
    std::vector<std::string> programs = platform::programsUsing(path);
    FileError inUse("Cannot write " + path + ": " + inUseReason(programs), path, cause);
    inUse.usedBy_ = std::move(programs);
    return inUse;
}

FileError cannotWrite(const std::string& path, const std::string& reason, int error) {
    return FileError("Cannot write " + path + ": " + reason, path,
                     error ? std::error_code(error, std::generic_category()) : std::error_code());
}

}  // namespace krb::storage
