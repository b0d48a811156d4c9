#include "app/cli/program.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/cli/program_layout.h"
#include "platform/this_program.h"
#include "platform/utf8_path.h"

namespace krb::cli {

std::filesystem::path executablePath(char** argv) {
    return platform::filesystemPath(platform::executablePath(argv[0]));
}

int programMain(int argc, char** argv, const std::function<int(const Options&)>& showWindow) {
    platform::useUtf8Console();
    const std::vector<std::string> arguments = platform::programArguments(argc, argv);
    Options options;
    try {
        options = parse({arguments.begin() + 1, arguments.end()});
    } catch (const std::invalid_argument& e) {
        say(e.what());
        std::cerr << kUsage;
        return 2;
    }
    const std::string executable = platform::executablePath(argv[0]);
    if (options.printsText()) return printText(options, executable, std::cout);
    if (options.check) return runCheck(options, executable, std::cout);
    if (options.headless()) return runHeadless(options, executable);
    return showWindow(options);
}

int execWindowProgram(int argc, char** argv) {
    const std::string window = platform::utf8Path(windowProgramFor(executablePath(argv)));
    const std::error_code error = platform::runInstead(window, platform::programArguments(argc, argv));
    say("cannot start the window program " + window + ": " + error.message());
    return 1;
}

}  // namespace krb::cli
