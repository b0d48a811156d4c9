// UTF-8 and UTF-16 steps the text codec shares.
#pragma once

#include <string>
#include <string_view>

namespace krb::files::utf {

inline constexpr char32_t kReplacement = 0xFFFD;

void append(std::string& out, char32_t c);

// Decodes the character at pos and advances pos; an invalid sequence yields
// U+FFFD for its first byte.
char32_t next(std::string_view utf8, std::size_t& pos, bool& valid);

std::string fromUtf8(std::string_view bytes);  // invalid sequences -> U+FFFD
std::string fromUtf16(std::string_view bytes, bool bigEndian);
std::string toUtf16(std::string_view utf8, bool bigEndian);  // no byte-order mark

}  // namespace krb::files::utf
