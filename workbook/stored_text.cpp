#include "workbook/stored_text.h"

#include <cstdio>

namespace krb::workbook {

namespace {

constexpr std::size_t kEscapeLength = 7;  // _xHHHH_

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// At `at`: a text that a reader would take for an escape.
bool looksLikeEscape(std::string_view text, std::size_t at) {
    if (text.size() - at < kEscapeLength || text[at] != '_' || (text[at + 1] != 'x' && text[at + 1] != 'X') ||
        text[at + 6] != '_')
        return false;
    for (std::size_t i = 2; i < 6; ++i)
        if (!isHex(text[at + i])) return false;
    return true;
}

// Whether XML cannot carry the character at `at` (then set in `c`); sets
// the length of its UTF-8 sequence either way.
bool forbiddenAt(std::string_view text, std::size_t at, std::size_t& length, char32_t& c) {
    const unsigned char lead = text[at];
    length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    c = lead;
    if (lead < 0x20) return lead != '\t' && lead != '\n';
    if (lead == 0xEF && at + 2 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0xBF) {
        const unsigned char last = text[at + 2];
        c = 0xFFFE + (last - 0xBE);  // EF BF BE is U+FFFE, EF BF BF U+FFFF
        return last == 0xBE || last == 0xBF;
    }
    return false;
}

std::string escape(char32_t c) {
    char buffer[kEscapeLength + 1];
    std::snprintf(buffer, sizeof buffer, "_x%04X_", static_cast<unsigned>(c));
    return buffer;
}

bool needsEscapes(std::string_view text) {
    char32_t c;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length)
        if (forbiddenAt(text, at, length, c) || looksLikeEscape(text, at)) return true;
    return false;
}

}  // namespace

bool xmlCarries(std::string_view text) {
    char32_t c;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length)
        if (forbiddenAt(text, at, length, c)) return false;
    return true;
}

std::string storedText(std::string_view text) {
    if (!needsEscapes(text)) return std::string(text);
    std::string stored;
    stored.reserve(text.size() + 16);
    char32_t c;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        if (forbiddenAt(text, at, length, c)) {
            stored += escape(c);
            continue;
        }
        if (looksLikeEscape(text, at)) stored += escape('_').substr(0, kEscapeLength - 1);  // _x005F, then the _
        stored.append(text, at, length);
    }
    return stored;
}

std::size_t storedLength(std::string_view text) {
    std::size_t units = 0;
    char32_t c;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        if (forbiddenAt(text, at, length, c)) units += kEscapeLength;
        else units += length == 4 ? 2 : 1;  // beyond the 16-bit range: a surrogate pair
        if (looksLikeEscape(text, at)) units += kEscapeLength - 1;
    }
    return units;
}

}  // namespace krb::workbook
