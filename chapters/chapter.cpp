#include "chapters/chapter.h"

#include <charconv>
#include <climits>
#include <string>

namespace krb {

namespace {

// StrToInt's reading: leading blanks, an optional sign, decimal digits and
// nothing after them; a value beyond int is not a number either.
bool parseDecimal(std::string_view text, int& value) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT_MIN || signedValue > INT_MAX) return false;
    value = int(signedValue);
    return true;
}

}  // namespace

int integerValue(std::string_view text) {
    int value = 0;
    if (!parseDecimal(text, value))
        throw sheet::SheetError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

int colourNumber(const Form& form) { return integerValue(form.text("ComboBox10")); }

void paintBand(sheet::Worksheet& sheet, const Form& form, std::string_view first, std::string_view last) {
    const int colour = colourNumber(form);
    sheet.range(first, last).interior().setColorIndex(colour);
}

void Chapter::showProgress() const { form.setProgressPosition(sheetIndex); }

void Chapter::writeTail() const {
    const int colour = colourNumber(form);
    sheet.range(tail.bandFirst, tail.bandLast).interior().setColorIndex(colour);
    for (std::string_view repeat : tail.bandRepeats)
        if (!repeat.empty()) sheet.range(repeat).interior().setColorIndex(colour);
    sheet.range(tail.whiteFirst, tail.whiteLast).font().setColorIndex(2);
    sheet.range(tail.labelCell).setValue(std::string(tail.labelPrefix) + number);
}

}  // namespace krb
