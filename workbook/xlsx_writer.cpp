#include "workbook/xlsx_writer.h"

#include "workbook/engine.h"

namespace krb::workbook {

void writeXlsx(const EngineWorkbook&, const std::string& path) {
    throw sheet::SheetError("saving is not available yet: " + path);
}

}  // namespace krb::workbook
