// Windows-31J (code page 932, Microsoft's mapping) to and from UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace krb::files {

// Never fails: a byte sequence that is no character becomes U+FFFD.
std::string decodeWindows31J(std::string_view bytes);

// Empty when the text holds a character Windows-31J has no code for (or is
// not valid UTF-8). Of two codes for one character the one Windows itself
// writes is chosen, so every code decodes back to the same text.
std::optional<std::string> encodeWindows31J(std::string_view utf8);

}  // namespace krb::files
