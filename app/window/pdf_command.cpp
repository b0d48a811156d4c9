/*
 * Turns the form into a workbook on the calling thread, then has a worker thread convert that
 * workbook to a PDF while a nested event loop keeps the window alive. The stop sources all feed
 * one stop_source whose token the conversion holds. The worker's exception is carried back and
 * rethrown here, where failureText chooses the message; with no exception the PDF is opened.
 */
#include "app/window/pdf_command.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>
#include <exception>
#include <optional>
#include <stop_token>

#include "app/window/messages.h"
#include "app/window/output_name.h"
#include "app/window/qt_text.h"
#include "app/window/window_texts.h"
#include "app/window/workbook_viewer.h"
#include "export/export_run.h"
#include "platform/interrupt_stop.h"
#include "platform/libreoffice.h"
#include "print/pdf_export.h"
#include "workbook/application.h"

namespace krb::window {

namespace {

const QString kConverting = QStringLiteral("PDFに変換しています。しばらくお待ちください。");
const QString kStop = QStringLiteral("中止");
const QString kSeeDetails = QStringLiteral("LibreOffice が伝えた内容は「詳細」にあります。");
const QString kWhyInDetails = QStringLiteral("理由は「詳細」にあります。");

// What the user reads when the PDF could not be made, the system's and
// LibreOffice's own words under 詳細; nothing when they stopped it.
std::optional<QString> failureText(const print::PdfError& error, const QString& pdfPath) {
    const QString package = qt(platform::libreOfficePackage());
    switch (error.failure()) {
    case print::PdfFailure::NoLibreOffice:
        return QStringLiteral("PDFに変換するには LibreOffice が必要です。パッケージ %1 をインストールしてください。").arg(package);
    case print::PdfFailure::CannotWrite: {
        // When no cause can be worded, the message points to the details instead of ending without
        // a reason.
        const QString cause = writeFailureCause(systemCause(error));
        return QString(text::kCannotSave).arg(QFileInfo(pdfPath).fileName()) +
               (cause.isEmpty() ? kWhyInDetails : "\n" + QString(text::kCause).arg(cause));
    }
    case print::PdfFailure::CannotPrepare:
        return QStringLiteral("PDFに変換するための一時フォルダーを用意できませんでした。") + kWhyInDetails;
    case print::PdfFailure::ConversionFailed:
        return QStringLiteral("LibreOffice でPDFに変換できませんでした。") + kSeeDetails +
               QStringLiteral("\nパッケージ %1 が正しくインストールされているか確認してください。").arg(package);
    case print::PdfFailure::LibreOfficeEnded:
        return QStringLiteral("LibreOffice が変換の途中で終了させられたため、PDFを作れませんでした。") + kSeeDetails;
    case print::PdfFailure::TimedOut:
        return QStringLiteral("PDFへの変換に時間がかかりすぎたため中止しました。");
    case print::PdfFailure::Stopped:
        // The user asked for the stop, so exportTo returns without a message box.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

QString pdfFileName(const std::string& jobName) {
    // workbookFileName has already replaced slashes, so QFileInfo sees no folder in the job name.
    // completeBaseName drops only the last extension: a job A.B keeps its dot. As .pdf is a byte
    // shorter than .xlsx, the length still fits.
    return QFileInfo(QString::fromStdString(workbookFileName(jobName))).completeBaseName() + ".pdf";
}

void PdfCommand::run() {
    const QString folder = form_.FileName.empty() ? QDir::homePath()
                                                  : QFileInfo(QString::fromStdString(form_.FileName)).absolutePath();
    QFileDialog dialog(window_, QString(), QDir(folder).filePath(pdfFileName(form_.text("Edit55"))),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    exportTo(dialog.selectedFiles().first());
}

void PdfCommand::exportTo(const QString& pdfPath) {
    // A refused job ends here, before any thread or dialog exists.
    ExportedWorkbook result = krb::Button128Click(form_, workbook::embeddedApplication());
    if (!result.workbook) {
        showExportFailure(window_, result.failure);
        return;
    }

    // LibreOffice runs for many seconds: off this thread, so the window stays drawn
    // and the progress dialog can stop it. So can the window's end and SIGTERM:
    // LibreOffice is ended and its folder removed before this program goes.
    platform::InterruptStop interrupt;
    std::stop_source stop;
    // Runs at once if the interrupt came before this line. Declared after stop, it is destroyed
    // first, so the callback cannot reach a dead stop_source.
    std::stop_callback stopOnInterrupt(interrupt.token(), [&stop] { stop.request_stop(); });
    // An exception must not leave the thread's function. The worker writes this, and it is read
    // only after wait() has returned.
    std::exception_ptr failure;
    sheet::Workbook& book = *result.workbook;
    const std::string target = QDir::toNativeSeparators(pdfPath).toStdString();
    print::PdfOptions options;
    options.stop = stop.get_token();
    QThread* worker = QThread::create([&] {
        try {
            print::exportPdf(book, target, options);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // Equal minimum and maximum make the bar show activity without a percentage.
    QProgressDialog progress(kConverting, kStop, 0, 0, window_);
    progress.setWindowTitle(text::kPdf);
    // The nested loop below keeps delivering events; modality keeps the user from working in
    // window_ meanwhile.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QObject::connect(&progress, &QProgressDialog::canceled, [&stop] { stop.request_stop(); });
    QEventLoop loop;
    // Connected before start(): a worker that finished earlier would otherwise never end the loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    progress.show();
    loop.exec();
    if (!worker->isFinished()) stop.request_stop();  // the application is quitting
    // The worker uses book, target, options and failure by reference, so this function must not go
    // on or return until the thread has ended, even after a stop.
    worker->wait();
    delete worker;
    progress.reset();
    // Only now, with the conversion over, is a held interrupt let through.
    interrupt.passOn();

    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const print::PdfError& error) {
        if (const auto text = failureText(error, pdfPath)) showError(window_, *text, error);
        return;
    }
    openSaved(pdfPath, text::kPdfNotOpened, window_, opener_);
}

}  // namespace krb::window
