/*
 * Turns a sheet into a page that carries one merged heading, the chapter number and title joined
 * by a dot, beside the colour band in column J.
 */
#include "export/divider_page.h"

#include <string>

#include "export/page_frame.h"

namespace krb {

// Font size, paper, orientation and zoom stay as the application made the sheet.
void writeDividerPage(sheet::Worksheet& sheet, const Form& form, std::string_view chapterNumber,
                      std::string_view title) {
    addPageBreaks(sheet);
    chapters::setRowHeight(sheet, "A1:A50", 16.5);
    setPageColumnWidths(sheet);
    centreOnPage(sheet.pageSetup());
    // Sheet names must differ within a workbook; the bare number serves because the contents give
    // each ticked chapter its own.
    sheet.setName(chapterNumber);

    sheet::Range heading = sheet.range("C15", "H15");
    heading.setMergeCells(true);
    heading.font().setName(kMincho);
    heading.setRowHeight(16.5);
    chapters::align(heading, chapters::HorizontalAlignment::Center);
    heading.setValue(std::string(chapterNumber) + "." + std::string(title));

    chapters::setMargins(sheet.pageSetup());
    paintBand(sheet, form, "J1", "J48");
}

}  // namespace krb
