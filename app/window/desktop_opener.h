// Opens a workbook in the desktop's spreadsheet program with Kanrobe's font
// mapping in that program's environment, so that it shows the plan as it
// prints. The mapping takes effect when the opener starts a new program; a
// LibreOffice that is already running keeps the fonts it started with, as do
// programs a desktop session starts through a service of its own.
#pragma once

#include <QString>

namespace krb::window {

// The mapping is written as fonts.conf in the user's cache folder
// (~/.cache/kanrobe), again at every opening. Returns false when no program
// opened the file.
bool openWithFontMapping(const QString& path);

// Writes the mapping and returns its path; empty when it cannot be written or
// the system keeps none (Windows, whose programs have the plan's typefaces).
QString installedFontMapping();

}  // namespace krb::window
