// The two-byte part of Windows-31J as data (windows31j_table.cpp, generated).
#pragma once

#include <array>
#include <string_view>

namespace krb::files {

struct Windows31JRow {
    unsigned char lead;
    std::u16string_view trails;  // trail bytes 0x40..0xFC; U+FFFD where none
};

extern const std::array<Windows31JRow, 45> kWindows31JRows;

}  // namespace krb::files
