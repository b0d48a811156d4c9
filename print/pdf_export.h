// The PDF export: the finished workbook printed by LibreOffice headless, with
// a profile of its own and Kanrobe's font mapping, so the pages come out as
// the layout was made.
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "sheet/sheet.h"

namespace krb::print {

enum class PdfFailure {
    NoLibreOffice,     // LibreOffice is not installed
    CannotWrite,       // the target refuses the file (told before LibreOffice starts when it can be)
    CannotPrepare,     // no private folder for the run, or no room in it
    ConversionFailed,  // LibreOffice ended by itself without a PDF; its own words are in the message
    LibreOfficeEnded,  // something else ended LibreOffice before it wrote the PDF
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

struct PdfOptions {
    std::chrono::milliseconds timeout = std::chrono::minutes(3);
    std::stop_token stop;
    // Told what the user should know that does not stop the run (a TMPDIR
    // that cannot be used and was passed over).
    std::function<void(const std::string& notice)> notice;
};

// Writes the workbook as a PDF to pdfPath. A target that cannot be written is
// refused before LibreOffice starts. The workbook and LibreOffice's files stay
// in a private temporary folder that is removed afterwards, with whatever a
// stopped LibreOffice left elsewhere; the PDF takes the place of any file at
// pdfPath only once it is complete, so a failed run leaves an earlier PDF as
// it was. Throws PdfError, whose text names the cause (what to install when
// LibreOffice is missing, LibreOffice's own words when it failed).
void exportPdf(sheet::Workbook& workbook, const std::string& pdfPath, const PdfOptions& options = {});

}  // namespace krb::print
