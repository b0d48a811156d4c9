/*
 * Turns the engine's cell styles into libxlsxwriter formats. A cell's style id goes to the cache,
 * which on first use adds a format to the workbook, copies the style's settings into it and hands
 * back the same pointer from then on. Settings that match what a cell has anyway are mostly left
 * uncalled. The workbook's default font is set through the same font helper as the styles.
 */
#include "workbook/xlsx_format.h"

#include <algorithm>

#include "workbook/drawn_border.h"
#include "workbook/number_format.h"
#include "workbook/palette.h"

namespace krb::workbook {
namespace {

constexpr std::uint8_t kShiftJisCharset = 128;

using sheet::HorizontalAlignment, sheet::VerticalAlignment;

// The palette result is dereferenced unchecked, so callers must rule out ColorIndex::None first,
// as describe does.
lxw_color_t fileColor(sheet::ColorIndex index) {
    std::uint32_t rgb = *paletteColor(index);
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;  // 0 is "unset" to the library
}

bool hasNonAscii(const std::string& s) {
    // Where char is signed, byte 0xE3 reads as -29 and would fail the comparison without the cast.
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

void setFont(lxw_format* f, const std::string& name, double size) {
    format_set_font_name(f, name.c_str());
    format_set_font_size(f, size);
    if (hasNonAscii(name)) format_set_font_charset(f, kShiftJisCharset);
}

// The file's alignment; none for the one a cell has unless told.
std::uint8_t fileAlignment(HorizontalAlignment a) {
    switch (a) {
        case HorizontalAlignment::General: break;
        case HorizontalAlignment::Left: return LXW_ALIGN_LEFT;
        case HorizontalAlignment::Center: return LXW_ALIGN_CENTER;
        case HorizontalAlignment::Right: return LXW_ALIGN_RIGHT;
        case HorizontalAlignment::Fill: return LXW_ALIGN_FILL;
        case HorizontalAlignment::Justify: return LXW_ALIGN_JUSTIFY;
        case HorizontalAlignment::CenterAcrossSelection: return LXW_ALIGN_CENTER_ACROSS;
        case HorizontalAlignment::Distributed: return LXW_ALIGN_DISTRIBUTED;
    }
    return LXW_ALIGN_NONE;
}

std::uint8_t fileAlignment(VerticalAlignment a) {
    switch (a) {
        case VerticalAlignment::Top: return LXW_ALIGN_VERTICAL_TOP;
        case VerticalAlignment::Center: return LXW_ALIGN_VERTICAL_CENTER;
        case VerticalAlignment::Bottom: break;
        case VerticalAlignment::Justify: return LXW_ALIGN_VERTICAL_JUSTIFY;
        case VerticalAlignment::Distributed: return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    }
    // Bottom ends here because it is a cell's vertical alignment when the file names none.
    return LXW_ALIGN_NONE;
}

void describe(lxw_format* f, const CellStyle& s) {
    setFont(f, s.fontName, s.fontSize);
    if (s.bold) format_set_bold(f);
    if (s.fontColor != sheet::ColorIndex::None) format_set_font_color(f, fileColor(s.fontColor));
    if (s.fillColor != sheet::ColorIndex::None) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        // In a solid pattern the foreground colour is the one that fills the cell.
        format_set_fg_color(f, fileColor(s.fillColor));
    }
    if (const std::uint8_t a = fileAlignment(s.horizontalAlignment); a != LXW_ALIGN_NONE) format_set_align(f, a);
    // This doesn't undo the horizontal call: the library keeps the two directions apart by the
    // constant's value.
    if (const std::uint8_t a = fileAlignment(s.verticalAlignment); a != LXW_ALIGN_NONE) format_set_align(f, a);
    if (s.shrinkToFit) format_set_shrink(f);
    if (!s.numberFormat.empty()) format_set_num_format(f, fileFormatCode(s.numberFormat).c_str());
    // Borders are indexed left, right, top, bottom.
    format_set_left(f, static_cast<std::uint8_t>(drawnBorder(s.borders[0])));
    format_set_right(f, static_cast<std::uint8_t>(drawnBorder(s.borders[1])));
    format_set_top(f, static_cast<std::uint8_t>(drawnBorder(s.borders[2])));
    format_set_bottom(f, static_cast<std::uint8_t>(drawnBorder(s.borders[3])));
}

}  // namespace

void setDefaultFont(lxw_workbook* file) {
    // The first format in the list is the default one workbook_new made.
    setFont(STAILQ_FIRST(file->formats), kDefaultFontName, kDefaultFontSize);
}

lxw_format* FormatCache::operator()(StyleId id) {
    // The table may have gained styles since the last call: with 3 slots and 5 styles, two nulls
    // are added. This must precede taking the reference below, since resizing can move the slots.
    if (formats_.size() < styles_.size()) formats_.resize(styles_.size(), nullptr);
    lxw_format*& f = formats_[id];
    if (!f) {
        f = workbook_add_format(file_);
        describe(f, styles_[id]);
    }
    return f;
}

}  // namespace krb::workbook
