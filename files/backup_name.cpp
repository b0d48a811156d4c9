#include "files/backup_name.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "text/utf8.h"

namespace krb::files {

namespace {

// Well below the 255 bytes of a file name, leaving the job's name room.
constexpr std::size_t kLongestDate = 64;
constexpr std::size_t kKeptOfLongDate = 48;

constexpr int kNoNumber = -1;

// The value of 1 to `longest` half-width digits; kNoNumber for anything else.
int number(std::string_view digits, std::size_t longest) {
    if (digits.empty() || digits.size() > longest) return kNoNumber;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return kNoNumber;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool isDay(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 &&
           std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(unsigned(month)),
                                       std::chrono::day(unsigned(day)))
               .ok();
}

// Whether month and day typed one after the other could be read as another day.
bool readsAsAnotherDay(int year, std::string_view month, std::string_view day) {
    const std::string joined = std::string(month) + std::string(day);
    for (std::size_t split = 1; split < joined.size(); ++split) {
        const int m = number(std::string_view(joined).substr(0, split), 2);
        const int d = number(std::string_view(joined).substr(split), 2);
        if (isDay(year, m, d) && (m != number(month, 2) || d != number(day, 2))) return true;
    }
    return false;
}

std::string twoDigits(int n) { return {char('0' + n / 10), char('0' + n % 10)}; }

std::string percent(unsigned char byte) {
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
    return escaped;
}

bool safeAscii(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
           c == ' ' || c == '+' || c == ',' || c == '(' || c == ')';
}

// Every character safe in a file name on both systems kept, the rest as %XX,
// so that two different texts never give one name.
std::string safeName(std::string_view text) {
    std::string safe;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = text::nextCodePoint(text, pos);
        const bool keep = c < 0x80 ? safeAscii(char(c)) : c != text::kNotUtf8 && c > 0x9F;
        if (keep) {
            safe.append(text, start, pos - start);
        } else {
            for (std::size_t i = start; i < pos; ++i) safe += percent(static_cast<unsigned char>(text[i]));
        }
    }
    if (safe.size() <= kLongestDate) return safe;
    // Cut where a character or an escape starts, then the checksum of the whole.
    std::size_t cut = kKeptOfLongDate;
    while (cut > 0 && ((static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80 || safe[cut - 1] == '%' ||
                       (cut > 1 && safe[cut - 2] == '%')))
        --cut;
    std::uint32_t sum = 2166136261u;  // FNV-1a
    for (unsigned char byte : text) sum = (sum ^ byte) * 16777619u;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", unsigned(sum));
    return safe.substr(0, cut) + "~" + hex;
}

}  // namespace

std::string backupDate(std::string_view year, std::string_view month, std::string_view day) {
    const int y = year.size() == 4 ? number(year, 4) : kNoNumber;
    const int m = number(month, 2), d = number(day, 2);
    const std::string typed = std::string(year) + std::string(month) + std::string(day);
    if (y == kNoNumber || !isDay(y, m, d)) return safeName(typed);
    if (!readsAsAnotherDay(y, month, day)) return typed;
    return std::string(year) + twoDigits(m) + twoDigits(d);
}

}  // namespace krb::files
