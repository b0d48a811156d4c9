// How each border of a cell is ruled on paper, and which of two borders on
// one edge wins.
#pragma once

#include "pages/page.h"
#include "workbook/drawn_border.h"

namespace krb::pages {

struct LineLook {
    double width = 0;  // points
    Dash dash = Dash::Solid;
    bool isDouble = false;
};

LineLook lineLook(workbook::DrawnBorder);

// The one drawn where two cells' borders meet: the heavier.
workbook::DrawnBorder stronger(workbook::DrawnBorder, workbook::DrawnBorder);

}  // namespace krb::pages
