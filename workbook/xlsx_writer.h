// Saving a workbook of the engine as an .xlsx file.
#pragma once

#include <string>

namespace krb::workbook {

class EngineWorkbook;

// Writes the whole file and puts it in place only when it is complete and on
// the disk (see storage/replace_file.h), so a failed or interrupted save
// never leaves half a file over a good one. Texts are stored in the form
// every reader gives back unchanged (see stored_text.h). Throws
// sheet::SheetError with the reason on failure.
void writeXlsx(const EngineWorkbook&, const std::string& path);

}  // namespace krb::workbook
