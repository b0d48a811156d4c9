// A sheet of the engine laid out into printed pages, as the spreadsheet
// application prints it: the used range cut at the manual and automatic
// breaks, down then over, scaled by the sheet's zoom, within its margins
// (centred when asked), pages with no text left out.
#pragma once

#include <vector>

#include "pages/font_metrics.h"
#include "pages/page.h"
#include "workbook/engine.h"

namespace krb::pages {

std::vector<Page> sheetPages(const workbook::EngineWorksheet&, const FontMetrics&);

// Every sheet's pages, in the workbook's order.
std::vector<Page> workbookPages(const workbook::EngineWorkbook&, const FontMetrics&);

// Every typeface the workbook's cells use, for a painter to find first.
std::vector<Face> workbookFaces(const workbook::EngineWorkbook&);

}  // namespace krb::pages
