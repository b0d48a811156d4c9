// The embedded spreadsheet application: the engine behind the sheet interface.
#pragma once

#include <memory>

#include "export/sheet.h"

namespace krb::workbook {

// A new, invisible instance of the embedded spreadsheet application.
std::unique_ptr<sheet::Application> createApplication();

}  // namespace krb::workbook
