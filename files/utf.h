// The Unicode encodings the text codec reads and writes besides Windows-31J.
#pragma once

#include <string>
#include <string_view>

namespace krb::files::utf {

std::string fromUtf8(std::string_view bytes);  // invalid sequences -> U+FFFD
std::string fromUtf16(std::string_view bytes, bool bigEndian);
std::string toUtf16(std::string_view utf8, bool bigEndian);  // no byte-order mark

}  // namespace krb::files::utf
