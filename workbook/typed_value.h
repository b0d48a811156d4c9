// What a text becomes as a cell's value: a number or date with the format it
// implies, read as a Japanese spreadsheet reads them when typed (full-width
// digits and signs as half-width ones, blanks around the value ignored,
// "1.5E3", era dates such as "令和6年8月1日" and "R6.8.1"), or else the text
// exactly as given. A text the spreadsheet would take for a formula
// ("=A1", "+x", "@x") is text here, as if typed after an apostrophe: values
// come from the user, and formulas are written only as formulas.
#pragma once

#include <string>
#include <string_view>

namespace krb::workbook {

struct TypedEntry {
    enum class Kind { Text, Number, Formula };
    Kind kind = Kind::Text;
    double number = 0;
    std::string text;    // the text or the formula ("=..."), as given
    std::string format;  // the format the entry gives a cell that has none
};

TypedEntry readAsTyped(std::string_view typed);

}  // namespace krb::workbook
