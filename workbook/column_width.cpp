#include "workbook/column_width.h"

#include <algorithm>
#include <cstdlib>

namespace krb::workbook {
namespace {

// The m whose stored width m/7 a reader shows in the pixels of `characters`.
int librarySevenths(double characters) {
    constexpr int kDigit = 8, kPadding = 5;
    auto pixelsOfCharacters = [&](double c) {
        return c < 1 ? static_cast<int>(c * (kDigit + kPadding) + 0.5) : static_cast<int>(c * kDigit + 0.5) + kPadding;
    };
    auto pixelsOfStored = [&](int m) {  // stored width trunc(m / 7 * 256) / 256, shown by a reader
        int units = static_cast<int>(m * 256.0 / 7);
        return (units + 128 / kDigit) * kDigit / 256;
    };
    int target = pixelsOfCharacters(characters);
    int best = 0;
    for (int m = std::max(0, target * 7 / kDigit - 2); m <= target * 7 / kDigit + 3; ++m)
        if (std::abs(pixelsOfStored(m) - target) < std::abs(pixelsOfStored(best) - target)) best = m;
    return best;
}

}  // namespace

double libraryColumnWidth(double characters) {
    const int m = librarySevenths(characters);
    // The library stores trunc(round(w * 12) / 7) below a width of 1, (round(w * 7) + 5) / 7 from 1 on.
    return m < 12 ? m / 12.0 : (m - 5) / 7.0;
}

double fileColumnWidth(double characters) {
    return static_cast<int>(librarySevenths(characters) * 256.0 / 7) / 256.0;
}

}  // namespace krb::workbook
