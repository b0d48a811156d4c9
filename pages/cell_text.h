// One cell's text placed inside its box as the spreadsheet application
// places it: aligned, shrunk to fit or wrapped into lines, justified.
#pragma once

#include <string>
#include <vector>

#include "pages/font_metrics.h"
#include "pages/page.h"
#include "sheet/codes.h"

namespace krb::pages {

// The space the application keeps between a cell's edges and its text on
// every side: 20 twips, kept as 0.35 mm.
inline constexpr double kCellPadding = 0.35 / 25.4 * 72;

struct CellText {
    std::string text;  // as shown, UTF-8
    Face face;
    double size = 11;
    std::uint32_t rgb = 0;
    sheet::HorizontalAlignment horizontal = sheet::HorizontalAlignment::General;
    sheet::VerticalAlignment vertical = sheet::VerticalAlignment::Bottom;
    bool number = false;  // numbers stand on the right under the general alignment
    bool shrinkToFit = false;
    double padding = kCellPadding;  // at the page's zoom

    // Justified and distributed text wraps into lines; shrink-to-fit is then of no effect.
    bool wraps() const;
    // Where the text stands in its line when it has room to spare: left, centre or right (-1, 0, 1).
    int side() const;
};

// The width of a text set in one line, in points.
double textWidth(const std::string& text, const Face&, double size, const FontMetrics&);

// The text's runs inside `cell` (the cell or merged area), shown inside `clip`.
std::vector<TextRun> placeText(const CellText&, const Box& cell, const Box& clip, const FontMetrics&);

}  // namespace krb::pages
