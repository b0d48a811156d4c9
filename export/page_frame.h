// The page frame shared by the cover, the contents and the divider pages:
// A4 portrait, one page, columns A to J with a break after J and above row 49.
#pragma once

#include "chapters/kit.h"

namespace krb {

// The breaks right of column J and above row 49.
void addPageBreaks(sheet::Worksheet& sheet);
// Column A 6, B to I 8, J 16 characters wide.
void setPageColumnWidths(sheet::Worksheet& sheet);
void centreOnPage(sheet::PageSetup& page);
// The whole frame as the cover and the contents set it up, after their fonts
// and row heights: margins, one page, breaks, widths, A4 portrait at 100%.
void setUpSinglePage(sheet::Worksheet& sheet);

}  // namespace krb
