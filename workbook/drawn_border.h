// The line a cell's border is drawn with: what the file stores for it and
// what the printed page shows.
#pragma once

#include <cstdint>

#include "workbook/cell_style.h"

namespace krb::workbook {

// Numbered as the file format numbers its border styles.
enum class DrawnBorder : std::uint8_t {
    None = 0, Thin = 1, Medium = 2, Dashed = 3, Dotted = 4, Thick = 5, Double = 6, Hair = 7,
    MediumDashed = 8, DashDot = 9, MediumDashDot = 10, DashDotDot = 11, MediumDashDotDot = 12, SlantDashDot = 13,
};

// The heavy frame line is a continuous line at least medium thick.
DrawnBorder drawnBorder(const Border&);

}  // namespace krb::workbook
