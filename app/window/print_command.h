// 印刷... (Ctrl+P): the job laid out as the export makes it, the system's
// print dialog with its pages and a page range, then the pages drawn onto
// the printer by the same painter as the PDF and the preview.
#pragma once

#include "inputs/form.h"

class QPrinter;
class QWidget;

namespace krb::window {

class PrintCommand {
public:
    PrintCommand(const Form& form, QWidget* window) : form_(form), window_(window) {}

    // Every failure ends in a message box that names its cause.
    void run();

private:
    const Form& form_;
    QWidget* window_;
};

}  // namespace krb::window
