// The window program: Kanrobe's main window, started by `kanrobe` with the
// command line it was given.
#include <iostream>

#include "app/cli/program.h"
#include "app/cli/window_display.h"
#include "app/window/run_window.h"

int main(int argc, char** argv) {
    krb::cli::removeWindowMallocTunable();  // in force for this process already
    return krb::cli::programMain(argc, argv, [argc, argv](const krb::cli::Options& options) {
        if (!krb::cli::windowDisplayAvailable()) {
            std::cerr << krb::cli::kNoDisplayMessage << '\n';
            return 1;
        }
        const std::string executable = krb::cli::executablePath(argv).string();
        return krb::runWindow(argc, argv,
                              {options.projectFile, krb::cli::settingsFolderFor(options, executable), executable});
    });
}
