/*
 * Copies text through while turning control characters and bytes that are not UTF-8 into visible
 * escapes, one code point at a time.
 */
#include "text/shown_text.h"

#include <cstdio>

#include "text/utf8.h"

namespace krb::text {

namespace {

bool isControl(char32_t c) { return (c < 0x20 && c != '\n' && c != '\t') || (c >= 0x7F && c <= 0x9F); }

std::string escape(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::string shownEscaped(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t start = pos;
        const char32_t c = nextCodePoint(bytes, pos);
        // An invalid sequence moves pos by one byte only, so each bad byte gets its own escape.
        if (c == kNotUtf8) shown += escape("\\x%02x", static_cast<unsigned char>(bytes[start]));
        else if (c < 0x80 && isControl(c)) shown += escape("\\x%02x", unsigned(c));
        else if (isControl(c)) shown += escape("\\u%04x", unsigned(c));
        else shown.append(bytes, start, pos - start);
    }
    return shown;
}

}  // namespace krb::text
