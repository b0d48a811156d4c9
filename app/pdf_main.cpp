// The PDF program: a headless run with --pdf, started by `kanrobe` in its
// place, so that kanrobe itself loads no Qt for the other runs.
#include "app/cli/program.h"
#include "print/pdf_export.h"

int main(int argc, char** argv) {
    return krb::cli::programMain(
        argc, argv, [argc, argv](const krb::cli::Options&) { return krb::cli::execWindowProgram(argc, argv); },
        krb::print::exportPdf);
}
