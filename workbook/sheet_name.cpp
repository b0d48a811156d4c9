#include "workbook/sheet_name.h"

#include <cctype>
#include <vector>

namespace krb::workbook {
namespace {

// Code points of a UTF-8 text; an invalid sequence yields nothing.
bool decodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size() + (extra == 0)) return false;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = cp << 6 | (next & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

char32_t foldCase(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0xFF41 + 0xFF21;  // full-width a..z
    return c;
}

}  // namespace

std::string sheetNameFault(std::string_view name) {
    std::vector<char32_t> chars;
    if (!decodeUtf8(name, chars)) return "the sheet name is not valid text";
    if (chars.empty()) return "a sheet name cannot be empty";
    if (chars.size() > kMaxSheetNameLength) return "a sheet name has at most 31 characters";
    for (char32_t c : chars)
        if (c == '[' || c == ']' || c == ':' || c == '*' || c == '?' || c == '/' || c == '\\')
            return "a sheet name cannot contain [ ] : * ? / \\";
    if (chars.front() == '\'' || chars.back() == '\'') return "a sheet name cannot begin or end with '";
    if (sameSheetName(name, "History")) return "\"History\" is reserved";
    return {};
}

bool sameSheetName(std::string_view a, std::string_view b) {
    std::vector<char32_t> x, y;
    if (!decodeUtf8(a, x) || !decodeUtf8(b, y) || x.size() != y.size()) return a == b;
    for (size_t i = 0; i < x.size(); ++i)
        if (foldCase(x[i]) != foldCase(y[i])) return false;
    return true;
}

}  // namespace krb::workbook
