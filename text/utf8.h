// UTF-8 read one code point at a time. The project files' codec and the
// workbook's check of what a cell may hold read text the same way, here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace krb::text {

inline constexpr char32_t kReplacement = 0xFFFD;
// What nextCodePoint gives where no valid sequence starts: no code point.
inline constexpr char32_t kNotUtf8 = 0x110000;

// The code point that starts at pos, with pos moved past it. Where no valid
// sequence starts (a stray or missing continuation byte, an over-long form,
// a surrogate, beyond U+10FFFF) it gives kNotUtf8 and moves pos one byte on.
// Inline: the workbook reads every value it is given through it.
inline char32_t nextCodePoint(std::string_view utf8, std::size_t& pos) {
    const unsigned char lead = utf8[pos];
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, least = 0x10000;
    }
    if (length == 0 || utf8.size() - pos < length) {
        ++pos;
        return kNotUtf8;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = utf8[pos + i];
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kNotUtf8;
        }
        c = c << 6 | (b & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
        ++pos;
        return kNotUtf8;
    }
    pos += length;
    return c;
}

void appendUtf8(std::string& out, char32_t c);

bool isUtf8(std::string_view text);

// The code points of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);

}  // namespace krb::text
