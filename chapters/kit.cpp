#include "chapters/kit.h"

namespace krb::chapters {

void setFont(sheet::Worksheet& sheet, std::string_view range, std::string_view typeface) {
    sheet.range(range).font().setName(typeface);
}

void setRowHeight(sheet::Worksheet& sheet, std::string_view range, double points) {
    sheet.range(range).setRowHeight(points);
}

void setMargins(sheet::PageSetup& page, Margins margins) {
    page.setTopMargin(margins.top);
    page.setBottomMargin(margins.bottom);
    page.setRightMargin(margins.right);
    page.setLeftMargin(margins.left);
}

void addColumnBreak(sheet::Worksheet& sheet, std::string_view cell) { sheet.addVPageBreak(sheet.range(cell, cell)); }

void addRowBreak(sheet::Worksheet& sheet, std::string_view cell) { sheet.addHPageBreak(sheet.range(cell, cell)); }

void addPageBreaks(sheet::Worksheet& sheet, std::string_view column, std::initializer_list<std::string_view> rows) {
    addColumnBreak(sheet, column);
    for (std::string_view row : rows) addRowBreak(sheet, row);
}

void setColumnWidths(sheet::Worksheet& sheet, std::initializer_list<ColumnRun> runs) {
    for (const ColumnRun& run : runs)
        for (int column = run.first; column <= run.last; ++column) sheet.columns(column).setColumnWidth(run.width);
}

void setPrintLayout(sheet::PageSetup& page, Paper paper, Orientation orientation, std::optional<int> zoom) {
    if (zoom) page.setZoom(*zoom);
    page.setPaperSize(int(paper));
    page.setOrientation(int(orientation));
}

void writeTitle(const Chapter& chapter, std::string_view cell, std::string_view indent) {
    sheet::Range title = chapter.sheet.range(cell);
    title.setValue(std::string(indent) + chapter.heading());
    title.font().setBold(true);
}

void writeSiteLine(const Chapter& chapter, std::string_view cell) {
    chapter.sheet.range(cell).setValue("現場名 【 " + chapter.text("Edit55") + " 】 作業所");
}

// -- added with the site chapters

void prepareSheet(const Chapter& chapter, std::string_view lastColumn, int rows, std::string_view typeface) {
    chapter.sheet.setName(chapter.heading());
    const std::string lastRow = std::to_string(rows);
    setFont(chapter.sheet, "A1:" + std::string(lastColumn) + lastRow, typeface);
    setRowHeight(chapter.sheet, "A1:A" + lastRow, 16.5);
}

void setCentredA4Portrait(sheet::PageSetup& page, bool fitOnePageWide) {
    page.setZoom(100);
    if (fitOnePageWide) page.setFitToPagesWide(1);
    page.setCenterHorizontally(true);
    setPrintLayout(page, Paper::A4, Orientation::Portrait, std::nullopt);
}

void writeTexts(sheet::Worksheet& sheet, std::initializer_list<CellText> texts) {
    for (const CellText& text : texts) sheet.range(text.cell).setValue(text.text);
}

void drawEdge(const sheet::Range& range, Edge edge, Line line) {
    sheet::Border border = range.borders(int(edge));
    if (line.weight) border.setWeight(int(*line.weight));
    border.setLineStyle(int(line.style));
}

void drawEdge(sheet::Worksheet& sheet, std::string_view range, Edge edge, Line line) {
    drawEdge(sheet.range(range), edge, line);
}

void align(const sheet::Range& range, Align alignment) {
    range.setHorizontalAlignment(int(alignment));
}

void align(const sheet::Range& range, VAlign alignment) { range.setVerticalAlignment(int(alignment)); }

void setFill(const sheet::Range& range, int colorIndex) { range.interior().setColorIndex(colorIndex); }

// -- added with the site chapters

void writeInRed(sheet::Worksheet& sheet, std::string_view cell, std::string_view text) {
    sheet::Range range = sheet.range(cell);
    range.setValue(text);
    range.font().setColorIndex(kRed);
}

void drawFrame(sheet::Worksheet& sheet, std::string_view inside, int ruledRows, Line line) {
    const sheet::Area a = sheet.parseArea(inside);
    // Built as addresses, so that a frame against the sheet's edge is refused.
    auto cells = [&sheet](int firstRow, int firstCol, int lastRow, int lastCol) {
        return sheet.range(sheet::cellName(firstRow, firstCol), sheet::cellName(lastRow, lastCol));
    };
    drawEdge(cells(a.firstRow, a.firstCol, a.firstRow + ruledRows - 1, a.lastCol), Edge::Top, line);
    drawEdge(cells(a.firstRow, a.firstCol - 1, a.lastRow, a.firstCol - 1), Edge::Right, line);
    drawEdge(cells(a.firstRow, a.lastCol + 1, a.lastRow, a.lastCol + 1), Edge::Left, line);
    drawEdge(cells(a.lastRow, a.firstCol, a.lastRow, a.lastCol), Edge::Bottom, line);
}

void RunningRow::write(std::initializer_list<RowCell> cells) {
    for (const RowCell& cell : cells) {
        sheet::Range range = sheet_.range(this->cell(cell.column));
        if (!cell.typeface.empty()) range.font().setName(cell.typeface);
        range.setValue(cell.value);
    }
}

void RunningRow::nextRow(std::initializer_list<RowCell> cells) {
    ++row_;
    write(cells);
}

void RunningRow::mergeDown(std::string_view first, std::string_view last, int height) {
    sheet::Range range = sheet_.range(cell(first), cell(last, height - 1));
    range.setMergeCells(true);
    align(range, VAlign::Top);
}

}  // namespace krb::chapters
