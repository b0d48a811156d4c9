/*
 * Writes code points as UTF-8 and checks or decodes whole texts, leaving the judgement of what is
 * valid to nextCodePoint.
 */
#include "text/utf8.h"

namespace krb::text {

// The lead byte carries the length and the top bits, each following byte six more: U+5DE5 becomes
// E5 B7 A5. The value is not checked, so c must be a real code point.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool isUtf8(std::string_view text) {
    // An empty text never enters the loop and counts as valid.
    for (std::size_t pos = 0; pos < text.size();)
        if (nextCodePoint(text, pos) == kNotUtf8) return false;
    return true;
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = nextCodePoint(text, pos);
        if (c == kNotUtf8) return std::nullopt;
        out.push_back(c);
    }
    return out;
}

}  // namespace krb::text
