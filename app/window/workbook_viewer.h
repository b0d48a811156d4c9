// The finished workbook for the user: saved where the user chose and opened
// in the desktop's spreadsheet program.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "app/window/save_dialog.h"
#include "sheet/sheet.h"

class QWidget;

namespace krb::window {

// Opens a file or folder in the desktop's program for it; calls
// `nothingOpened` (perhaps later) when no program opened it.
using FileOpener = std::function<void(const QString& path, std::function<void()> nothingOpened)>;
FileOpener desktopOpener();

// The save dialog of the export: 施工計画書【job name】.xlsx proposed in
// `folder`; a chosen name without the extension gets ".xlsx".
SaveQuestion workbookSaveQuestion(const QString& folder, const std::string& jobName);

// Saves the workbook to `path` and opens it. A failed save is shown with its
// reason; when nothing opens the workbook, a message gives its path and a
// button that opens its folder. Returns whether the workbook was saved.
bool saveAndOpenWorkbook(sheet::Workbook& workbook, const QString& path, QWidget* parent, const FileOpener& opener);

// Opens a file just saved; when no program opens it, `notOpened` (%1 the
// path) says where it is, with a button that opens its folder.
void openSaved(const QString& path, const QString& notOpened, QWidget* parent, const FileOpener& opener);

}  // namespace krb::window
