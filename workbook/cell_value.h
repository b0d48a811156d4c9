// A value as the spreadsheet computes it: what a cell or a formula yields.
#pragma once

#include <string>

namespace krb::workbook {

struct CellValue {
    enum class Kind { Empty, Number, Text, Error };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;  // the text, or the error's name ("#NAME?")

    static CellValue ofNumber(double n) { return {Kind::Number, n, {}}; }
    static CellValue ofText(std::string t) { return {Kind::Text, 0, std::move(t)}; }
    static CellValue ofError(std::string name) { return {Kind::Error, 0, std::move(name)}; }
};

}  // namespace krb::workbook
