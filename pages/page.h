// A printed page as plain data: what to fill, rule and write, in points from
// the page's top left corner, everything resolved (colours as 0xRRGGBB, text
// placed at its baseline with its face and size).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/font_metrics.h"

namespace krb::pages {

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const Box&) const = default;
};

struct Fill {
    Box box;
    std::uint32_t rgb = 0;
};

enum class Dash { Solid, Dashed, Dotted, DashDot, DashDotDot };

// A ruled line from (x1, y1) to (x2, y2), horizontal or vertical, centred on it.
struct Line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0;
    Dash dash = Dash::Solid;
    bool isDouble = false;  // two thin lines either side of the path
};

// A run of text written from `x` along the baseline at `baseline`, shown
// only inside `clip`.
struct TextRun {
    std::string text;  // UTF-8
    Face face;
    double size = 0;  // points
    std::uint32_t rgb = 0;
    double x = 0, baseline = 0;
    Box clip;
};

struct Page {
    std::string sheet;
    double width = 0, height = 0;  // the paper, as it lies
    std::vector<Fill> fills;
    std::vector<Line> lines;
    std::vector<TextRun> texts;
};

}  // namespace krb::pages
