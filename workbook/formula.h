// The formulas the sheets write: literals, cell references, CHOOSE, WEEKDAY,
// + - * / & and brackets. A function the engine does not know evaluates to
// "#NAME?", as in the application.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "workbook/cell_value.h"

namespace krb::workbook {

// The value of the cell at (row, column) on the same sheet.
using CellLookup = std::function<CellValue(int row, int column)>;

// The formula ("=...") in the form it is saved: names and references in
// capitals. Throws sheet::SheetError when it is not a well-formed formula.
std::string normalizeFormula(std::string_view formula);

CellValue evaluateFormula(std::string_view formula, const CellLookup& lookup);

}  // namespace krb::workbook
