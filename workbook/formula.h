// The formulas the sheets write: literals, cell references, CHOOSE, WEEKDAY,
// + - * / & and brackets. A function the engine does not know evaluates to
// "#NAME?", as in the application.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "workbook/cell_value.h"

namespace krb::workbook {

// The value of the cell at (row, column) on the same sheet.
using CellLookup = std::function<CellValue(int row, int column)>;

// A formula read once, when it is entered: its saved form and the expression
// the cell evaluates every time its value is asked for.
class Formula {
public:
    // Throws sheet::SheetError as normalizeFormula does.
    explicit Formula(std::string_view formula, int rows = 0, int columns = 0);
    const std::string& text() const { return text_; }  // the saved form
    CellValue evaluate(const CellLookup& lookup) const;

    struct Node;

private:
    std::string text_;
    std::shared_ptr<const Node> root_;
};

// The formula ("=...") in the form it is saved: names and references in
// capitals, relative references moved by (rows, columns) as when one formula
// is entered into every cell of a range. Throws sheet::SheetError when it is
// not a well-formed formula or a moved reference leaves the sheet.
std::string normalizeFormula(std::string_view formula, int rows = 0, int columns = 0);

CellValue evaluateFormula(std::string_view formula, const CellLookup& lookup);

}  // namespace krb::workbook
