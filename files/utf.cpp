/*
 * Converts UTF-8 and UTF-16 bytes by way of single code points. Input that forms no character
 * becomes U+FFFD instead of stopping the conversion. The caller names the byte order, and a
 * byte-order mark is neither looked for nor written here.
 */
#include "files/utf.h"

#include "text/utf8.h"

namespace krb::files::utf {
namespace {

// The code point at pos, U+FFFD for a byte that starts none.
char32_t nextOrReplacement(std::string_view utf8, std::size_t& pos) {
    const char32_t c = text::nextCodePoint(utf8, pos);
    return c == text::kNotUtf8 ? text::kReplacement : c;
}

}  // namespace

std::string fromUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) text::appendUtf8(out, nextOrReplacement(bytes, pos));
    return out;
}

std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    auto unit = [&](std::size_t i) -> char32_t {
        const unsigned char a = bytes[i], b = bytes[i + 1];
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // Reading the low half needs two more bytes, hence i + 3. A half without its partner
        // becomes U+FFFD alone, and the next unit is then read for itself.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        text::appendUtf8(out, c >= 0xD800 && c < 0xE000 ? text::kReplacement : c);
    }
    if (i < bytes.size()) text::appendUtf8(out, text::kReplacement);  // odd last byte
    return out;
}

std::string toUtf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    // Twice the size is enough: one byte yields at most one two-byte unit, and a four-byte
    // character yields four bytes.
    out.reserve(utf8.size() * 2);
    auto unit = [&](char32_t u) {
        const char high = char(u >> 8), low = char(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = nextOrReplacement(utf8, pos);
        if (c < 0x10000) {
            unit(c);
        } else {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

}  // namespace krb::files::utf
