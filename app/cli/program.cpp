#include "app/cli/program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace krb::cli {

std::filesystem::path executablePath(char** argv) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(argv[0]) : exe;
}

int programMain(int argc, char** argv, const std::function<int(const Options&)>& showWindow) {
    Options options;
    try {
        options = parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& e) {
        std::cerr << "kanrobe: " << e.what() << '\n' << kUsage;
        return 2;
    }
    const std::string executable = executablePath(argv).string();
    if (options.printsText()) return printText(options, executable, std::cout);
    if (options.headless()) return runHeadless(options, executable);
    return showWindow(options);
}

int execWindowProgram(char** argv) {
    const std::filesystem::path window = executablePath(argv).parent_path() / kWindowProgram;
    ::execv(window.c_str(), argv);
    std::cerr << "kanrobe: cannot start the window program " << window << ": " << std::strerror(errno) << '\n';
    return 1;
}

}  // namespace krb::cli
