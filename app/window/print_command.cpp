/*
 * Lays the job out afresh on the calling thread, so the print shows the form as it stands and not
 * what a preview last held. A refusal, a layout error, an empty job or a missing font ends the
 * command before the print dialog opens. After it, the chosen pages are passed to the print code
 * as a span over the job's own vector.
 */
#include "app/window/print_command.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "app/window/messages.h"
#include "app/window/pdf_command.h"
#include "app/window/preview_layout.h"
#include "app/window/window_texts.h"
#include "print/pdf_export.h"

namespace krb::window {

void PrintCommand::run() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const LaidOutJob job = layOutJob(form_);
    QGuiApplication::restoreOverrideCursor();
    if (job.refused) return showExportFailure(window_, *job.refused);
    if (!job.error.isEmpty()) return showInformation(window_, job.error);
    const std::vector<pages::Page>& pages = job.printed.pages;
    if (pages.empty()) return showInformation(window_, text::kNoPages);
    std::unique_ptr<print::PrintFaces> faces;
    try {
        faces = std::make_unique<print::PrintFaces>(job.printed.faces);
    } catch (const print::PdfError& error) {
        return showError(window_, text::kFontMissing, error);
    }

    // The pages' own paper, drawn from its corner: the printer's margins are the sheets'.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setCreator(QStringLiteral("Kanrobe"));
    // Takes off the four characters of .pdf, leaving the document the same name as the exported
    // file.
    printer.setDocName(pdfFileName(form_.text("Edit55")).chopped(4));
    QPrintDialog dialog(&printer, window_);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, int(pages.size()));
    if (dialog.exec() != QDialog::Accepted) return;

    std::span<const pages::Page> printed(pages);
    // A fromPage of 0 means that no range was set, and the whole job is printed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        const int from = std::clamp(printer.fromPage(), 1, int(pages.size()));
        // Clamped from below by from, so the length cannot be negative. Of 10 pages, 3 to 20
        // becomes 3 to 10: subspan(2, 8).
        const int to = std::clamp(printer.toPage(), from, int(pages.size()));
        printed = printed.subspan(std::size_t(from - 1), std::size_t(to - from + 1));
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printedWhole = print::printPages(printer, printed, *faces);
    QGuiApplication::restoreOverrideCursor();
    if (!printedWhole || printer.printerState() == QPrinter::Error) showInformation(window_, text::kPrintFailed);
}

}  // namespace krb::window
