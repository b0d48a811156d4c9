// The embedded spreadsheet application: the engine behind the sheet interface.
#pragma once

#include <memory>

#include "sheet/sheet.h"

namespace krb::workbook {

// A new, invisible instance of the embedded spreadsheet application.
std::unique_ptr<sheet::Application> createApplication();

// The same, with Workbooks.Add starting a workbook with this many sheets
// (the application's "sheets in new workbook" option, 1 to 255).
std::unique_ptr<sheet::Application> createApplication(int sheetsInNewWorkbook);

// createApplication() as the export run is handed it.
inline sheet::ApplicationFactory embeddedApplication() {
    return [] { return createApplication(); };
}

}  // namespace krb::workbook
