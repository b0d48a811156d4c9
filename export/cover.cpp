/*
 * Lays out the cover as a column of merged blocks, C to H, whose texts come from the form apart
 * from the fixed heading. Sheet-wide font and row height go on first, because the blocks then
 * override them for their own cells. The progress bar moves between the blocks, and the colour
 * band and print area close the page.
 */
#include "export/cover.h"

#include <optional>
#include <string>

#include "export/page_frame.h"

namespace krb {

using namespace chapters;

namespace {

// A text block without its value: merged, centred both ways, shrunk to fit.
void formatTextBlock(sheet::Range block, std::optional<std::string_view> fontName, double size) {
    // Without a name the block keeps the font already set over A1:J50, as the last block does.
    if (fontName) block.font().setName(*fontName);
    block.setMergeCells(true);
    block.font().setSize(size);
    align(block, HorizontalAlignment::Center);
    align(block, VerticalAlignment::Center);
    block.setShrinkToFit(true);
}

void writeTextBlock(sheet::Range block, std::optional<std::string_view> fontName, double size,
                    std::string_view value) {
    formatTextBlock(block, fontName, size);
    block.setValue(value);
}

// An empty name or one half-width blank leaves the line empty.
std::string projectName(const std::string& text) { return text == " " ? std::string() : text; }

}  // namespace

void writeCover(sheet::Worksheet& sheet, Form& form) {
    int coverProgress = 0;
    // Counts up before showing, so the first call shows 1 and the sixth, after the date, shows 6.
    auto progressStep = [&] { form.setProgressPosition(++coverProgress); };

    sheet.setName("表紙");
    setFont(sheet, "A1:J50", kPMincho);
    setRowHeight(sheet, "A1:A50", 16.5);
    setUpSinglePage(sheet);
    progressStep();

    sheet::Range title = sheet.range("C15", "H15");
    title.font().setName(kMincho);
    title.setMergeCells(true);
    title.setRowHeight(22.5);
    title.font().setSize(20);
    align(title, HorizontalAlignment::Center);
    align(title, VerticalAlignment::Center);
    title.setShrinkToFit(true);
    title.setValue("施 工 計 画 書");
    progressStep();

    writeTextBlock(sheet.range("C17", "H17"), kMincho, 12, projectName(form.text("Edit55")));
    progressStep();

    // The padding blanks are added even to an empty field, so the cell then holds two blanks
    // rather than nothing.
    writeTextBlock(sheet.range("C25", "H25"), kMincho, 12, " " + form.text("Edit122") + " ");
    progressStep();

    sheet::Range date = sheet.range("C40", "H40");
    formatTextBlock(date, kMincho, 9);
    progressStep();
    // The fields go in as typed: 7, 4 and 1 give "7年4月1日" between the blanks, and empty fields
    // still leave the three signs.
    date.setValue("  " + form.text("Edit90") + "年" + form.text("Edit91") + "月" + form.text("Edit92") + "日 ");
    progressStep();

    writeTextBlock(sheet.range("C43", "H43"), std::nullopt, 12, form.text("Edit1"));

    paintBand(sheet, form, "J1", "J48");
    // Only the page prints: a long name shrunk in its block runs on past nothing.
    sheet.pageSetup().setPrintArea(sheet.parseArea("A1:J48"));
    sheet.application().setCutCopyMode(false);
}

}  // namespace krb
