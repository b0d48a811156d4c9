/*
 * Turns typed cell addresses into numeric areas. An address is split at its first colon, each side
 * is read as one cell, and a side that does not parse makes the whole address an error.
 */
#include "workbook/address.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace krb::workbook {
namespace {

struct CellRef {
    int row, column;
};

std::optional<CellRef> parseCell(std::string_view text) {
    size_t i = 0;
    auto skipDollar = [&] { if (i < text.size() && text[i] == '$') ++i; };
    skipDollar();
    size_t lettersStart = i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    int column = columnNumber(text.substr(lettersStart, i - lettersStart));
    skipDollar();
    size_t digitsStart = i;
    long row = 0;
    // Stopping once row passes kMaxRow keeps it from overflowing however many digits follow; the
    // test below then refuses it.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && row <= kMaxRow; ++i)
        row = row * 10 + (text[i] - '0');
    // The test for missing digits comes before text[digitsStart], which would otherwise read past
    // the end for "A". A leading zero, as in "A01", is refused.
    if (column == 0 || i == digitsStart || i != text.size() || text[digitsStart] == '0' || row > kMaxRow)
        return std::nullopt;
    return CellRef{static_cast<int>(row), column};
}

}  // namespace

int columnNumber(std::string_view letters) {
    if (letters.empty() || letters.size() > 3) return 0;
    int column = 0;
    for (char c : letters) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return 0;
        // Base 26 with digits 1 to 26: XFD is (24 * 26 + 6) * 26 + 4 = 16384, the last column.
        column = column * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
    }
    return column <= kMaxColumn ? column : 0;
}

sheet::Area parseAddress(std::string_view address) {
    size_t colon = address.find(':');
    auto first = parseCell(address.substr(0, colon));
    auto last = colon == std::string_view::npos ? first : parseCell(address.substr(colon + 1));
    if (!first || !last)
        throw sheet::SheetError("not a cell address: \"" + std::string(address) + "\"");
    // Corners may come in any order: "J1:A50" gives rows 1 to 50, columns 1 to 10.
    return {std::min(first->row, last->row), std::min(first->column, last->column),
            std::max(first->row, last->row), std::max(first->column, last->column)};
}

}  // namespace krb::workbook
