// What a text becomes when a user types it into a cell of a Japanese
// spreadsheet: a formula, a number or date with the format it implies, or text.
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
