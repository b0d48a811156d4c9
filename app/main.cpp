// Kanrobe: the headless command line, or the main window when no headless
// action is asked for. This executable never loads the window toolkit.
#include "app/cli/program.h"

int main(int argc, char** argv) {
    return krb::cli::programMain(argc, argv, [argc, argv](const krb::cli::Options&) {
        return krb::cli::execWindowProgram(argc, argv);
    });
}
