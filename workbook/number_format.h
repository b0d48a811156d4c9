// Number formats as the user gives them (NumberFormatLocal): how a value is
// shown under one, and the format code saved in the file.
#pragma once

#include <string>
#include <string_view>

namespace krb::workbook {

inline constexpr std::string_view kGeneralFormat = "G/標準";

bool isGeneralFormat(std::string_view format);
bool isTextFormat(std::string_view format);  // "@": typed entries stay text
// A format that shows a positive number as a date ("yyyy", "m/d").
bool isDateFormat(std::string_view format);

// The shown text of a number under a format: "d" -> "1", "#,##0" -> "1,000".
std::string formatNumber(double value, std::string_view format);
// The number as the general format shows it: "1000", "0.5", "1.23457E+11".
std::string generalNumber(double value);

// The code saved in the file ("yyyy/M/D" -> "yyyy/m/d", "G/標準" -> "General").
std::string fileFormatCode(std::string_view format);
// Throws sheet::SheetError for a format the application would refuse.
void checkFormat(std::string_view format);

}  // namespace krb::workbook
