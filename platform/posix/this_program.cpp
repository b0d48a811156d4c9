#include "platform/this_program.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace krb::platform {

std::string executablePath(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0 ? argv0 : "") : exe.string();
}

std::error_code runInstead(const std::string& program, char** argv) {
    ::execv(program.c_str(), argv);
    return {errno, std::generic_category()};
}

}  // namespace krb::platform
