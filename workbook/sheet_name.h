// The application's rules for worksheet names.
#pragma once

#include <string>
#include <string_view>

namespace krb::workbook {

inline constexpr size_t kMaxSheetNameLength = 31;  // characters, not bytes

// Why `name` cannot name a sheet (ignoring uniqueness), or empty when it can.
std::string sheetNameFault(std::string_view name);
// The names equal without regard to case (ASCII and full-width Latin letters).
bool sameSheetName(std::string_view a, std::string_view b);
// A name's key: two names are the same exactly when their keys are equal.
std::u32string sheetNameKey(std::string_view name);

}  // namespace krb::workbook
