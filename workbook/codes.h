// The numeric codes the application accepts for alignment, borders and
// colours, reduced to one canonical code each. Anything else throws
// sheet::SheetError, as the application refuses it.
#pragma once

namespace krb::workbook {

int checkedHorizontalAlignment(int code);  // 1 general 2 left 3 centre 4 right 5 fill 6 justify 7 across 8 distributed
int checkedVerticalAlignment(int code);    // 1 top 2 centre 3 bottom 4 justify 5 distributed
int checkedLineStyle(int code);            // 0 none, 1 continuous, 12 heavy frame, dashed styles
int checkedWeight(int code);               // 1 hairline .. 4 thick
int checkedColorIndex(int code);           // 0 automatic/none, 1..56
int checkedEdge(int code);                 // Borders(1..4) -> 0..3

// Named line styles besides continuous and the heavy frame line.
inline constexpr int kLineNone = 0, kLineContinuous = 1, kLineHeavyFrame = 12;
inline constexpr int kLineDash = -4115, kLineDot = -4118, kLineDouble = -4119;
inline constexpr int kLineDashDot = 4, kLineDashDotDot = 5, kLineSlantDashDot = 13;

}  // namespace krb::workbook
