// The window program: Kanrobe's main window, started by `kanrobe` with the
// command line it was given.
#include "app/cli/program.h"
#include "app/window/run_window.h"

int main(int argc, char** argv) {
    return krb::cli::programMain(argc, argv, [argc, argv](const krb::cli::Options& options) {
        const std::string executable = krb::cli::executablePath(argv).string();
        return krb::runWindow(argc, argv,
                              {options.projectFile, krb::cli::settingsFolderFor(options, executable), executable});
    });
}
