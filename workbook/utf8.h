// UTF-8 text as the sheets hold it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace krb::workbook {

// The code points of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view);

// Throws sheet::SheetError unless the text is valid UTF-8: the file format
// cannot hold anything else.
void checkUtf8(std::string_view text, const char* what);

}  // namespace krb::workbook
