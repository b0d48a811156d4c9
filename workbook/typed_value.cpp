#include "workbook/typed_value.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "workbook/serial_date.h"

namespace krb::workbook {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

// "1234", "-1,234.5", "+.5": sign, digits with well-placed thousands
// separators, an optional fraction. Sets `grouped` when separators were used.
std::optional<double> parseDecimal(std::string_view s, bool& grouped, int& decimals) {
    grouped = false;
    decimals = 0;
    std::string plain;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    std::string_view rest = s.substr(i);
    size_t dot = rest.find('.');
    std::string_view whole = rest.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
    if (dot != std::string_view::npos && !fraction.empty() && !allDigits(fraction)) return std::nullopt;
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (whole.find(',') != std::string_view::npos) {
        // groups of three after the first group of one to three digits
        size_t first = whole.find(',');
        if (first == 0 || first > 3 || !allDigits(whole.substr(0, first))) return std::nullopt;
        for (size_t pos = first; pos < whole.size(); pos += 4)
            if (whole[pos] != ',' || pos + 4 > whole.size() || !allDigits(whole.substr(pos + 1, 3)))
                return std::nullopt;
        grouped = true;
    } else if (!whole.empty() && !allDigits(whole)) {
        return std::nullopt;
    }
    for (char c : whole)
        if (c != ',') plain += c;
    if (!fraction.empty()) {
        plain += '.';
        plain += fraction;
    }
    decimals = static_cast<int>(fraction.size());
    double value = 0;
    auto [end, ec] = std::from_chars(plain.data() + (plain[0] == '+'), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

std::string fixedFormat(std::string_view integerPart, int decimals, std::string_view suffix) {
    std::string f(integerPart);
    if (decimals > 0) {
        f += '.';
        f.append(decimals, '0');
    }
    f += suffix;
    return f;
}

std::optional<TypedEntry> readNumber(std::string_view s) {
    bool percent = !s.empty() && s.back() == '%';
    if (percent) s.remove_suffix(1);
    bool grouped = false;
    int decimals = 0;
    auto value = parseDecimal(s, grouped, decimals);
    if (!value) return std::nullopt;
    TypedEntry entry{TypedEntry::Kind::Number, *value, {}, {}};
    if (percent) {
        entry.number /= 100;
        entry.format = fixedFormat("0", decimals, "%");
    } else if (grouped) {
        entry.format = fixedFormat("#,##0", decimals, "");
    }
    return entry;
}

std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t end = s.find(separator, start);
        parts.push_back(s.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

int toInt(std::string_view digits) {
    int n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return n;
}

// A date of year, month and, when given, day digits, with a four-digit year;
// the format shows what was typed: the whole date or the year and month.
std::optional<TypedEntry> dateEntry(const std::vector<std::string_view>& parts, std::string_view wholeDateFormat) {
    if (parts.size() < 2 || parts.size() > 3 || parts[0].size() != 4) return std::nullopt;
    for (auto part : parts)
        if (!allDigits(part) || part.size() > 4) return std::nullopt;
    bool wholeDate = parts.size() == 3;
    auto serial = dateSerial(toInt(parts[0]), toInt(parts[1]), wholeDate ? toInt(parts[2]) : 1);
    if (!serial || *serial < 1) return std::nullopt;  // before 1900/1/1 stays text
    return TypedEntry{TypedEntry::Kind::Number, *serial, {},
                      std::string(wholeDate ? wholeDateFormat : "yyyy\"年\"m\"月\"")};
}

// "2020/5/1", "2020-5-1" and "2020/5" (the first of the month).
std::optional<TypedEntry> readDate(std::string_view s) {
    char separator = s.find('/') != std::string_view::npos ? '/' : '-';
    return dateEntry(split(s, separator), "yyyy/m/d");
}

// "2020年5月1日" and "2020年5月" (the first of the month).
std::optional<TypedEntry> readKanjiDate(std::string_view s) {
    std::vector<std::string_view> parts;
    for (std::string_view unit : {"年", "月", "日"}) {
        size_t end = s.find(unit);
        if (end == std::string_view::npos) break;
        parts.push_back(s.substr(0, end));
        s.remove_prefix(end + unit.size());
    }
    if (!s.empty()) return std::nullopt;
    return dateEntry(parts, "yyyy\"年\"m\"月\"d\"日\"");
}

}  // namespace

TypedEntry readAsTyped(std::string_view typed) {
    if (auto number = readNumber(typed)) return *number;
    if (auto date = readDate(typed)) return *date;
    if (auto date = readKanjiDate(typed)) return *date;
    return {TypedEntry::Kind::Text, 0, std::string(typed), {}};
}

}  // namespace krb::workbook
