/*
 * A number and its format string become shown text here. The format is split at semicolons, the
 * section that suits the value's sign is cut into tokens, and the kinds of token pick the
 * renderer: a date token goes first, then a scientific pattern, then digit placeholders, and
 * otherwise the literals alone are shown. General and text formats are settled before tokenizing.
 * The renderers keep no state between calls and rely on the tokenizer for lower-cased letters and
 * joined literals.
 */
#include "workbook/number_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "sheet/sheet.h"
#include "workbook/serial_date.h"

namespace krb::workbook {
namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// One piece of a format: a literal, or a run of one date letter ("yyyy", "d").
struct Token {
    bool literal;
    std::string text;
};

// "0.00E+00" gives 0, ., 00, e, a literal + and 00; "YYyy" is the single run yyyy.
std::vector<Token> tokenize(std::string_view f) {
    std::vector<Token> tokens;
    auto addLiteral = [&](std::string_view s) {
        // Neighbouring literals are joined: an unquoted multi-byte character arrives byte by byte
        // and becomes whole again, and formatScientific can compare the text between e and the
        // exponent with a bare sign.
        if (!tokens.empty() && tokens.back().literal) tokens.back().text += s;
        else tokens.push_back({true, std::string(s)});
    };
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        if (c == '"') {
            size_t end = f.find('"', i + 1);
            if (end == std::string_view::npos) end = f.size();
            addLiteral(f.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\' && i + 1 < f.size()) {
            size_t len = 1;  // the escaped character, which may be a multi-byte one
            while (i + 1 + len < f.size() && (static_cast<unsigned char>(f[i + 1 + len]) & 0xC0) == 0x80) ++len;
            addLiteral(f.substr(i + 1, len));
            i += 1 + len;
        } else if (std::string_view("ymdagesh0#?.,%@").find(lower(c)) != std::string_view::npos) {
            size_t end = i;
            while (end < f.size() && lower(f[end]) == lower(c)) ++end;
            tokens.push_back({false, std::string(end - i, lower(c))});
            i = end;
        } else {
            addLiteral(f.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

bool isDateToken(const Token& t) {
    return !t.literal && std::string_view("ymda").find(t.text[0]) != std::string_view::npos;
}

std::string formatDate(double serial, const std::vector<Token>& tokens) {
    auto date = serialDate(serial);
    if (!date) return "########";
    static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    static const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    auto padded = [](int n, size_t width) {
        std::string s = std::to_string(n);
        return s.size() < width ? std::string(width - s.size(), '0') + s : s;
    };
    int weekday = serialWeekday(serial);
    std::string out;
    for (const Token& t : tokens) {
        size_t n = t.text.size();
        // The length of a run picks the form: y and yy give two digits (2005 as "05"), longer runs
        // the full year; mmm and ddd give names, aaa the short weekday and aaaa the long one.
        // Months count from 1 and weekdays from 0, hence the differing indexes.
        if (t.literal) out += t.text;
        else if (t.text[0] == 'y') out += n <= 2 ? padded(date->year % 100, 2) : std::to_string(date->year);
        else if (t.text[0] == 'm') out += n >= 3 ? kMonthNames[date->month - 1] : padded(date->month, n);
        else if (t.text[0] == 'd') out += n >= 3 ? kDayNames[weekday] : padded(date->day, n);
        else if (t.text[0] == 'a') out += std::string(kWeekdays[weekday]) + (n >= 4 ? "曜日" : "");
        else out += t.text;
    }
    return out;
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 breaks at i = 1
        // with six left and at i = 4 with three left, giving 1,234,567. The argument must hold
        // digits only, since a sign would be counted.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Formats built of 0 # , . % and literals: "#,##0", "0.00", "0%".
std::string formatFixed(double value, const std::vector<Token>& tokens) {
    int minDigits = 0, decimals = 0;
    bool grouped = false, percent = false, afterPoint = false;
    size_t firstDigit = tokens.size(), lastDigit = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.literal) continue;
        char c = t.text[0];
        if (c == '%') percent = true;
        if (c == '.') afterPoint = true;
        if (c == ',' && !afterPoint) grouped = true;
        if (c == '0' || c == '#' || c == '?') {
            int zeros = c == '0' ? static_cast<int>(t.text.size()) : 0;
            (afterPoint ? decimals : minDigits) += afterPoint ? static_cast<int>(t.text.size()) : zeros;
            // The whole body is written at the first placeholder; the second loop uses both
            // indexes to skip the other number tokens up to the last one.
            firstDigit = std::min(firstDigit, i);
            lastDigit = i;
        }
    }
    // Scaled before rounding, so that 0.125 under "0%" becomes 12.5 and then 13%.
    if (percent) value *= 100;
    // A double has at most 309 digits before the point, so with 30 decimals the text fits the
    // 400-byte buffer.
    decimals = std::min(decimals, 30);
    double scale = std::pow(10.0, decimals);
    double rounded = std::round(std::fabs(value) * scale) / scale;  // halves away from zero
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    std::string number = buffer;
    size_t point = number.find('.');
    std::string whole = number.substr(0, point);
    // 0.5 under "#.00" shows as .50, as no zero asks for a leading digit. Padding has to come
    // before grouping: 5 under "0,000" is first 0005, then 0,005.
    if (whole == "0" && minDigits == 0) whole.clear();
    if (static_cast<int>(whole.size()) < minDigits) whole.insert(0, minDigits - whole.size(), '0');
    if (grouped) whole = groupThousands(whole);
    std::string body = whole + (point == std::string::npos ? "" : number.substr(point));
    // A minus is shown only if a nonzero digit survives rounding: -0.001 under "0.00" gives 0.00.
    bool negative = value < 0 && body.find_first_not_of("0.,") != std::string::npos;
    std::string out = negative ? "-" : "";
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].literal) out += tokens[i].text;
        else if (i == firstDigit) out += body;
        else if (tokens[i].text[0] == '%' || (i > lastDigit && tokens[i].text[0] != '.')) out += tokens[i].text;
    }
    return out;
}

// "0.00E+00": the mantissa's decimals and the exponent's least digits as the
// format gives them, the exponent's sign always after "E+", only when
// negative after "E-". Where none is, no scientific format.
std::optional<std::string> formatScientific(double value, const std::vector<Token>& tokens) {
    const auto e = std::find_if(tokens.begin(), tokens.end(), [](const Token& t) { return !t.literal && t.text == "e"; });
    // A + or - merged with further literal text is no exponent sign, so the pattern fails and
    // formatNumber goes on to its next test.
    if (e == tokens.end() || e + 2 >= tokens.end() || !(e + 1)->literal || (e + 2)->literal ||
        ((e + 1)->text != "+" && (e + 1)->text != "-"))
        return std::nullopt;
    int decimals = 0;
    bool afterPoint = false;
    for (auto t = tokens.begin(); t != e; ++t) {
        if (!t->literal && t->text[0] == '.') afterPoint = true;
        else if (afterPoint && !t->literal && std::string_view("0#").find(t->text[0]) != std::string_view::npos)
            decimals += static_cast<int>(t->text.size());
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", std::min(decimals, 30), value);
    std::string text = buffer;  // "1.50E+03"
    const size_t mark = text.find('E');
    const bool negativePower = text[mark + 1] == '-';
    std::string power = text.substr(mark + 2);
    // At least one digit stays, so a power of 00 becomes 0 before padding. 1500 under "0.0E+0" is
    // printed as 1.5E+03, the power is cut to 3 and the result is 1.5E+3; under "0.0E-0" it is
    // 1.5E3.
    power.erase(0, std::min(power.find_first_not_of('0'), power.size() - 1));
    if (power.size() < (e + 2)->text.size()) power.insert(0, (e + 2)->text.size() - power.size(), '0');
    const std::string sign = negativePower ? "-" : (e + 1)->text == "+" ? "+" : "";
    return text.substr(0, mark) + "E" + sign + power;
}

// The section of "positive;negative;zero" that shows a value.
std::string_view sectionFor(std::string_view format, double value, bool& dropSign) {
    std::vector<std::string_view> sections;
    for (size_t start = 0;;) {
        size_t end = start;
        // Semicolons inside quotes do not split. At least one section is stored even for an empty
        // format, so sections[0] exists.
        for (bool quoted = false; end < format.size() && (quoted || format[end] != ';'); ++end)
            if (format[end] == '"') quoted = !quoted;
        sections.push_back(format.substr(start, end - start));
        if (end >= format.size()) break;
        start = end + 1;
    }
    dropSign = false;
    // The negative section brings its own sign, so the caller formats the magnitude: -5 under
    // "0;(0)" is (5). With one section the sign stays with the value.
    if (value < 0 && sections.size() >= 2) {
        dropSign = true;
        return sections[1];
    }
    if (value == 0 && sections.size() >= 3) return sections[2];
    return sections[0];
}

}  // namespace

bool isGeneralFormat(std::string_view format) {
    if (format.empty() || format == kGeneralFormat) return true;
    if (format.size() != 7) return false;
    std::string lowered;
    for (char c : format) lowered += lower(c);
    return lowered == "general";
}

bool isTextFormat(std::string_view format) { return format == "@"; }

bool isDateFormat(std::string_view format) {
    // Tested before tokenizing, since the a in "General" would be read as a date letter. The 1
    // passed below stands for any positive value and picks the first section.
    if (isGeneralFormat(format) || isTextFormat(format)) return false;
    bool dropSign = false;
    const auto tokens = tokenize(sectionFor(format, 1, dropSign));
    return std::any_of(tokens.begin(), tokens.end(), isDateToken);
}

std::string generalNumber(double value) {
    if (value == 0) return "0";
    if (std::fabs(value) < 1e11 && std::fabs(value) >= 1e-9) {
        // up to ten significant digits after the point, trailing zeros dropped
        int intDigits = std::fabs(value) >= 1 ? static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1 : 1;
        char buffer[64];
        // 123.456 has three integer digits, so seven decimals are printed and the trailing zeros
        // cut. 12345678901 has eleven, and printf would take the resulting negative precision as
        // its default of six, hence the max with 0.
        std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, 10 - intDigits), value);
        std::string s = buffer;
        // Without a point the zeros count: 1000000000 is printed with no decimals and would
        // otherwise shrink to 1.
        if (s.find('.') != std::string::npos) {
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
        }
        if (s == "-0") s = "0";
        return s;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.5E", value);
    std::string s = buffer;  // "1.23457E+11": mantissa zeros dropped, two-digit exponent
    size_t e = s.find('E');
    std::string mantissa = s.substr(0, e), exponent = s.substr(e + 1);
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
    char sign = exponent[0];
    exponent = exponent.substr(1);
    while (exponent.size() > 2 && exponent[0] == '0') exponent.erase(0, 1);
    return mantissa + "E" + sign + exponent;
}

