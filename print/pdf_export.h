// The PDF export: the workbook's sheets laid out into pages (pages/) and
// drawn by Qt's PDF writer, the plan's fonts embedded as subsets.
#pragma once

#include <stdexcept>
#include <string>

#include "sheet/sheet.h"

namespace krb::print {

enum class PdfFailure {
    CannotWrite,  // the target refuses the file (told before anything is drawn when it can be)
    MissingFace,  // a typeface of the plan has no font here
};

class PdfError : public std::runtime_error {
public:
    PdfError(PdfFailure failure, const std::string& message) : std::runtime_error(message), failure_(failure) {}
    PdfFailure failure() const { return failure_; }

private:
    PdfFailure failure_;
};

// Writes the workbook as a PDF to pdfPath, one page size per sheet as its
// page set-up has it. A target that cannot be written is refused before the
// pages are drawn; the PDF takes the place of any file at pdfPath only once
// it is complete, so a failed run leaves an earlier PDF as it was. Runs
// without a display: a program with no Qt application yet gets one on the
// offscreen platform for the call. Throws PdfError.
void exportPdf(sheet::Workbook& workbook, const std::string& pdfPath);

}  // namespace krb::print
