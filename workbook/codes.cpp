#include "workbook/codes.h"

#include <algorithm>
#include <string>
#include <utility>

#include "sheet/sheet.h"
#include "workbook/palette.h"

namespace krb::workbook {
namespace {

// Each accepted code with the canonical code it stands for.
template <size_t N>
int lookup(const std::pair<int, int> (&table)[N], int code, const char* what) {
    auto it = std::find_if(std::begin(table), std::end(table), [code](auto& p) { return p.first == code; });
    if (it == std::end(table)) throw sheet::SheetError(std::string("not a ") + what + ": " + std::to_string(code));
    return it->second;
}

constexpr std::pair<int, int> kHorizontal[] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},
    {-4131, 2}, {-4108, 3}, {-4152, 4}, {-4130, 6}, {-4117, 8},
};
constexpr std::pair<int, int> kVertical[] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
    {-4160, 1}, {-4108, 2}, {-4107, 3}, {-4130, 4}, {-4117, 5},
};
constexpr std::pair<int, int> kLineStyles[] = {
    {kLineContinuous, kLineContinuous}, {kLineHeavyFrame, kLineHeavyFrame}, {-4142, kLineNone},
    {kLineDash, kLineDash}, {kLineDot, kLineDot}, {kLineDouble, kLineDouble},
    {kLineDashDot, kLineDashDot}, {kLineDashDotDot, kLineDashDotDot}, {kLineSlantDashDot, kLineSlantDashDot},
};
constexpr std::pair<int, int> kWeights[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {-4138, 3}};

}  // namespace

int checkedHorizontalAlignment(int code) { return lookup(kHorizontal, code, "horizontal alignment"); }
int checkedVerticalAlignment(int code) { return lookup(kVertical, code, "vertical alignment"); }
int checkedLineStyle(int code) { return lookup(kLineStyles, code, "border line style"); }
int checkedWeight(int code) { return lookup(kWeights, code, "border weight"); }

int checkedColorIndex(int code) {
    if (code == 0 || code == -4142 || code == -4105) return 0;  // none / automatic
    if (!paletteColor(code)) throw sheet::SheetError("not a colour index: " + std::to_string(code));
    return code;
}

int checkedEdge(int code) {
    if (code < 1 || code > 4) throw sheet::SheetError("not a border edge: " + std::to_string(code));
    return code - 1;
}

}  // namespace krb::workbook
