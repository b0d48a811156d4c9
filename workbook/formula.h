// The formulas the sheets write: literals, cell references, CHOOSE, WEEKDAY,
// + - * / & and brackets. A function the engine does not know evaluates to
// "#NAME?", as in the application.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sheet/sheet.h"
#include "workbook/cell_value.h"

namespace krb::workbook {

// The value of the cell at (row, column) on the same sheet.
using CellLookup = std::function<CellValue(int row, int column)>;

// A formula's expression, read once and shared by every cell whose formula
// has the same shape: the same text once each relative reference is taken as
// a step from the cell that holds it ("=C4*2" in C5 and "=D4*2" in D5).
class Formula {
public:
    struct Node;
    explicit Formula(Node root);
    ~Formula();
    // The value in the cell at (row, column).
    CellValue evaluate(const CellLookup& lookup, int row, int column) const;

private:
    std::unique_ptr<const Node> root_;
};

// A formula as a cell holds it: the saved form and the shared expression.
struct CellFormula {
    std::string text;
    std::shared_ptr<const Formula> formula;
};

// The expressions read so far, by shape.
class FormulaShapes {
public:
    // The formula entered into every cell of the area at once, row by row.
    // Throws sheet::SheetError as normalizeFormula does.
    std::vector<CellFormula> readArea(std::string_view formula, const sheet::Area& area);

private:
    std::unordered_map<std::string, std::shared_ptr<const Formula>> shapes_;
};

// The formula ("=...") in the form it is saved: names and references in
// capitals, relative references moved by (rows, columns) as when one formula
// is entered into every cell of a range. Throws sheet::SheetError when it is
// not a well-formed formula or a moved reference leaves the sheet.
std::string normalizeFormula(std::string_view formula, int rows = 0, int columns = 0);

}  // namespace krb::workbook
