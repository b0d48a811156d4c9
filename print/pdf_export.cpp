#include "print/pdf_export.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "files/whole_file.h"
#include "print/child_process.h"
#include "print/font_mapping.h"
#include "print/private_folder.h"

extern char** environ;

namespace krb::print {

namespace fs = std::filesystem;

namespace {

// LibreOffice's own name for its start program.
constexpr const char* kLibreOffice = "soffice";

fs::path findOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const fs::path folder(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty() || !folder.is_absolute()) continue;  // never the working folder
        const fs::path candidate = folder / program;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// Refuses early a target that could not be written, before LibreOffice runs
// for a minute; the final replace still reports any later failure.
void checkTarget(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    if (fs::is_directory(target, ec))
        throw PdfError(PdfFailure::CannotWrite, "cannot write " + target.string() + ": it is a folder");
    if (!fs::is_directory(folder, ec))
        throw PdfError(PdfFailure::CannotWrite, "cannot write " + target.string() + ": no folder " + folder.string());
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw PdfError(PdfFailure::CannotWrite, "cannot write " + target.string() + ": " + std::strerror(errno));
}

// file:// URL of an absolute path, every byte outside the unreserved set escaped.
std::string fileUrl(const fs::path& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// This program's environment, with the font mapping and a temporary folder
// that goes with the private one.
std::vector<std::string> childEnvironment(const fs::path& fontconfig, const fs::path& temporary) {
    std::vector<std::string> out;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("FONTCONFIG_FILE=") && !text.starts_with("TMPDIR=")) out.emplace_back(text);
    }
    out.push_back("FONTCONFIG_FILE=" + fontconfig.string());
    out.push_back("TMPDIR=" + temporary.string());
    return out;
}

std::string lastLines(const fs::path& log) {
    std::string text;
    try {
        text = files::readWholeFile(log.string());
    } catch (const std::exception&) {
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    constexpr std::size_t kKeep = 600;
    return text.size() > kKeep ? "..." + text.substr(text.size() - kKeep) : text;
}

std::string failedMessage(const std::string& why, const fs::path& log) {
    std::string message = "LibreOffice could not convert the workbook to PDF (" + why + ")";
    if (const std::string output = lastLines(log); !output.empty()) message += ":\n" + output;
    return message + "\nCheck that the package " + kLibreOfficePackage + " is installed completely.";
}

// One conversion's private folder and the fixed names inside it: the user's
// file name never reaches LibreOffice.
struct Workspace {
    PrivateFolder folder;
    fs::path book = folder.path() / "document.xlsx";
    fs::path output = folder.path() / "pdf";
    fs::path temporary = folder.path() / "tmp";
    fs::path log = folder.path() / "soffice.log";
    fs::path fontconfig = folder.path() / "fonts.conf";
};

std::unique_ptr<Workspace> prepare(sheet::Workbook& workbook) {
    try {
        auto work = std::make_unique<Workspace>();
        fs::create_directory(work->output);
        fs::create_directory(work->temporary);
        installFontconfigFile(work->fontconfig.string());
        workbook.saveCopyAs(work->book.string());
        return work;
    } catch (const std::exception& e) {
        throw PdfError(PdfFailure::ConversionFailed, std::string("cannot prepare the PDF export: ") + e.what());
    }
}

// Runs LibreOffice on the workspace's workbook; returns the PDF it wrote.
std::string convert(const fs::path& libreOffice, const Workspace& work, const PdfOptions& options,
                    const std::string& pdfPath) {
    ChildRun run;
    run.arguments = {libreOffice.string(), "-env:UserInstallation=" + fileUrl(work.folder.path() / "profile"),
                     "--headless", "--norestore", "--convert-to", "pdf", "--outdir", work.output.string(),
                     work.book.string()};
    run.environment = childEnvironment(work.fontconfig, work.temporary);
    run.outputPath = work.log.string();
    run.timeout = options.timeout;
    run.stop = options.stop;
    ChildResult result;
    try {
        result = runChild(run);
    } catch (const std::system_error& e) {
        throw PdfError(PdfFailure::ConversionFailed, failedMessage(e.what(), work.log));
    }

    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(options.timeout).count();
    switch (result.end) {
    case ChildEnd::Stopped:
        throw PdfError(PdfFailure::Stopped, "the PDF export was stopped; " + pdfPath + " was not written");
    case ChildEnd::TimedOut:
        throw PdfError(PdfFailure::TimedOut, "LibreOffice took longer than " + std::to_string(seconds) +
                                                 " s and was ended; " + pdfPath + " was not written");
    case ChildEnd::Exited:
        break;
    }
    if (result.exitCode != 0)
        throw PdfError(PdfFailure::ConversionFailed, failedMessage("exit " + std::to_string(result.exitCode), work.log));
    // LibreOffice exits 0 also when it could not load the workbook.
    std::string pdf;
    try {
        pdf = files::readWholeFile((work.output / "document.pdf").string());
    } catch (const std::exception&) {
    }
    if (!pdf.starts_with("%PDF-")) throw PdfError(PdfFailure::ConversionFailed, failedMessage("no PDF written", work.log));
    return pdf;
}

}  // namespace

void exportPdf(sheet::Workbook& workbook, const std::string& pdfPath, const PdfOptions& options) {
    const fs::path libreOffice = findOnPath(kLibreOffice);
    if (libreOffice.empty())
        throw PdfError(PdfFailure::NoLibreOffice, std::string("LibreOffice is needed for the PDF and was not found "
                                                              "(no soffice on the PATH): install the package ") +
                                                      kLibreOfficePackage);
    checkTarget(pdfPath);
    const std::string pdf = convert(libreOffice, *prepare(workbook), options, pdfPath);
    try {
        files::replaceWholeFile(pdfPath, pdf);
    } catch (const std::exception& e) {
        throw PdfError(PdfFailure::CannotWrite, e.what());
    }
}

}  // namespace krb::print
