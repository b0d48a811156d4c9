#include "app/window/pdf_command.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>
#include <QUrl>
#include <exception>
#include <optional>
#include <stop_token>

#include "app/window/output_name.h"
#include "export/export_run.h"
#include "print/pdf_export.h"
#include "workbook/application.h"

namespace krb::window {

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

const QString kConverting = QStringLiteral("PDFに変換しています。しばらくお待ちください。");
const QString kStop = QStringLiteral("中止");

// What the user reads when the PDF could not be made; nothing when they stopped it.
std::optional<QString> failureText(const print::PdfError& error) {
    const QString package = qt(print::kLibreOfficePackage);
    const QString detail = "\n\n" + QString::fromStdString(error.what());
    switch (error.failure()) {
    case print::PdfFailure::NoLibreOffice:
        return QStringLiteral("PDFに変換するには LibreOffice が必要です。パッケージ %1 をインストールしてください。").arg(package);
    case print::PdfFailure::CannotWrite:
        return QStringLiteral("PDFを保存できませんでした。") + detail;
    case print::PdfFailure::ConversionFailed:
        return QStringLiteral("LibreOffice でPDFに変換できませんでした。パッケージ %1 が正しくインストールされているか確認してください。")
                   .arg(package) + detail;
    case print::PdfFailure::TimedOut:
        return QStringLiteral("PDFへの変換に時間がかかりすぎたため中止しました。") + detail;
    case print::PdfFailure::Stopped:
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

QString pdfFileName(const std::string& jobName) {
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
    ExportedWorkbook result = krb::Button128Click(form_, workbook::embeddedApplication());
    if (!result.workbook) {
        QMessageBox::information(window_, window_->windowTitle(), qt(kExportFailedMessage));
        return;
    }

    // LibreOffice runs for many seconds: off this thread, so the window stays drawn
    // and the progress dialog can stop it.
    std::stop_source stop;
    std::exception_ptr failure;
    sheet::Workbook& book = *result.workbook;
    const std::string target = QDir::toNativeSeparators(pdfPath).toStdString();
    QThread* worker = QThread::create([&] {
        try {
            print::exportPdf(book, target, {.stop = stop.get_token()});
        } catch (...) {
            failure = std::current_exception();
        }
    });
    QProgressDialog progress(kConverting, kStop, 0, 0, window_);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QObject::connect(&progress, &QProgressDialog::canceled, [&stop] { stop.request_stop(); });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    progress.show();
    loop.exec();
    worker->wait();
    delete worker;
    progress.reset();

    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const print::PdfError& error) {
        if (const auto text = failureText(error)) QMessageBox::warning(window_, window_->windowTitle(), *text);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pdfPath)))
        QMessageBox::information(window_, window_->windowTitle(),
                                 QStringLiteral("PDFを保存しました。表示できるソフトが見つかりませんでした。\n") +
                                     QDir::toNativeSeparators(pdfPath));
}

}  // namespace krb::window
