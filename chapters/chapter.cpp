/*
 * Reads whole numbers out of the form's texts and paints the parts of a sheet that depend on the
 * colour number. Number reading and painting both run inside useInput, so a SheetError from either
 * leaves as an InputError carrying the input's name and text. The form is read anew on each call
 * and nothing is cached here.
 */
#include "chapters/chapter.h"

#include <charconv>
#include <climits>
#include <string>

namespace krb {

namespace {

constexpr std::string_view kColourNumber = "ComboBox10";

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
    // from_chars accepts a minus sign itself, so without this check "+-5" would pass as a number.
    // It also refuses a lone sign.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The end check refuses "12a" and also "12 " with a trailing blank; the error check catches
    // digits too many for long long.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    const long long signedValue = negative ? -magnitude : magnitude;
    // Tested after the sign is applied, so "-2147483648" is accepted while "2147483648" is not.
    if (signedValue < INT_MIN || signedValue > INT_MAX) return false;
    value = int(signedValue);
    return true;
}

// Paints with the colour number: a number the application refuses is the
// colour number's fault as much as one that is no number.
template <class Paint>
void withColourNumber(const Form& form, Paint paint) {
    // Conversion and painting share one callback, so any SheetError raised in paint is reported
    // against ComboBox10; keep unrelated work out of it.
    useInput(form, kColourNumber, [&](const std::string& text) { paint(sheet::ColorIndex(integerValue(text))); });
}

}  // namespace

int integerValue(std::string_view text) {
    int value = 0;
    if (!parseDecimal(text, value)) throw sheet::SheetError("not a whole number", sheet::Fault::NotWholeNumber);
    return value;
}

int integerInput(const Form& form, std::string_view input) { return useInput(form, input, integerValue); }

int colourNumber(const Form& form) { return integerInput(form, kColourNumber); }

void paintBand(sheet::Worksheet& sheet, const Form& form, std::string_view first, std::string_view last) {
    withColourNumber(form,
                     [&](sheet::ColorIndex colour) { sheet.range(first, last).interior().setColorIndex(colour); });
}

void Chapter::showProgress() const { form.setProgressPosition(sheetIndex); }

void Chapter::writeTail() const {
    withColourNumber(form, [&](sheet::ColorIndex colour) {
        sheet.range(tail.bandFirst, tail.bandLast).interior().setColorIndex(colour);
        for (std::string_view repeat : tail.bandRepeats)
            if (!repeat.empty()) sheet.range(repeat).interior().setColorIndex(colour);
    });
    sheet.range(tail.whiteFirst, tail.whiteLast).font().setColorIndex(sheet::ColorIndex::White);
    // Prefix "P" and chapter number "7" give the label "P7".
    sheet.range(tail.labelCell).setValue(std::string(tail.labelPrefix) + number);
}

}  // namespace krb
