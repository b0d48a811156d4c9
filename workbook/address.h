// Cell addresses as the user types them: "A1", "k1", "$C$15", "A1:J50".
#pragma once

#include <string>
#include <string_view>

#include "sheet/sheet.h"

namespace krb::workbook {

inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384;  // XFD

// "A1:J50" or "k1"; letters without regard to case, "$" allowed. Throws
// sheet::SheetError for anything else.
sheet::Area parseAddress(std::string_view address);

// Column number (1-based) of "A".."XFD", or 0 when the text is not one.
int columnNumber(std::string_view letters);
using sheet::cellName;       // "C15"
using sheet::columnLetters;  // "BP"
using sheet::rangeName;      // "A1:J50", or "C15" for one cell

}  // namespace krb::workbook
