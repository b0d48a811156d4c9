/*
 * Calendar dates and spreadsheet serials are converted through one day count from 1970, shifted by
 * one of two epochs. March 1900 is the border: earlier dates use an epoch a day later, which makes
 * room for the fictitious 1900/2/29 at 60, and both directions must switch at the same border.
 */
#include "workbook/serial_date.h"

#include <cmath>

namespace krb::workbook {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long daysFromCivil(long y, int m, int d) {
    // The year starts in March here, so the leap day falls at its end and needs no special case.
    y -= m <= 2;
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

sheet::CellDate civilFromDays(long z) {
    z += 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = z - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// From 1900/3/1 on, serials count from 1899/12/30. Before it the spreadsheet
// counts 1900/1/1 as 1 and keeps a 1900/2/29 that never was as 60.
const long kEpoch = daysFromCivil(1899, 12, 30);
const long kEarlyEpoch = daysFromCivil(1899, 12, 31);
const long kFirstOfMarch1900 = daysFromCivil(1900, 3, 1);
constexpr double kFictitiousLeapDay = 60;
const long kLastSerial = daysFromCivil(9999, 12, 31) - kEpoch;

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::optional<double> dateSerial(int year, int month, int day) {
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    const long days = daysFromCivil(year, month, day);
    // 1900/2/28 is 59 days after 1899/12/31, while 1900/3/1 is 61 after 1899/12/30; 60 is never
    // returned.
    return static_cast<double>(days - (days < kFirstOfMarch1900 ? kEarlyEpoch : kEpoch));
}

std::optional<sheet::CellDate> serialDate(double serial) {
    // The negated test also refuses NaN; fractions of the last day still pass.
    if (!(serial >= 0) || serial >= kLastSerial + 1) return std::nullopt;
    const long whole = static_cast<long>(std::floor(serial));
    if (whole == 0) return sheet::CellDate{1900, 1, 0};  // as the spreadsheet shows it
    if (whole == kFictitiousLeapDay) return sheet::CellDate{1900, 2, 29};
    return civilFromDays(whole + (whole < kFictitiousLeapDay ? kEarlyEpoch : kEpoch));
}

int serialWeekday(double serial) {
    long day = static_cast<long>(std::floor(serial));
    // Serial 1 gives (1 + 6) % 7 = 0, Sunday; the second modulo keeps negative serials within
    // 0..6.
    return static_cast<int>(((day + 6) % 7 + 7) % 7);  // day 0 was a Saturday
}

}  // namespace krb::workbook
