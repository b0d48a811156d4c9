// Shows a finished workbook to the user: saved into a private folder under
// its document name and opened in the desktop's spreadsheet program.
#pragma once

#include <string>

#include "sheet/sheet.h"

class QWidget;

namespace krb {

// Saves the workbook as 施工計画書【jobName】.xlsx in a folder of its own
// inside this program's private temporary folder and opens it. When no
// program opens it, a message box tells the user where the file is; a failed
// save is reported in a warning box.
void showWorkbook(sheet::Workbook& workbook, const std::string& jobName, QWidget* parent);

}  // namespace krb
