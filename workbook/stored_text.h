// Text as the file format stores it. XML cannot carry some characters (the
// control characters but tab and line feed, U+FFFE, U+FFFF); the format has
// its own escape for them, _xHHHH_, which every spreadsheet reads back as the
// character. A text that already reads like such an escape has its
// underscore escaped (_x005F_), so it too reads back as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace krb::workbook {

// The most a cell holds, counted as the application counts: UTF-16 units.
inline constexpr std::size_t kCellTextLimit = 32767;

// The stored form of a valid UTF-8 text.
std::string storedText(std::string_view utf8);

// True unless the text has a character XML cannot carry.
bool xmlCarries(std::string_view utf8);

// The length of the stored form in UTF-16 units: a text is refused when this
// passes kCellTextLimit, since the file cannot hold it.
std::size_t storedLength(std::string_view utf8);

}  // namespace krb::workbook
