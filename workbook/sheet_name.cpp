/*
 * Sheet names are checked and compared as code points rather than bytes, with ASCII and full-width
 * a..z folded to capitals. sheetNameKey and sameSheetName share that folding, so for valid names
 * equal keys and equal names mean the same thing.
 */
#include "workbook/sheet_name.h"

#include "text/utf8.h"

namespace krb::workbook {
namespace {

char32_t foldCase(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0xFF41 + 0xFF21;  // full-width a..z
    return c;
}

}  // namespace

std::string sheetNameFault(std::string_view name) {
    auto decoded = text::decodeUtf8(name);
    if (!decoded) return "the sheet name is not valid text";
    const std::u32string& chars = *decoded;
    // Has to precede the front() and back() calls below, which need at least one character.
    if (chars.empty()) return "a sheet name cannot be empty";
    if (chars.size() > kMaxSheetNameLength) return "a sheet name has at most 31 characters";
    for (char32_t c : chars)
        if (c == '[' || c == ']' || c == ':' || c == '*' || c == '?' || c == '/' || c == '\\')
            return "a sheet name cannot contain [ ] : * ? / \\";
    if (chars.front() == '\'' || chars.back() == '\'') return "a sheet name cannot begin or end with '";
    if (sameSheetName(name, "History")) return "\"History\" is reserved";
    return {};
}

std::u32string sheetNameKey(std::string_view name) {
    auto decoded = text::decodeUtf8(name);
    if (!decoded) return std::u32string(name.begin(), name.end());  // never equal to a valid name's key
    for (char32_t& c : *decoded) c = foldCase(c);
    return *decoded;
}

bool sameSheetName(std::string_view a, std::string_view b) {
    auto x = text::decodeUtf8(a), y = text::decodeUtf8(b);
    // Text that does not decode is compared byte for byte; folding keeps the length, so valid
    // names of different lengths cannot match.
    if (!x || !y || x->size() != y->size()) return a == b;
    for (size_t i = 0; i < x->size(); ++i)
        if (foldCase((*x)[i]) != foldCase((*y)[i])) return false;
    return true;
}

}  // namespace krb::workbook
