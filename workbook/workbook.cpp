#include <algorithm>

#include "workbook/engine.h"
#include "workbook/sheet_name.h"
#include "workbook/xlsx_writer.h"

namespace krb::workbook {

EngineWorkbook::EngineWorkbook(EngineApplication& app, int sheets) : app_(app) {
    for (int i = 0; i < sheets; ++i) sheetsAdd();
}

void EngineWorkbook::sheetsAdd() {
    if (sheets_.size() >= 65535) throw sheet::SheetError("too many sheets");
    // The next "Sheet<k>" whose name no sheet has, ignoring case.
    for (int k = 1;; ++k) {
        std::string name = "Sheet" + std::to_string(k);
        bool taken = std::any_of(sheets_.begin(), sheets_.end(),
                                 [&](const auto& s) { return sameSheetName(s->name(), name); });
        if (!taken) {
            sheets_.push_back(std::make_unique<EngineWorksheet>(*this, name));
            return;
        }
    }
}

EngineWorksheet& EngineWorkbook::sheet(int n) {
    return const_cast<EngineWorksheet&>(static_cast<const EngineWorkbook&>(*this).sheet(n));
}

const EngineWorksheet& EngineWorkbook::sheet(int n) const {
    if (n < 1 || n > sheetsCount())
        throw sheet::SheetError("no worksheet " + std::to_string(n) + " (the workbook has " +
                                std::to_string(sheetsCount()) + ")");
    return *sheets_[n - 1];
}

void EngineWorkbook::checkSheetName(std::string_view name, const EngineWorksheet* renamed) const {
    if (std::string fault = sheetNameFault(name); !fault.empty())
        throw sheet::SheetError(fault + ": \"" + std::string(name) + "\"");
    for (const auto& s : sheets_)
        if (s.get() != renamed && sameSheetName(s->name(), name))
            throw sheet::SheetError("a sheet named \"" + std::string(name) + "\" exists already");
}

void EngineWorkbook::saveCopyAs(const std::string& path) { writeXlsx(*this, path); }

}  // namespace krb::workbook
