#include "print/pdf_export.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "files/whole_file.h"
#include "platform/child_process.h"
#include "platform/libreoffice.h"
#include "platform/private_folder.h"
#include "platform/utf8_path.h"
#include "print/font_mapping.h"
#include "storage/replace_file.h"

namespace krb::print {

namespace {

// What LibreOffice said last, after a colon; empty when it said nothing.
std::string lastWords(const std::string& log) {
    std::string text;
    try {
        text = files::readWholeFile(log);
    } catch (const std::exception&) {
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    constexpr std::size_t kKeep = 600;
    if (text.empty()) return {};
    return ":\n" + (text.size() > kKeep ? "..." + text.substr(text.size() - kKeep) : text);
}

// LibreOffice ended by itself without a PDF: most often a part of it is missing.
PdfError failedConversion(const std::string& why, const std::string& log) {
    return PdfError(PdfFailure::ConversionFailed, "LibreOffice could not convert the workbook to PDF (" + why + ")" +
                                                      lastWords(log) + "\nCheck that the package " +
                                                      platform::libreOfficePackage() + " is installed completely.");
}

// One conversion's private folder and the fixed names inside it: the user's
// file name never reaches LibreOffice.
struct Workspace {
    platform::PrivateFolder folder;
    std::string book = folder.path() + "/document.xlsx";
    std::string output = folder.path() + "/pdf";
    std::string temporary = folder.path() + "/tmp";  // LibreOffice's TMPDIR
    std::string log = folder.path() + "/soffice.log";
    std::string fontconfig = folder.path() + "/fonts.conf";
    std::string profileUrl = platform::profileUrl(folder.path() + "/profile");

    ~Workspace() { platform::removeLibreOfficeLeftovers(profileUrl); }
};

std::unique_ptr<Workspace> prepare(sheet::Workbook& workbook, const PdfOptions& options) {
    std::unique_ptr<Workspace> work;
    try {
        work = std::make_unique<Workspace>();
    } catch (const std::system_error& e) {
        throw PdfError(PdfFailure::CannotPrepare, e.what());
    }
    if (!work->folder.notice().empty() && options.notice) options.notice(work->folder.notice());
    try {
        std::filesystem::create_directory(platform::filesystemPath(work->output));
        std::filesystem::create_directory(platform::filesystemPath(work->temporary));
        installFontconfigFile(work->fontconfig);
        workbook.saveCopyAs(work->book);
    } catch (const std::exception& e) {
        throw PdfError(PdfFailure::CannotPrepare, std::string("cannot prepare the PDF export: ") + e.what());
    }
    return work;
}

// Runs LibreOffice on the workspace's workbook; returns the PDF it wrote.
std::string convert(const std::string& libreOffice, const Workspace& work, const PdfOptions& options,
                    const std::string& pdfPath) {
    platform::ChildRun run;
    run.arguments = {libreOffice, "-env:UserInstallation=" + work.profileUrl, "--headless", "--norestore",
                     "--convert-to", "pdf", "--outdir", work.output, work.book};
    run.settings = {"FONTCONFIG_FILE=" + work.fontconfig, "TMPDIR=" + work.temporary};
    run.outputPath = work.log;
    run.timeout = options.timeout;
    run.stop = options.stop;
    platform::ChildResult result;
    try {
        result = platform::runChild(run);
    } catch (const std::system_error& e) {
        throw failedConversion(e.what(), work.log);
    }

    const std::string notWritten = "; " + pdfPath + " was not written";
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(options.timeout).count();
    switch (result.end) {
    case platform::ChildEnd::Stopped:
        throw PdfError(PdfFailure::Stopped, "the PDF export was stopped" + notWritten);
    case platform::ChildEnd::TimedOut:
        throw PdfError(PdfFailure::TimedOut,
                       "LibreOffice took longer than " + std::to_string(seconds) + " s and was ended" + notWritten);
    case platform::ChildEnd::Exited:
        break;
    }
    if (!result.endedBy.empty())
        throw PdfError(PdfFailure::LibreOfficeEnded,
                       "LibreOffice was ended by " + result.endedBy + " before it wrote the PDF" + notWritten +
                           lastWords(work.log));
    if (result.exitCode != 0) throw failedConversion("exit " + std::to_string(result.exitCode), work.log);
    // LibreOffice exits 0 also when it could not load the workbook.
    std::string pdf;
    try {
        pdf = files::readWholeFile(work.output + "/document.pdf");
    } catch (const std::exception&) {
    }
    if (!pdf.starts_with("%PDF-")) throw failedConversion("no PDF written", work.log);
    return pdf;
}

}  // namespace

void exportPdf(sheet::Workbook& workbook, const std::string& pdfPath, const PdfOptions& options) {
    const std::string libreOffice = platform::findLibreOffice();
    if (libreOffice.empty())
        throw PdfError(PdfFailure::NoLibreOffice, std::string("LibreOffice is needed for the PDF and was not found (") +
                                                      platform::libreOfficeWhereLooked() + "): install the package " +
                                                      platform::libreOfficePackage());
    // Refused now rather than after LibreOffice has run for many seconds; the
    // final replace still reports what changes in between.
    // The file's error stays within, for a caller that words its cause.
    try {
        storage::checkReplaceable(pdfPath);
    } catch (const storage::FileError& e) {
        std::throw_with_nested(PdfError(PdfFailure::CannotWrite, e.what()));
    }
    const std::string pdf = convert(libreOffice, *prepare(workbook, options), options, pdfPath);
    try {
        files::replaceWholeFile(pdfPath, pdf);
    } catch (const std::exception& e) {
        std::throw_with_nested(PdfError(PdfFailure::CannotWrite, e.what()));
    }
}

}  // namespace krb::print
