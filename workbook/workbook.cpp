/*
 * Keeps the workbook's worksheets in order and their names unique regardless of case. nameKeys_
 * holds the key of each sheet's name, so sheetsAdd and checkSheetName can test a name without
 * walking the sheets. A sheet being renamed calls checkSheetName first and sheetRenamed after,
 * which changes the keys unchecked.
 */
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
    // The first "Sheet<k>" whose name no sheet has, ignoring case.
    for (int k = firstFreeDefault_;; ++k) {
        std::string name = "Sheet" + std::to_string(k);
        if (nameKeys_.insert(sheetNameKey(name)).second) {
            sheets_.push_back(std::make_unique<EngineWorksheet>(*this, name));
            // Only a lower bound: the insertion above still skips names that renamed sheets have
            // taken.
            firstFreeDefault_ = k + 1;
            return;
        }
    }
}

void EngineWorkbook::sheetRenamed(std::string_view from, std::string_view to) {
    // The old key goes first: from "Data" to "DATA" both keys are equal, and the other order would
    // lose the name.
    nameKeys_.erase(sheetNameKey(from));
    nameKeys_.insert(sheetNameKey(to));
    // A default name given up may be handed out again.
    const std::u32string key = sheetNameKey(from);
    // Nine digits at most, so stoi cannot overflow an int; "Sheet01" is passed over because
    // sheetsAdd never makes such a name.
    if (key.size() > 5 && key.compare(0, 5, U"SHEET") == 0 && key[5] != U'0' &&
        std::all_of(key.begin() + 5, key.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; }) &&
        key.size() <= 14)
        firstFreeDefault_ = std::min(firstFreeDefault_, std::stoi(std::string(key.begin() + 5, key.end())));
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
    if (nameKeys_.contains(sheetNameKey(name)) && !(renamed && sameSheetName(renamed->name(), name)))
        throw sheet::SheetError("a sheet named \"" + std::string(name) + "\" exists already");
}

void EngineWorkbook::saveCopyAs(const std::string& path) { writeXlsx(*this, path); }

}  // namespace krb::workbook
