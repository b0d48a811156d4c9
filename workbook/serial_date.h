// Dates as day numbers on the spreadsheet's scale, where 1899/12/30 is day 0.
#pragma once

#include <optional>

#include "sheet/sheet.h"

namespace krb::workbook {

// The serial of a real calendar date from 1899/12/30 to 9999/12/31.
std::optional<double> dateSerial(int year, int month, int day);
// The calendar date of a whole serial from 0 to the serial of 9999/12/31.
std::optional<sheet::CellDate> serialDate(double serial);
// 0 = Sunday .. 6 = Saturday.
int serialWeekday(double serial);

}  // namespace krb::workbook
