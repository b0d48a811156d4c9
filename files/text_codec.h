// The text of our files: a list of lines in Windows-31J, CR LF after every
// line, no byte-order mark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krb::files {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A UTF-8 or UTF-16 (LE or BE) byte-order mark is honoured, anything else
// is Windows-31J. Lines may end in CR LF, LF or CR; an end after the last
// line adds no empty line.
std::vector<std::string> decodeLines(std::string_view bytes);

// Windows-31J with CR LF after every line. A text Windows-31J cannot hold
// turns the whole file into UTF-8 with a byte-order mark, so nothing typed is
// lost (and so does Windows-31J text that would begin like a byte-order
// mark). A line break inside a value would shift every later line: it is
// dropped.
std::string encodeLines(const std::vector<std::string>& lines);

}  // namespace krb::files
