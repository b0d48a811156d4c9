/*
 * Reduces each code to one the engine keeps, or throws sheet::SheetError with the number in the
 * message. Alignments, line styles, weights and orientations share one lookup over constant
 * tables: the kept codes first, then pairs that turn another number into a kept code. Colours ask
 * the palette before the aliases, while paper sizes and edges are checked by range alone.
 */
#include "workbook/codes.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "sheet/sheet.h"
#include "workbook/palette.h"

namespace krb::workbook {
namespace {

using sheet::BorderWeight, sheet::ColorIndex, sheet::HorizontalAlignment, sheet::LineStyle, sheet::Orientation,
    sheet::VerticalAlignment;

// A code as the engine keeps it: a named code as it is, one of the
// application's other constants as the name it stands for.
template <class Code>
Code lookup(Code code, std::span<const Code> names, std::span<const std::pair<int, Code>> aliases,
            const char* what) {
    if (std::find(names.begin(), names.end(), code) != names.end()) return code;
    auto alias = std::find_if(aliases.begin(), aliases.end(), [code](auto& a) { return a.first == int(code); });
    // With an empty alias list, as line styles and orientations pass, each code outside the names
    // ends here.
    if (alias == aliases.end()) throw sheet::SheetError(std::string("not ") + what + ": " + std::to_string(int(code)));
    return alias->second;
}

constexpr HorizontalAlignment kHorizontal[] = {
    HorizontalAlignment::General, HorizontalAlignment::Left, HorizontalAlignment::Center,
    HorizontalAlignment::Right, HorizontalAlignment::Fill, HorizontalAlignment::Justify,
    HorizontalAlignment::CenterAcrossSelection, HorizontalAlignment::Distributed,
};
// The tables are kept per type because a number can recur: -4108 is the centre both here and in
// the vertical aliases, but as a different enum.
constexpr std::pair<int, HorizontalAlignment> kHorizontalAliases[] = {
    {-4131, HorizontalAlignment::Left}, {-4108, HorizontalAlignment::Center},
    {-4152, HorizontalAlignment::Right}, {-4130, HorizontalAlignment::Justify},
};
constexpr VerticalAlignment kVertical[] = {
    VerticalAlignment::Top, VerticalAlignment::Center, VerticalAlignment::Bottom,
    VerticalAlignment::Justify, VerticalAlignment::Distributed,
};
constexpr std::pair<int, VerticalAlignment> kVerticalAliases[] = {
    {-4160, VerticalAlignment::Top}, {-4108, VerticalAlignment::Center}, {-4107, VerticalAlignment::Bottom},
    {-4130, VerticalAlignment::Justify}, {-4117, VerticalAlignment::Distributed},
};
constexpr LineStyle kLineStyles[] = {
    LineStyle::None, LineStyle::Continuous, LineStyle::Dash, LineStyle::Dot, LineStyle::Double,
    LineStyle::DashDot, LineStyle::DashDotDot, LineStyle::HeavyFrame, LineStyle::SlantDashDot,
};
constexpr BorderWeight kWeights[] = {BorderWeight::Hairline, BorderWeight::Thin, BorderWeight::Medium,
                                     BorderWeight::Thick};
// The weight later serves as an array index in drawnBorder, so -4138 has to become Medium before
// it is stored.
constexpr std::pair<int, BorderWeight> kWeightAliases[] = {{-4138, BorderWeight::Medium}};
// The automatic colour and no colour: both leave the cell's colour unset.
constexpr std::pair<int, ColorIndex> kColorAliases[] = {{-4142, ColorIndex::None}, {-4105, ColorIndex::None}};
constexpr Orientation kOrientations[] = {Orientation::Portrait, Orientation::Landscape};

}  // namespace

HorizontalAlignment checked(HorizontalAlignment code) {
    return lookup<HorizontalAlignment>(code, kHorizontal, kHorizontalAliases, "a horizontal alignment");
}

VerticalAlignment checked(VerticalAlignment code) {
    return lookup<VerticalAlignment>(code, kVertical, kVerticalAliases, "a vertical alignment");
}

LineStyle checked(LineStyle code) { return lookup<LineStyle>(code, kLineStyles, {}, "a border line style"); }

BorderWeight checked(BorderWeight code) {
    return lookup<BorderWeight>(code, kWeights, kWeightAliases, "a border weight");
}

ColorIndex checked(ColorIndex code) {
    // A colour that passes here is kept unchanged. The rest go to the lookup with no names, so
    // just the two aliases can still succeed: -4105 becomes None, and a number in neither place
    // throws.
    if (code == ColorIndex::None || paletteColor(code)) return code;
    return lookup<ColorIndex>(code, {}, kColorAliases, "a colour index");
}

sheet::PaperSize checked(sheet::PaperSize code) {
    // Both ends are included, and a size in 1..255 passes whether or not the enum has a name for
    // it.
    if (int(code) < 1 || int(code) > 255) throw sheet::SheetError("not a paper size: " + std::to_string(int(code)));
    return code;
}

Orientation checked(Orientation code) { return lookup<Orientation>(code, kOrientations, {}, "an orientation"); }

int edgeIndex(sheet::Edge edge) {
    const int code = int(edge);
    if (code < 1 || code > 4) throw sheet::SheetError("not a border edge: " + std::to_string(code));
    // Left (1) gives 0 and bottom (4) gives 3, the order of CellStyle::borders; the test above
    // keeps the result inside that array of four.
    return code - 1;
}

}  // namespace krb::workbook
