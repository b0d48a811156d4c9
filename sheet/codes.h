// The codes the application takes for alignments, borders, colours and
// paper, valued as it numbers them. A backend still checks every code it is
// given: a number cast to one of these (the user's colour number) need not
// be one of its names.
#pragma once

namespace krb::sheet {

enum class HorizontalAlignment {
    General = 1, Left = 2, Center = 3, Right = 4, Fill = 5, Justify = 6, CenterAcrossSelection = 7,
    Distributed = -4117,
};

enum class VerticalAlignment { Top = 1, Center = 2, Bottom = 3, Justify = 4, Distributed = 5 };

// Borders(i): which edge of every cell of a range.
enum class Edge { Left = 1, Right = 2, Top = 3, Bottom = 4 };

// HeavyFrame, 12, is the frame line the sheets draw around tables and boxes.
enum class LineStyle {
    None = -4142, Continuous = 1, Dash = -4115, Dot = -4118, Double = -4119,
    DashDot = 4, DashDotDot = 5, HeavyFrame = 12, SlantDashDot = 13,
};

enum class BorderWeight { Hairline = 1, Thin = 2, Medium = 3, Thick = 4 };

enum class PaperSize { A3 = 8, A4 = 9 };

enum class Orientation { Portrait = 1, Landscape = 2 };

// An index into the standard 56-colour palette (1 to 56), named here for the
// colours the sheets use; None (0) is the automatic font colour, or no fill.
enum class ColorIndex {
    None = 0,
    White = 2, Red = 3, Blue = 5, Green = 10, Teal = 14, Grey = 15, Ivory = 19, IceBlue = 24,
    LightGreen = 35, LightYellow = 36, Tan = 40,
};

}  // namespace krb::sheet
