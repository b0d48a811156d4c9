#include "workbook/xlsx_format.h"

#include <algorithm>

#include "workbook/codes.h"
#include "workbook/number_format.h"
#include "workbook/palette.h"

namespace krb::workbook {
namespace {

constexpr std::uint8_t kShiftJisCharset = 128;

lxw_color_t fileColor(int index) {
    std::uint32_t rgb = *paletteColor(index);
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;  // 0 is "unset" to the library
}

bool hasNonAscii(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

void setFont(lxw_format* f, const std::string& name, double size) {
    format_set_font_name(f, name.c_str());
    format_set_font_size(f, size);
    if (hasNonAscii(name)) format_set_font_charset(f, kShiftJisCharset);
}

// The drawn border of a line style and weight. The heavy frame line (12) is
// a continuous line at least medium thick.
std::uint8_t fileBorder(const Border& b) {
    bool heavy = b.weight >= 3;
    switch (b.lineStyle) {
        case kLineNone: return LXW_BORDER_NONE;
        case kLineHeavyFrame: return b.weight == 4 ? LXW_BORDER_THICK : LXW_BORDER_MEDIUM;
        case kLineDash: return heavy ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
        case kLineDot: return LXW_BORDER_DOTTED;
        case kLineDouble: return LXW_BORDER_DOUBLE;
        case kLineDashDot: return heavy ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
        case kLineDashDotDot: return heavy ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
        case kLineSlantDashDot: return LXW_BORDER_SLANT_DASH_DOT;
        default: break;
    }
    static constexpr std::uint8_t kContinuous[] = {LXW_BORDER_HAIR, LXW_BORDER_THIN, LXW_BORDER_MEDIUM,
                                                   LXW_BORDER_THICK};
    return kContinuous[b.weight - 1];
}

constexpr std::uint8_t kHorizontal[] = {LXW_ALIGN_NONE,   LXW_ALIGN_NONE,    LXW_ALIGN_LEFT,
                                        LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT,   LXW_ALIGN_FILL,
                                        LXW_ALIGN_JUSTIFY, LXW_ALIGN_CENTER_ACROSS, LXW_ALIGN_DISTRIBUTED};
constexpr std::uint8_t kVertical[] = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
                                      LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_JUSTIFY, LXW_ALIGN_VERTICAL_DISTRIBUTED};

void describe(lxw_format* f, const CellStyle& s) {
    setFont(f, s.fontName, s.fontSize);
    if (s.bold) format_set_bold(f);
    if (s.fontColor != kNoColor) format_set_font_color(f, fileColor(s.fontColor));
    if (s.fillColor != kNoColor) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_fg_color(f, fileColor(s.fillColor));
    }
    if (kHorizontal[s.horizontalAlignment] != LXW_ALIGN_NONE) format_set_align(f, kHorizontal[s.horizontalAlignment]);
    if (kVertical[s.verticalAlignment] != LXW_ALIGN_NONE) format_set_align(f, kVertical[s.verticalAlignment]);
    if (s.shrinkToFit) format_set_shrink(f);
    if (!s.numberFormat.empty()) format_set_num_format(f, fileFormatCode(s.numberFormat).c_str());
    format_set_left(f, fileBorder(s.borders[0]));
    format_set_right(f, fileBorder(s.borders[1]));
    format_set_top(f, fileBorder(s.borders[2]));
    format_set_bottom(f, fileBorder(s.borders[3]));
}

}  // namespace

void setDefaultFont(lxw_workbook* file) {
    setFont(STAILQ_FIRST(file->formats), kDefaultFontName, kDefaultFontSize);
}

lxw_format* FormatCache::operator()(StyleId id) {
    if (formats_.size() < styles_.size()) formats_.resize(styles_.size(), nullptr);
    lxw_format*& f = formats_[id];
    if (!f) {
        f = workbook_add_format(file_);
        describe(f, styles_[id]);
    }
    return f;
}

}  // namespace krb::workbook
