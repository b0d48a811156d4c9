#include "pages/border_lines.h"

#include <array>

namespace krb::pages {
namespace {

using workbook::DrawnBorder;

struct Rule {
    LineLook look;
    int weight;  // which wins on a shared edge
};

// By the file's border numbers. Widths as the application prints them.
constexpr std::array<Rule, 14> kRules = {{
    {{0, Dash::Solid, false}, 0},            // none
    {{0.75, Dash::Solid, false}, 4},         // thin
    {{1.75, Dash::Solid, false}, 7},         // medium
    {{0.75, Dash::Dashed, false}, 3},        // dashed
    {{0.75, Dash::Dotted, false}, 2},        // dotted
    {{2.5, Dash::Solid, false}, 9},          // thick
    {{2.5, Dash::Solid, true}, 8},           // double
    {{0.25, Dash::Solid, false}, 1},         // hair
    {{1.75, Dash::Dashed, false}, 6},        // medium dashed
    {{0.75, Dash::DashDot, false}, 3},       // dash dot
    {{1.75, Dash::DashDot, false}, 6},       // medium dash dot
    {{0.75, Dash::DashDotDot, false}, 3},    // dash dot dot
    {{1.75, Dash::DashDotDot, false}, 6},    // medium dash dot dot
    {{1.75, Dash::DashDot, false}, 6},       // slant dash dot
}};

const Rule& rule(DrawnBorder border) { return kRules[static_cast<std::size_t>(border)]; }

}  // namespace

LineLook lineLook(DrawnBorder border) { return rule(border).look; }

DrawnBorder stronger(DrawnBorder a, DrawnBorder b) { return rule(b).weight > rule(a).weight ? b : a; }

}  // namespace krb::pages
