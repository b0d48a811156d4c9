// The PDF export: the finished workbook printed by LibreOffice headless, with
// a profile of its own and Kanrobe's font mapping, so the pages come out as
// the layout was made.
#pragma once

#include <chrono>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "sheet/sheet.h"

namespace krb::print {

enum class PdfFailure {
    NoLibreOffice,     // no soffice on the PATH
    CannotWrite,       // the target's folder refuses the file
    ConversionFailed,  // LibreOffice ran but wrote no PDF
    TimedOut,          // LibreOffice ran too long and was ended
    Stopped,           // the user stopped it
};

class PdfError : public std::runtime_error {
public:
    PdfError(PdfFailure failure, const std::string& message) : std::runtime_error(message), failure_(failure) {}
    PdfFailure failure() const { return failure_; }

private:
    PdfFailure failure_;
};

inline constexpr const char* kLibreOfficePackage = "libreoffice-calc-nogui";

struct PdfOptions {
    std::chrono::milliseconds timeout = std::chrono::minutes(3);
    std::stop_token stop;
};

// Writes the workbook as a PDF to pdfPath. The workbook and LibreOffice's
// files stay in a private temporary folder that is removed afterwards; the PDF
// takes the place of any file at pdfPath only once it is complete, so a failed
// run leaves an earlier PDF as it was. Throws PdfError, whose text names the
// cause (and what to install when LibreOffice is missing).
void exportPdf(sheet::Workbook& workbook, const std::string& pdfPath, const PdfOptions& options = {});

}  // namespace krb::print
