#include "app/window/pdf_command.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "app/window/messages.h"
#include "app/window/output_name.h"
#include "app/window/qt_text.h"
#include "app/window/window_texts.h"
#include "app/window/workbook_viewer.h"
#include "export/export_run.h"
#include "print/pdf_export.h"
#include "workbook/application.h"

namespace krb::window {

namespace {

// What the user reads when the PDF could not be made, the system's own words under 詳細.
QString failureText(const print::PdfError& error, const QString& pdfPath) {
    switch (error.failure()) {
    case print::PdfFailure::CannotWrite: {
        const QString cause = writeFailureCause(systemCause(error));
        return QString(text::kCannotSave).arg(QFileInfo(pdfPath).fileName()) +
               (cause.isEmpty() ? QStringLiteral("理由は「詳細」にあります。") : "\n" + QString(text::kCause).arg(cause));
    }
    case print::PdfFailure::MissingFace:
        return QStringLiteral("PDFに使うフォントが見つかりませんでした。Kanrobe をインストールし直してください。");
    }
    return {};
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
        showExportFailure(window_, result.failure);
        return;
    }

    try {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        print::exportPdf(*result.workbook, QDir::toNativeSeparators(pdfPath).toStdString());
        QGuiApplication::restoreOverrideCursor();
    } catch (const print::PdfError& error) {
        QGuiApplication::restoreOverrideCursor();
        showError(window_, failureText(error, pdfPath), error);
        return;
    }
    openSaved(pdfPath, text::kPdfNotOpened, window_, opener_);
}

}  // namespace krb::window
