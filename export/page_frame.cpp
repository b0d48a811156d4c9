/*
 * Sets a worksheet up as one centred page, applying the chapter kit's margin, break, width and
 * paper helpers in a fixed order.
 */
#include "export/page_frame.h"

namespace krb {

using namespace chapters;

// Each cell named starts a new page, so K1 puts the break after J.
void addPageBreaks(sheet::Worksheet& sheet) { chapters::addPageBreaks(sheet, "K1", {"A49"}); }

void setPageColumnWidths(sheet::Worksheet& sheet) { setColumnWidths(sheet, {{1, 1, 6}, {2, 9, 8}, {10, 10, 16}}); }

void centreOnPage(sheet::PageSetup& page) {
    page.setCenterHorizontally(true);
    page.setCenterVertically(true);
}

void setUpSinglePage(sheet::Worksheet& sheet) {
    sheet::PageSetup& page = sheet.pageSetup();
    setMargins(page);
    centreOnPage(page);
    page.setFitToPagesTall(1);
    page.setFitToPagesWide(1);
    addPageBreaks(sheet);
    setPageColumnWidths(sheet);
    setPrintLayout(page, PaperSize::A4, Orientation::Portrait);
}

}  // namespace krb
