/*
 * Runs the window through the command line's entry point: programMain hands its options to a
 * callback, which looks for a display, derives the settings folder and the guide with the help of
 * the program's own path, and returns runWindow's result.
 */
#include "window_program.h"

#include <filesystem>

#include "app/cli/program.h"
#include "app/cli/program_layout.h"
#include "app/window/display_failure.h"
#include "app/window/run_window.h"
#include "platform/display.h"
#include "platform/utf8_path.h"
#include "print/pdf_export.h"

namespace krb {

int windowProgram(int argc, char** argv, std::function<void(window::Tkoujikeikaku&)> beforeShow) {
    return cli::programMain(argc, argv, [argc, argv, &beforeShow](const cli::Options& options) {
        // Asked before runWindow, so that a missing display ends in a message and status 1.
        if (!platform::displayAvailable()) {
            window::sayNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
            return 1;
        }
        const std::filesystem::path program = cli::executablePath(argv);
        const std::string executable = platform::utf8Path(program);
        return runWindow(argc, argv,
                         {options.projectFile, cli::settingsFolderFor(options, executable), executable,
                          platform::utf8Path(cli::guideFor(program)), beforeShow});
    }, print::exportPdf);
}

}  // namespace krb
