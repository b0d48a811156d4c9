/*
 * Gives each distinct look one id, its place in a list, with a hash map beside the list so that
 * equal looks share an entry.
 */
#include "workbook/cell_style.h"

#include <functional>

namespace krb::workbook {

size_t StyleTable::Hash::operator()(const CellStyle& s) const {
    size_t h = std::hash<std::string>{}(s.fontName) ^ std::hash<std::string>{}(s.numberFormat) * 31;
    auto mix = [&h](auto v) { h = h * 1000003 ^ std::hash<decltype(v)>{}(v); };
    mix(s.fontSize);
    mix(s.bold);
    mix(s.fontColor);
    mix(s.fillColor);
    mix(s.horizontalAlignment);
    mix(s.verticalAlignment);
    mix(s.shrinkToFit);
    for (const Border& b : s.borders) mix(int(b.lineStyle) * 8 + int(b.weight));
    return h;
}

// The first look interned gets id 0, which is what kDefaultStyle stands for.
StyleTable::StyleTable() { intern(CellStyle{}); }

StyleId StyleTable::intern(const CellStyle& style) {
    // The list's size is the next free id, so map and list must grow together.
    auto [it, added] = ids_.try_emplace(style, static_cast<StyleId>(styles_.size()));
    if (added) styles_.push_back(style);
    return it->second;
}

}  // namespace krb::workbook
