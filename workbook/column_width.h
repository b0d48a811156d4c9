// Column widths as the file stores them. The file holds a width in digits of
// the normal font plus 5 pixels of padding, and a reader shows it in whole
// pixels; our normal font, 11 pt "ＭＳ Ｐゴシック", has 8-pixel digits, so a
// width of 6 is 53 pixels (stored 6.625, shown 6). The library we save with
// assumes 7-pixel digits and can only store m/7 for whole m.
#pragma once

namespace krb::workbook {

// The width to give the library for a column of `characters`: the m/7 that
// a reader shows in the same pixels.
double libraryColumnWidth(double characters);

// The width the file then holds, in digits of the normal font, as a
// spreadsheet application reads it back.
double fileColumnWidth(double characters);

}  // namespace krb::workbook
