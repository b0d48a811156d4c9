// The window program: Kanrobe's main window, started by `kanrobe` with the
// command line it was given.
#include <filesystem>

#include "app/cli/program.h"
#include "app/cli/program_layout.h"
#include "app/window/display_failure.h"
#include "app/window/run_window.h"
#include "platform/display.h"
#include "platform/utf8_path.h"

int main(int argc, char** argv) {
    return krb::cli::programMain(argc, argv, [argc, argv](const krb::cli::Options& options) {
        if (!krb::platform::displayAvailable()) {
            krb::window::sayNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
            return 1;
        }
        const std::filesystem::path program = krb::cli::executablePath(argv);
        const std::string executable = krb::platform::utf8Path(program);
        return krb::runWindow(argc, argv,
                              {options.projectFile, krb::cli::settingsFolderFor(options, executable), executable,
                               krb::platform::utf8Path(krb::cli::guideFor(program))});
    });
}
