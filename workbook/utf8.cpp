/*
 * Decodes and checks UTF-8 strictly. One walk over the bytes does both jobs: decodeUtf8 collects
 * the code points it hands out, while checkUtf8 ignores them and turns a failure into a
 * SheetError.
 */
#include "workbook/utf8.h"

#include "sheet/sheet.h"

namespace krb::workbook {
namespace {

// Hands each code point of the text to take(code point); false when the
// text is not valid UTF-8.
template <class Take>
bool readUtf8(std::string_view s, Take take) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence cut short is refused before its missing bytes are read: a three-byte lead as
        // the last byte fails.
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = cp << 6 | (next & 0x3F);
        }
        // Overlong forms are refused: C0 80 decodes to 0, but two bytes must reach 0x80.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        take(cp);
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view s) {
    std::u32string out;
    if (!readUtf8(s, [&](char32_t c) { out.push_back(c); })) return std::nullopt;
    return out;
}

void checkUtf8(std::string_view text, const char* what) {
    if (!readUtf8(text, [](char32_t) {})) throw sheet::SheetError(std::string(what) + " is not valid UTF-8 text");
}

}  // namespace krb::workbook
