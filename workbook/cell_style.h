// The look of one cell, and the workbook's table of distinct looks: each cell
// keeps a small style id, so a sheet of thousands of cells holds a few dozen
// styles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "sheet/codes.h"

namespace krb::workbook {

inline constexpr const char* kDefaultFontName = "ＭＳ Ｐゴシック";
inline constexpr double kDefaultFontSize = 11;

// Border of one cell edge.
struct Border {
    sheet::LineStyle lineStyle = sheet::LineStyle::None;
    sheet::BorderWeight weight = sheet::BorderWeight::Thin;
    bool operator==(const Border&) const = default;
};

struct CellStyle {
    std::string fontName = kDefaultFontName;
    double fontSize = kDefaultFontSize;
    bool bold = false;
    sheet::ColorIndex fontColor = sheet::ColorIndex::None;
    sheet::ColorIndex fillColor = sheet::ColorIndex::None;
    sheet::HorizontalAlignment horizontalAlignment = sheet::HorizontalAlignment::General;
    sheet::VerticalAlignment verticalAlignment = sheet::VerticalAlignment::Bottom;
    bool shrinkToFit = false;
    std::array<Border, 4> borders;  // left, right, top, bottom (Borders(1..4))
    std::string numberFormat;      // as given; empty is the general format
    bool operator==(const CellStyle&) const = default;
};

using StyleId = std::uint32_t;
inline constexpr StyleId kDefaultStyle = 0;

class StyleTable {
public:
    StyleTable();
    StyleId intern(const CellStyle&);
    const CellStyle& operator[](StyleId id) const { return styles_[id]; }
    size_t size() const { return styles_.size(); }

private:
    struct Hash {
        size_t operator()(const CellStyle&) const;
    };
    std::vector<CellStyle> styles_;
    std::unordered_map<CellStyle, StyleId, Hash> ids_;
};

}  // namespace krb::workbook
