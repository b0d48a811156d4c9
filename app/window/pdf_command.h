// The PDF command of the window (File menu and the button beside エクセル変換):
// the export run, then the workbook printed to a PDF by LibreOffice while a
// progress dialog shows, then the PDF opened in the desktop's viewer (or,
// when nothing opens it, where it was saved).
#pragma once

#include <QString>

#include "app/window/workbook_viewer.h"
#include "inputs/form.h"

class QWidget;

namespace krb::window {

class PdfCommand {
public:
    // `opener` opens the PDF once it is written (desktopOpener()).
    PdfCommand(Form& form, QWidget* window, FileOpener opener)
        : form_(form), window_(window), opener_(std::move(opener)) {}

    // Asks where the PDF goes, then exports to it.
    void run();
    // Exports the job to pdfPath. Every failure ends in a message box that
    // names its cause; an earlier file at pdfPath is replaced only by a whole PDF.
    // A stop from the progress dialog, the application's end or an interrupt
    // (SIGTERM) ends LibreOffice and removes its files; an interrupt then has
    // its usual effect.
    void exportTo(const QString& pdfPath);

private:
    Form& form_;
    QWidget* window_;
    FileOpener opener_;
};

// 施工計画書【job name】.pdf, as the workbook is named.
QString pdfFileName(const std::string& jobName);

}  // namespace krb::window
