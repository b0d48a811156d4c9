// The window program: Kanrobe's main window, started by `kanrobe` with the
// command line it was given.
#include <iostream>

#include "app/cli/program.h"
#include "app/window/run_window.h"
#include "platform/display.h"
#include "platform/utf8_path.h"
#include "print/pdf_export.h"

int main(int argc, char** argv) {
    return krb::cli::programMain(argc, argv, [argc, argv](const krb::cli::Options& options) {
        if (!krb::platform::displayAvailable()) {
            std::cerr << "kanrobe: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                         "kanrobe --export OUT.xlsx and --pdf OUT.pdf work without one\n";
            return 1;
        }
        const std::string executable = krb::platform::utf8Path(krb::cli::executablePath(argv));
        return krb::runWindow(argc, argv,
                              {options.projectFile, krb::cli::settingsFolderFor(options, executable), executable});
    }, krb::print::exportPdf);
}
