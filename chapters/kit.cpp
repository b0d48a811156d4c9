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

// -- A whole portrait set-up

void setUpSheet(const Chapter& chapter, const SheetLayout& layout) {
    sheet::Worksheet& sheet = chapter.sheet;
    sheet.setName(chapter.heading());
    setFont(sheet, layout.cells, layout.typeface);
    setRowHeight(sheet, layout.rows, layout.rowHeight);
    if (!layout.justified.empty()) align(sheet.range(layout.justified), Align::Justify);
    sheet::PageSetup& page = sheet.pageSetup();
    setMargins(page);
    addColumnBreak(sheet, layout.columnBreak);
    for (std::string_view row : layout.rowBreaks) addRowBreak(sheet, row);
    for (const ColumnRun& run : layout.columns) setColumnWidths(sheet, {run});  // run by run
    page.setZoom(100);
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

// -- Line tables and boxes of text (the charts)

void drawEdges(sheet::Worksheet& sheet, std::span<const EdgeLine> lines) {
    for (const EdgeLine& line : lines) drawEdge(sheet, line.range, line.edge, line.line);
}

void drawEdges(sheet::Worksheet& sheet, std::initializer_list<EdgeLine> lines) {
    drawEdges(sheet, std::span<const EdgeLine>(lines.begin(), lines.size()));
}

void writeBoxTexts(sheet::Worksheet& sheet, const Box& box, std::initializer_list<BoxText> texts) {
    int row = box.top;
    for (const BoxText& text : texts) {
        sheet::Range range = sheet.range(sheet::cellName(row, box.left), sheet::cellName(row + text.rows - 1, box.right));
        range.setMergeCells(true);
        align(range, Align::Center);
        if (text.shrink) range.setShrinkToFit(true);
        if (text.size) range.font().setSize(*text.size);
        range.setValue(text.text);
        if (text.fill) setFill(range, *text.fill);
        if (text.colour) range.font().setColorIndex(*text.colour);
        row += text.rows;
    }
}

void drawBoxFrame(sheet::Worksheet& sheet, const Box& box, int rulesThrough, Line edge) {
    auto area = [&](std::string_view left, int top, std::string_view right, int bottom) {
        return sheet.range(sheet::cellName(top, left), sheet::cellName(bottom, right));
    };
    drawEdge(area(box.left, box.top, box.right, rulesThrough), Edge::Top, kPlainLine);
    drawEdge(area(box.left, box.top, box.right, box.top), Edge::Top, edge);
    drawEdge(area(box.left, box.top, box.left, box.bottom), Edge::Left, edge);
    drawEdge(area(box.left, box.top, box.right, box.bottom), Edge::Right, edge);
    drawEdge(area(box.left, box.bottom, box.right, box.bottom), Edge::Bottom, edge);
}

// ---- Conditions on the inputs

bool holds(const Form& form, const When& when) {
    if (!form.checked(when.box)) return false;
    if (when.also.empty()) return true;
    return when.choice.empty() ? form.checked(when.also) : form.text(when.also) == when.choice;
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
