#include "print/pdf_export.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdio>
#include <exception>
#include <memory>

#include "files/whole_file.h"
#include "pages/sheet_pages.h"
#include "platform/display.h"
#include "print/print_faces.h"
#include "print/printed_pages.h"
#include "storage/replace_file.h"
#include "workbook/engine.h"

namespace krb::print {
namespace {

// Qt's notes on its own set-up (no runtime folder on a server) are not the
// user's business; its errors still are.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "kanrobe: %s\n", qPrintable(message));
}

// Qt Gui for the call when the program has none; without a display, on
// Qt's offscreen platform.
std::unique_ptr<QGuiApplication> guiForPrinting() {
    if (QCoreApplication::instance()) return nullptr;
    qInstallMessageHandler(keepQtQuiet);
    static char program[] = "kanrobe", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {program, option, platform, nullptr};
    static int argc = platform::displayAvailable() ? 1 : 3;
    return std::make_unique<QGuiApplication>(argc, argv);
}

QByteArray drawn(const std::vector<pages::Page>& pages, const PrintFaces& faces) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Kanrobe"));
    writer.setResolution(1200);
    printPages(writer, pages, faces);
    return pdf;
}

}  // namespace

void exportPdf(sheet::Workbook& workbook, const std::string& pdfPath) {
    // The file's error stays within, for a caller that words its cause.
    try {
        storage::checkReplaceable(pdfPath);
    } catch (const storage::FileError& e) {
        std::throw_with_nested(PdfError(PdfFailure::CannotWrite, e.what()));
    }
    const auto gui = guiForPrinting();
    const workbook::EngineWorkbook& book = workbook::inspect(workbook);
    const PrintFaces faces(pages::workbookFaces(book));
    const QByteArray pdf = drawn(pages::workbookPages(book, faces), faces);
    try {
        files::replaceWholeFile(pdfPath, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    } catch (const std::exception& e) {
        std::throw_with_nested(PdfError(PdfFailure::CannotWrite, e.what()));
    }
}

}  // namespace krb::print
