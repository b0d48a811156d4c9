// Kanrobe: the headless command line, or the main window when no headless
// action is asked for. This executable never loads the window toolkit.
#include <malloc.h>

#include "app/cli/huge_pages.h"
#include "app/cli/program.h"

int main(int argc, char** argv) {
#ifdef M_TRIM_THRESHOLD
    // A run lasts a fraction of a second: memory freed between sheets stays
    // with the process for the next one instead of going back to the system
    // and being faulted in again, page by page (half the run's time).
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    krb::cli::placeHeapOnHugePages(std::size_t{6} << 20);  // about what a full export fills
    return krb::cli::programMain(argc, argv, [argv](const krb::cli::Options&) {
        return krb::cli::execWindowProgram(argv);
    });
}
