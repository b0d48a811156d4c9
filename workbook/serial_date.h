// Dates as day numbers on the spreadsheet's 1900 scale: 1900/1/1 is day 1,
// 1900/2/28 day 59, the spreadsheet's own 1900/2/29 day 60, 1900/3/1 day 61.
#pragma once

#include <optional>

#include "sheet/sheet.h"

namespace krb::workbook {

// The serial of a real calendar date from 1900/1/1 to 9999/12/31.
std::optional<double> dateSerial(int year, int month, int day);
// The date the spreadsheet shows for a serial from 0 (1900/1/0) to the serial
// of 9999/12/31; 60 is 1900/2/29.
std::optional<sheet::CellDate> serialDate(double serial);
// 0 = Sunday .. 6 = Saturday, as the spreadsheet counts (before 1900/3/1 a
// day off the calendar's).
int serialWeekday(double serial);

}  // namespace krb::workbook
