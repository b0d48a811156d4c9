// Saving a workbook of the engine as an .xlsx file.
#pragma once

#include <string>

namespace krb::workbook {

class EngineWorkbook;

// Writes the whole file beside `path` first and puts it in place only when it
// is complete, so a failed save never leaves half a file over a good one.
// Throws sheet::SheetError with the reason on failure.
void writeXlsx(const EngineWorkbook&, const std::string& path);

}  // namespace krb::workbook
