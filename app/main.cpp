// Kanrobe: the headless command line, or the main window when no headless
// action is asked for. This executable loads Qt only where it is linked in
// whole (Windows); elsewhere a run with --pdf goes to the PDF program.
#include "app/cli/program.h"
#ifdef KANROBE_DRAWS_PDF
#include "print/pdf_export.h"
#endif

int main(int argc, char** argv) {
#ifdef KANROBE_DRAWS_PDF
    const krb::cli::PdfWriter writePdf = krb::print::exportPdf;
#else
    const krb::cli::PdfWriter writePdf;
#endif
    return krb::cli::programMain(
        argc, argv, [argc, argv](const krb::cli::Options&) { return krb::cli::execWindowProgram(argc, argv); },
        writePdf);
}
