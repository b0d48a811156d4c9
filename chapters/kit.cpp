/*
 * Carries out the layouts, texts and line drawings that chapter sheets describe as data, by calls
 * on a worksheet. A sheet goes through setUpPage first, which also leaves the text runs and the
 * printed area in the chapter; keepTextsOnPage reads both back, so it has to come after the set-up
 * and after the texts are written. Frames, tables and boxes work out their ranges from parsed
 * addresses and end in drawEdge, where a later line can replace an earlier one, so their order
 * matters. For lists whose length depends on the form, a Condition decides whether a line is
 * written and RunningRow keeps the row it goes to.
 */
#include "chapters/kit.h"

#include <algorithm>
#include <vector>

namespace krb::chapters {

// ---- Set-up steps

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

void setColumnWidths(sheet::Worksheet& sheet, std::span<const ColumnRun> runs) {
    // Columns count from 1 and both ends are included: {2, 9, 8} makes columns B to I 8 wide.
    // Where runs overlap, the later one wins.
    for (const ColumnRun& run : runs)
        for (int column = run.first; column <= run.last; ++column) sheet.columns(column).setColumnWidth(run.width);
}

void setColumnWidths(sheet::Worksheet& sheet, std::initializer_list<ColumnRun> runs) {
    // The explicit span selects the other overload; passing `runs` itself would call this function
    // again without end. The span only borrows the list's array, which lives until the call
    // returns.
    setColumnWidths(sheet, std::span<const ColumnRun>(runs.begin(), runs.size()));
}

void setPrintLayout(sheet::PageSetup& page, PaperSize paper, Orientation orientation, std::optional<int> zoom) {
    // Without a value the sheet's present zoom stays as it is.
    if (zoom) page.setZoom(*zoom);
    page.setPaperSize(paper);
    page.setOrientation(orientation);
}

// ---- The page layout

void setUpPage(Chapter& chapter, const PageLayout& layout) {
    sheet::Worksheet& sheet = chapter.sheet;
    sheet::PageSetup& page = sheet.pageSetup();
    sheet.setName(chapter.heading());
    setFont(sheet, layout.body, layout.typeface);
    for (const RowHeights& rows : layout.rowHeights) setRowHeight(sheet, rows.range, rows.points);
    for (const CellFormat& format : layout.formats) {
        const sheet::Range range = sheet.range(format.range);
        if (format.alignment) align(range, *format.alignment);
        // An empty format string means that none was given, so the cells keep theirs.
        if (!format.numberFormat.empty()) range.setNumberFormatLocal(format.numberFormat);
        if (format.shrinkToFit) range.setShrinkToFit(true);
    }
    setMargins(page);
    if (layout.centring == Centring::AfterMargins) page.setCenterHorizontally(true);
    // The widths are set once, either here or after the breaks, depending on widthsBeforeBreaks.
    if (layout.widthsBeforeBreaks) setColumnWidths(sheet, layout.columns);
    addColumnBreak(sheet, layout.columnBreak);
    // Page 1 needs no break above it. With 48 rows to a page, two pages give one break at A49 and
    // three pages add another at A97; a single page gets none.
    for (int further = 1; further < layout.pages; ++further)
        addRowBreak(sheet, sheet::cellName(further * kPageRows + 1, "A"));
    if (!layout.widthsBeforeBreaks) setColumnWidths(sheet, layout.columns);
    page.setZoom(layout.zoom);
    if (layout.fitOnePageWide) page.setFitToPagesWide(1);
    if (layout.centring == Centring::AfterZoom) page.setCenterHorizontally(true);
    // The explicit nullopt matters: the parameter's default of 100 would overwrite the layout's
    // zoom set just above.
    setPrintLayout(page, layout.paper, layout.orientation, std::nullopt);
    // Only noted here, since the user's texts are not on the sheet yet; keepTextsOnPage applies
    // them later.
    chapter.textRuns = layout.textRuns;
    // The printed width follows the column break, not the body: a break at L1 (column 12) makes K
    // the last printed column, so a body of A1:J100 gives the area A1:K100. The last row does come
    // from the body.
    const int lastColumn = sheet.parseArea(layout.columnBreak).firstCol - 1;
    chapter.printedArea = sheet::rangeName({1, 1, sheet.parseArea(layout.body).lastRow, lastColumn});
}

// ---- Texts

void writeTitle(const Chapter& chapter, std::string_view cell, std::string_view indent) {
    sheet::Range title = chapter.sheet.range(cell);
    title.setValue(std::string(indent) + chapter.heading());
    title.font().setBold(true);
}

void writeSiteLine(const Chapter& chapter, std::string_view cell) {
    chapter.sheet.range(cell).setValue("現場名 【 " + chapter.text("Edit55") + " 】 作業所");
}

void writeTexts(sheet::Worksheet& sheet, std::initializer_list<CellText> texts) {
    for (const CellText& text : texts) sheet.range(text.cell).setValue(text.text);
}

void writeCentredTexts(sheet::Worksheet& sheet, std::initializer_list<CellText> texts) {
    for (const CellText& text : texts) {
        sheet::Range cell = sheet.range(text.cell);
        align(cell, HorizontalAlignment::Center);
        cell.setValue(text.text);
    }
}

void writeInRed(sheet::Worksheet& sheet, std::string_view cell, std::string_view text) {
    sheet::Range range = sheet.range(cell);
    range.setValue(text);
    range.font().setColorIndex(ColorIndex::Red);
}

// ---- Cell formats

void align(const sheet::Range& range, HorizontalAlignment alignment) { range.setHorizontalAlignment(alignment); }

void align(const sheet::Range& range, VerticalAlignment alignment) { range.setVerticalAlignment(alignment); }

void setFill(const sheet::Range& range, ColorIndex colour) { range.interior().setColorIndex(colour); }

// ---- Edges and frames

namespace {

// The cells between two corners, built as addresses, so that a frame or
// table against the sheet's edge is refused.
sheet::Range block(sheet::Worksheet& sheet, int firstRow, int firstColumn, int lastRow, int lastColumn) {
    return sheet.range(sheet::cellName(firstRow, firstColumn), sheet::cellName(lastRow, lastColumn));
}

}  // namespace

void drawEdge(const sheet::Range& range, Edge edge, Line line) {
    sheet::Border border = range.borders(edge);
    // The weight is optional, and without one the border's weight is not touched. The style is set
    // last so that it has the final say where setting one property alters the other.
    if (line.weight) border.setWeight(*line.weight);
    border.setLineStyle(line.style);
}

void drawEdge(sheet::Worksheet& sheet, std::string_view range, Edge edge, Line line) {
    drawEdge(sheet.range(range), edge, line);
}

void drawEdges(sheet::Worksheet& sheet, std::span<const EdgeLine> lines) {
    for (const EdgeLine& line : lines) drawEdge(sheet, line.range, line.edge, line.line);
}

void drawEdges(sheet::Worksheet& sheet, std::initializer_list<EdgeLine> lines) {
    drawEdges(sheet, std::span<const EdgeLine>(lines.begin(), lines.size()));
}

void drawFrame(sheet::Worksheet& sheet, std::string_view inside, int ruledRows, Line line) {
    // For B9:J25 with one ruled row this draws the top of B9:J9, the right edge of A9:A25, the
    // left edge of K9:K25 and the bottom of B25:J25. `inside` must therefore not begin in column
    // A, which has no column to its left. ruledRows must be at least 1, or the last ruled row
    // would fall above the first; 2 also rules the top of row 10.
    const sheet::Area a = sheet.parseArea(inside);
    drawEdge(block(sheet, a.firstRow, a.firstCol, a.firstRow + ruledRows - 1, a.lastCol), Edge::Top, line);
    drawEdge(block(sheet, a.firstRow, a.firstCol - 1, a.lastRow, a.firstCol - 1), Edge::Right, line);
    drawEdge(block(sheet, a.firstRow, a.lastCol + 1, a.lastRow, a.lastCol + 1), Edge::Left, line);
    drawEdge(block(sheet, a.lastRow, a.firstCol, a.lastRow, a.lastCol), Edge::Bottom, line);
}

// ---- The user's texts

void keepTextsOnPage(const Chapter& chapter) {
    // A chapter without text runs leaves here before the print area is set, so its printedArea
    // goes unused.
    if (chapter.textRuns.empty()) return;
    sheet::Worksheet& sheet = chapter.sheet;
    for (const std::string& run : chapter.textRuns) {
        const sheet::Area a = sheet.parseArea(run);
        // Each row is handled by itself, so a run over several rows never merges cells from one
        // row to the next.
        for (int row = a.firstRow; row <= a.lastRow; ++row) {
            // Asks the sheet as it stands now, so a text written after this step is not taken into
            // account.
            const auto holdsText = [&](int column) { return !sheet.value({row, column, row, column}).empty(); };
            if (!holdsText(a.firstCol)) continue;
            // Stretches over empty cells only, because a merge keeps just the value of its first
            // cell. In the run E8:J8 with texts in E8 and H8, `last` stops at G and E8:G8 is
            // merged; with a text in F8 it stays at E and the row is skipped.
            int last = a.firstCol;
            while (last < a.lastCol && !holdsText(last + 1)) ++last;
            if (last == a.firstCol && a.lastCol > a.firstCol) continue;  // a text beside it: no room to run on
            const sheet::Range place = block(sheet, row, a.firstCol, row, last);
            // A run of one column has nothing to merge and is only set to shrink.
            if (last > a.firstCol) place.setMergeCells(true);
            place.setShrinkToFit(true);
        }
    }
    sheet.pageSetup().setPrintArea(sheet.parseArea(chapter.printedArea));
}

// ---- Ruled tables

void drawRuledTable(sheet::Worksheet& sheet, const RuledTable& table) {
    // Headers B7:G8 and body B9:G45 give top 7, bottom 45, left 2 and right 7, so the side frames
    // lie on A7:A45 and H7:H45. Left and right are taken from the body alone, and the body must
    // not begin in column A.
    const sheet::Area header = sheet.parseArea(table.headerLines), body = sheet.parseArea(table.body);
    const int top = header.firstRow, bottom = body.lastRow;
    const int left = body.firstCol, right = body.lastCol;

    drawEdge(sheet, table.headerLines, Edge::Top, kFrameLine);
    drawEdge(block(sheet, top, left - 1, bottom, left - 1), Edge::Right, kFrameLine);
    drawEdge(block(sheet, top, right + 1, bottom, right + 1), Edge::Left, kFrameLine);
    const sheet::Range rows = sheet.range(table.body);
    align(rows, HorizontalAlignment::Center);
    // This covers the body's first row too, so rowLine is also the line between header and body.
    drawEdge(rows, Edge::Top, table.rowLine);
    drawEdge(sheet, table.columnLines, Edge::Left, kPlainLine);
    drawEdge(block(sheet, bottom, left, bottom, right), Edge::Bottom, kFrameLine);
}

// ---- Framed boxes

Box::Box(sheet::Worksheet& sheet, std::string_view first, std::string_view last)
    : sheet_(sheet), area_(sheet.range(first, last).area()) {}

// The column letters are the sheet's own, while the row counts from the box's top: in a box from
// C9, cell("E", 2) is E11.
std::string Box::cell(std::string_view column, int offset) const {
    return sheet::cellName(area_.firstRow + offset, column);
}

std::string Box::row(int offset) const {
    // The offset is not limited to the box, which is what lets below() name the row under it: for
    // C9:X13 the height is 5 and row(5) is C14:X14.
    const int row = area_.firstRow + offset;
    return sheet::rangeName({row, area_.firstCol, row, area_.lastCol});
}

std::string Box::column(std::string_view column) const {
    return sheet::rangeName(area_.firstRow, column, area_.lastRow, column);
}

std::string Box::leftColumn() const { return column(sheet::columnLetters(area_.firstCol)); }

std::string Box::rightColumn() const { return column(sheet::columnLetters(area_.lastCol)); }

void Box::fillHeader(ColorIndex colour) const { setFill(sheet_.range(row(0)), colour); }

void Box::writeTexts(std::initializer_list<Text> texts) const {
    const std::string left = sheet::columnLetters(area_.firstCol), right = sheet::columnLetters(area_.lastCol);
    // Each text starts where the one before it ended. In a box over C9:X13, texts of 1 and 3 rows
    // take C9:X9 and C10:X12. Nothing stops at the box's bottom, so the rows of the texts should
    // add up to no more than its height.
    int row = area_.firstRow;
    for (const Text& text : texts) {
        const sheet::Range range = sheet_.range(sheet::cellName(row, left), sheet::cellName(row + text.rows - 1, right));
        range.setMergeCells(true);
        align(range, HorizontalAlignment::Center);
        if (text.shrink) range.setShrinkToFit(true);
        if (text.size) range.font().setSize(*text.size);
        range.setValue(text.text);
        if (text.fill) setFill(range, *text.fill);
        if (text.colour) range.font().setColorIndex(*text.colour);
        row += text.rows;
    }
}

void Box::drawFrame(int rulesThrough, Line edge) const {
    const std::string left = sheet::columnLetters(area_.firstCol), right = sheet::columnLetters(area_.lastCol);
    auto span = [&](int firstRow, int lastRow) {
        return sheet::rangeName(firstRow, left, lastRow, right);
    };
    // rulesThrough is a row number of the sheet, not an offset into the box: 12 for a box over
    // C9:X13 rules the tops of rows 9 to 12. The plain rules come first so that the top edge in
    // `edge` then replaces the plain line on the first row.
    draw({{span(top(), rulesThrough), Edge::Top, kPlainLine},
          {row(0), Edge::Top, edge},
          {leftColumn(), Edge::Left, edge},
          {span(top(), bottom()), Edge::Right, edge},
          {row(height() - 1), Edge::Bottom, edge}});
}

void Box::drawHeaderFrame(Line line) const {
    // The line under the header is drawn as the top of the second row, so the box needs at least
    // two rows for it to fall inside.
    draw({{row(0), Edge::Top, line}, {row(1), Edge::Top, line}, {leftColumn(), Edge::Left, line},
          {rightColumn(), Edge::Right, line}});
}

// ---- The running row

void RunningRow::write(std::initializer_list<RowCell> cells) {
    for (const RowCell& cell : cells) {
        sheet::Range range = sheet_.range(this->cell(cell.column));
        if (!cell.typeface.empty()) range.font().setName(cell.typeface);
        range.setValue(cell.value);
    }
}

void RunningRow::nextRow(std::initializer_list<RowCell> cells) {
    // Moves before writing, so a counter started on a heading's row, say 34, puts its first list
    // line on row 35. Without cells it only moves on.
    ++row_;
    write(cells);
}

void RunningRow::mergeDown(std::string_view first, std::string_view last, int height) {
    // With r at 10 and a height of 3 this merges rows 10 to 12. The counter stays at 10, so the
    // caller has to move it past the merged rows.
    sheet::Range range = sheet_.range(cell(first), cell(last, height - 1));
    range.setMergeCells(true);
    align(range, VerticalAlignment::Top);
}

// ---- Conditions of conditional lists

Condition always() {
    return Condition([](const Form&) { return true; });
}

Condition ticked(std::string_view boxOrOption) {
    // Keeps its own copy of the name, because a condition can sit in a table and be tested long
    // after the caller's view has gone.
    return Condition([box = std::string(boxOrOption)](const Form& form) { return form.checked(box); });
}

Condition anyTicked(std::initializer_list<std::string_view> boxes) {
    return Condition([boxes = std::vector<std::string>(boxes.begin(), boxes.end())](const Form& form) {
        // An empty list of boxes gives false.
        return std::any_of(boxes.begin(), boxes.end(), [&form](const std::string& box) { return form.checked(box); });
    });
}

Condition textIs(std::string_view field, std::string_view text) {
    return Condition([field = std::string(field), text = std::string(text)](const Form& form) {
        return form.text(field) == text;
    });
}

Condition textIsNot(std::string_view field, std::string_view text) {
    return Condition([is = textIs(field, text)](const Form& form) { return !is(form); });
}

Condition operator&&(Condition a, Condition b) {
    // Both conditions are built beforehand, but testing still stops early: b is not asked when a
    // is false.
    return Condition([a = std::move(a), b = std::move(b)](const Form& form) { return a(form) && b(form); });
}

Condition operator||(Condition a, Condition b) {
    // Here b is asked only when a is false. In a table's expression && binds tighter than ||, as
    // with plain bools, so mixed conditions may need brackets.
    return Condition([a = std::move(a), b = std::move(b)](const Form& form) { return a(form) || b(form); });
}

}  // namespace krb::chapters
