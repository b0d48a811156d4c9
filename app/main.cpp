// Kanrobe: the main window, or the headless command line when asked.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/cli/command_line.h"
#include "app/window/run_window.h"

int main(int argc, char** argv) {
    krb::cli::Options options;
    try {
        options = krb::cli::parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& e) {
        std::cerr << "kanrobe: " << e.what() << '\n' << krb::cli::kUsage;
        return 2;
    }
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string executablePath = ec ? std::string(argv[0]) : exe.string();
    if (options.printsText()) return krb::cli::printText(options, executablePath, std::cout);
    if (options.headless()) return krb::cli::runHeadless(options, executablePath);
    return krb::runWindow(argc, argv, {options.projectFile, options.settingsDir});
}
