// The codes the engine takes, each reduced to the one it keeps: the codes the
// sheets pass, and the application's other constants for the same settings.
// Anything else throws sheet::SheetError, as the application refuses it.
#pragma once

#include "sheet/codes.h"

namespace krb::workbook {

sheet::HorizontalAlignment checked(sheet::HorizontalAlignment);
sheet::VerticalAlignment checked(sheet::VerticalAlignment);
sheet::LineStyle checked(sheet::LineStyle);
sheet::BorderWeight checked(sheet::BorderWeight);
sheet::ColorIndex checked(sheet::ColorIndex);
sheet::PaperSize checked(sheet::PaperSize);
sheet::Orientation checked(sheet::Orientation);
// Borders(1..4) as the place of its edge in a cell's borders, 0..3.
int edgeIndex(sheet::Edge);

}  // namespace krb::workbook
