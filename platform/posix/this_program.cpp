/*
 * Finds this program's path and arguments and hands the run to another program, where paths and
 * arguments pass through as the bytes the system gave.
 */
#include "platform/this_program.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace krb::platform {

std::string executablePath(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A null `argv0` gives an empty string.
    return ec ? std::string(argv0 ? argv0 : "") : exe.string();
}

std::vector<std::string> programArguments(int argc, char** argv) { return {argv, argv + argc}; }

void useUtf8Console() {}

bool systemTooOld() { return false; }

std::error_code runInstead(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    return {errno, std::generic_category()};
}

}  // namespace krb::platform
