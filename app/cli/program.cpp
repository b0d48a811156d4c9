/*
 * Takes a process from its raw arguments to an exit code. programMain prepares the platform,
 * parses, and hands the Options to the first run that fits: printed text, check, PDF program,
 * headless run, window. The two exec functions share execProgram, which passes the original
 * arguments on, so the program started parses them again for itself.
 */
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

int programMain(int argc, char** argv, const std::function<int(const Options&)>& showWindow,
                const PdfWriter& writePdf) {
    platform::useUtf8Console();
    if (platform::systemTooOld()) return 1;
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
    // This test has to precede the headless run, which calls writePdf without asking whether it is
    // set.
    if (options.headless() && !options.pdfPath.empty() && !writePdf) return execPdfProgram(argc, argv);
    if (options.headless()) return runHeadless(options, executable, writePdf);
    return showWindow(options);
}

namespace {

int execProgram(int argc, char** argv, const char* name, const char* what) {
    const std::string program = platform::utf8Path(helperProgramFor(executablePath(argv), name));
    const std::error_code error = platform::runInstead(program, platform::programArguments(argc, argv));
    // Reached only when runInstead comes back, which means that this process was not replaced.
    say(std::string("cannot start the ") + what + ' ' + program + ": " + error.message());
    return 1;
}

}  // namespace

int execWindowProgram(int argc, char** argv) { return execProgram(argc, argv, kWindowProgram, "window program"); }

int execPdfProgram(int argc, char** argv) { return execProgram(argc, argv, kPdfProgram, "PDF program"); }

}  // namespace krb::cli
