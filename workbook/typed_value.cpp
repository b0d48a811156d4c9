#include "workbook/typed_value.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "text/utf8.h"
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

// "1.5E3", "-2e-3": a plain decimal, then E or e and a whole power of ten,
// shown as the spreadsheet shows such an entry ("1.50E+03").
std::optional<TypedEntry> readScientific(std::string_view s) {
    const auto e = s.find_first_of("Ee");
    if (e == std::string_view::npos) return std::nullopt;
    std::string_view power = s.substr(e + 1);
    if (!power.empty() && (power[0] == '+' || power[0] == '-')) power.remove_prefix(1);
    bool grouped = false;
    int decimals = 0;
    if (!allDigits(power) || power.size() > 3 || !parseDecimal(s.substr(0, e), grouped, decimals) || grouped)
        return std::nullopt;
    const std::string plain(s.substr(s[0] == '+'));
    double value = 0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;  // beyond a double
    return TypedEntry{TypedEntry::Kind::Number, value, {}, "0.00E+00"};
}

std::optional<TypedEntry> readNumber(std::string_view s) {
    if (auto scientific = readScientific(s)) return scientific;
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

constexpr std::string_view kSlashFormat = "yyyy/m/d";
constexpr std::string_view kKanjiFormat = "yyyy\"年\"m\"月\"d\"日\"";

// A date of year, month and, when given, day, as typed; the format shows what
// was typed: the whole date or the year and month.
struct TypedDate {
    std::string_view year;
    std::vector<std::string_view> monthDay;
    std::string_view wholeDateFormat;
};

// "2020/5/1", "2020-5-1" and "2020/5" (the first of the month), the parts
// parted by the first of `separators` the text holds.
std::optional<TypedDate> slashDate(std::string_view s, std::string_view separators) {
    const auto at = s.find_first_of(separators);
    if (at == std::string_view::npos) return std::nullopt;
    auto parts = split(s, s[at]);
    return TypedDate{parts[0], {parts.begin() + 1, parts.end()}, kSlashFormat};
}

// "2020年5月1日" and "2020年5月" (the first of the month).
std::optional<TypedDate> kanjiDate(std::string_view s) {
    std::vector<std::string_view> parts;
    for (std::string_view unit : {"年", "月", "日"}) {
        size_t end = s.find(unit);
        if (end == std::string_view::npos) break;
        parts.push_back(s.substr(0, end));
        s.remove_prefix(end + unit.size());
    }
    if (!s.empty() || parts.size() < 2) return std::nullopt;
    return TypedDate{parts[0], {parts.begin() + 1, parts.end()}, kKanjiFormat};
}

// The serial of year, month and day digits (one or two each), no earlier
// than 1900/1/1, which stays text; the day is the first when none was typed.
std::optional<double> serialOf(int year, const std::vector<std::string_view>& monthDay) {
    if (year < 1900 || monthDay.empty() || monthDay.size() > 2) return std::nullopt;
    for (auto part : monthDay)
        if (!allDigits(part) || part.size() > 2) return std::nullopt;
    return dateSerial(year, toInt(monthDay[0]), monthDay.size() == 2 ? toInt(monthDay[1]) : 1);
}

TypedEntry dateEntry(double serial, const TypedDate& date) {
    return {TypedEntry::Kind::Number, serial, {},
            std::string(date.monthDay.size() == 2 ? date.wholeDateFormat : "yyyy\"年\"m\"月\"")};
}

// A date with a four-digit year.
std::optional<TypedEntry> readDate(std::string_view s) {
    auto date = kanjiDate(s);
    if (!date) date = slashDate(s, "/-");
    if (!date || date->year.size() != 4 || !allDigits(date->year)) return std::nullopt;
    auto serial = serialOf(toInt(date->year), date->monthDay);
    if (!serial) return std::nullopt;
    return dateEntry(*serial, *date);
}

// The eras as the Japanese spreadsheet knows them (the calendar of Windows),
// each from its first day to the day before the next one's.
struct Era {
    std::string_view name;
    char letter;
    int year, month, day;
};
constexpr Era kEras[] = {
    {"明治", 'M', 1868, 1, 1},  {"大正", 'T', 1912, 7, 30}, {"昭和", 'S', 1926, 12, 25},
    {"平成", 'H', 1989, 1, 8},  {"令和", 'R', 2019, 5, 1},
};

// "令和6年8月1日", "令和元年8月", "R6.8.1", "r6/8/1": an era's name or its
// letter (either case), then the year of the era, the whole date unless in
// 年 and 月. A date outside its era (平成32年, 令和0年) is no date.
std::optional<TypedEntry> readEraDate(std::string_view s) {
    for (std::size_t i = 0; i < std::size(kEras); ++i) {
        const Era& era = kEras[i];
        std::string_view rest = s;
        if (rest.starts_with(era.name)) rest.remove_prefix(era.name.size());
        else if (!rest.empty() && (rest[0] == era.letter || rest[0] == era.letter + ('a' - 'A'))) rest.remove_prefix(1);
        else continue;
        auto date = kanjiDate(rest);
        const bool firstYear = date && date->year == "元";
        if (!date) date = slashDate(rest, "./");
        if (date && date->wholeDateFormat == kSlashFormat && date->monthDay.size() != 2)
            return std::nullopt;  // "R6.8" may well be a revision
        if (!date || (!firstYear && (!allDigits(date->year) || date->year.size() > 2))) return std::nullopt;
        const int year = era.year + (firstYear ? 1 : toInt(date->year)) - 1;
        auto serial = serialOf(year, date->monthDay);
        const auto first = dateSerial(era.year, era.month, era.day);
        const auto next = i + 1 < std::size(kEras) ? dateSerial(kEras[i + 1].year, kEras[i + 1].month,
                                                                kEras[i + 1].day)
                                                   : std::nullopt;
        if (!serial || year < era.year || (first && *serial < *first) || (next && *serial >= *next))
            return std::nullopt;
        return dateEntry(*serial, *date);
    }
    return std::nullopt;
}

// The text as the number and date readers see it: the full-width forms of
// ASCII (０-９, －, ＋, ．, ，, ／, Ｅ, Ｒ...) as their half-width selves, and
// full-width blanks as half-width ones.
std::string asHalfWidth(std::string_view typed) {
    std::string folded;
    for (std::size_t pos = 0; pos < typed.size();) {
        const std::size_t start = pos;
        const char32_t c = text::nextCodePoint(typed, pos);
        if (c >= 0xFF01 && c <= 0xFF5E) folded += static_cast<char>(c - 0xFEE0);
        else if (c == 0x3000) folded += ' ';
        else folded.append(typed.substr(start, pos - start));
    }
    return folded;
}

// A number may have blanks around it; a date may not: "  2020年5月1日 " stays
// the text it is.
std::string_view withoutBlanksAround(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') + 1 - first);
}

}  // namespace

TypedEntry readAsTyped(std::string_view typed) {
    const std::string seen = asHalfWidth(typed);
    if (auto number = readNumber(withoutBlanksAround(seen))) return *number;
    if (auto date = readDate(seen)) return *date;
    if (auto date = readEraDate(seen)) return *date;
    return {TypedEntry::Kind::Text, 0, std::string(typed), {}};
}

}  // namespace krb::workbook
