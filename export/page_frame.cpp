#include "export/page_frame.h"

namespace krb {

void addPageBreaks(sheet::Worksheet& sheet) {
    sheet.addVPageBreak(sheet.range("K1", "K1"));
    sheet.addHPageBreak(sheet.range("A49", "A49"));
}

void setPageColumnWidths(sheet::Worksheet& sheet) {
    sheet.columns(1).setColumnWidth(6);
    for (int column = 2; column <= 9; ++column) sheet.columns(column).setColumnWidth(8);
    sheet.columns(10).setColumnWidth(16);
}

void setZeroMargins(sheet::PageSetup& page) {
    page.setTopMargin(0);
    page.setBottomMargin(0);
    page.setRightMargin(0);
    page.setLeftMargin(0);
}

void centreOnPage(sheet::PageSetup& page) {
    page.setCenterHorizontally(true);
    page.setCenterVertically(true);
}

void setUpSinglePage(sheet::Worksheet& sheet) {
    sheet::PageSetup& page = sheet.pageSetup();
    setZeroMargins(page);
    centreOnPage(page);
    page.setFitToPagesTall(1);
    page.setFitToPagesWide(1);
    addPageBreaks(sheet);
    setPageColumnWidths(sheet);
    page.setZoom(100);
    page.setPaperSize(sheet::code::kPaperA4);
    page.setOrientation(sheet::code::kPortrait);
}

}  // namespace krb