std::string formatNumber(double value, std::string_view format) {
    if (isGeneralFormat(format) || isTextFormat(format)) return generalNumber(value);
    bool dropSign = false;
    std::string_view section = sectionFor(format, value, dropSign);
    if (dropSign) value = -value;
    if (isGeneralFormat(section)) return generalNumber(value);
    auto tokens = tokenize(section);
    for (const Token& t : tokens)
        if (isDateToken(t)) return formatDate(value, tokens);
    // Scientific has to be tried before fixed, whose test for 0 # ? a pattern such as "0.00E+00"
    // would pass too.
    if (auto scientific = formatScientific(value, tokens)) return *scientific;
    for (const Token& t : tokens)
        if (!t.literal && std::string_view("0#?").find(t.text[0]) != std::string_view::npos)
            return formatFixed(value, tokens);
    std::string literal;  // a format of literals only shows them
    for (const Token& t : tokens) literal += t.text;
    return literal;
}

std::string fileFormatCode(std::string_view format) {
    if (isGeneralFormat(format)) return "General";
    std::string code;
    bool quoted = false;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '"') quoted = !quoted;
        bool dateLetter = std::string_view("YMD").find(c) != std::string_view::npos;
        // Letters in quotes or after a backslash are text and keep their case: "Y"YYYY is saved as
        // "Y"yyyy. The i == 0 test keeps format[i - 1] within the view.
        code += !quoted && dateLetter && (i == 0 || format[i - 1] != '\\') ? lower(c) : c;
    }
    return code;
}

void checkFormat(std::string_view format) {
    size_t quotes = 0;
    for (char c : format) quotes += c == '"';
    if (quotes % 2 != 0 || format.size() > 255)
        throw sheet::SheetError("not a number format: \"" + std::string(format) + "\"");
}

}  // namespace krb::workbook
