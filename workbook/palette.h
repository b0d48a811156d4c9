// The application's standard 56-colour palette (ColorIndex 1..56).
#pragma once

#include <cstdint>
#include <optional>

#include "sheet/codes.h"

namespace krb::workbook {

inline constexpr int kPaletteSize = 56;

// 0xRRGGBB of a palette index, or nothing outside 1..56.
std::optional<std::uint32_t> paletteColor(sheet::ColorIndex);

}  // namespace krb::workbook
