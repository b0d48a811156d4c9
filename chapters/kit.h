// The chapter kit: the small vocabulary every chapter sheet is written in.
// Set-up steps take values and are called in the chapter's own order; fixed
// texts are tables of (cell, text); lines, alignments and paper are typed, so
// an edge can never be passed as a line style.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "chapters/chapter.h"

namespace krb::chapters {

// ---- Codes, as the application numbers them

enum class Edge { Left = 1, Right = 2, Top = 3, Bottom = 4 };
enum class LineStyle { Continuous = 1, HeavyFrame = 12 };
enum class Weight { Hairline = 1, Thin = 2, Medium = 3, Thick = 4 };
enum class Align { Center = 3, Right = 4, Justify = 6 };  // horizontal
enum class VAlign { Top = 1, Middle = 2 };
enum class Paper { A3 = 8, A4 = 9 };
enum class Orientation { Portrait = 1, Landscape = 2 };

// A line as the sheets draw it: the weight (when given) is set first, then
// the line style.
struct Line {
    LineStyle style;
    std::optional<Weight> weight;
};
inline constexpr Line kHeavyLine{LineStyle::HeavyFrame, Weight::Medium};  // Weight 3, LineStyle 12
inline constexpr Line kThinLine{LineStyle::Continuous, Weight::Thin};      // Weight 2, LineStyle 1
inline constexpr Line kHairLine{LineStyle::Continuous, Weight::Hairline};  // Weight 1, LineStyle 1
inline constexpr Line kFrameLine{LineStyle::HeavyFrame, std::nullopt};     // LineStyle 12 alone

// -- added with the site chapters
inline constexpr Line kPlainLine{LineStyle::Continuous, std::nullopt};     // LineStyle 1 alone
inline constexpr int kRed = 3;  // font colour of the notes and samples the user replaces

// ---- Sheet set-up

// Font Name over a range ("A1:J50").
void setFont(sheet::Worksheet& sheet, std::string_view range, std::string_view typeface);
void setRowHeight(sheet::Worksheet& sheet, std::string_view range, double points);
// Top, bottom, right and left margin, in that order, in points.
struct Margins {
    double top = 0, bottom = 0, right = 0, left = 0;
};
void setMargins(sheet::PageSetup& page, Margins margins = {});
// Manual page breaks: left of the column of `cell` ("K1") / above its row ("A49").
void addColumnBreak(sheet::Worksheet& sheet, std::string_view cell);
void addRowBreak(sheet::Worksheet& sheet, std::string_view cell);
// A column break, then a row break above each of `rows`.
void addPageBreaks(sheet::Worksheet& sheet, std::string_view column, std::initializer_list<std::string_view> rows);

// Columns first..last all `width` characters wide.
struct ColumnRun {
    int first, last;
    double width;
};
void setColumnWidths(sheet::Worksheet& sheet, std::initializer_list<ColumnRun> runs);

// Zoom (unless none, for a sheet fitted to its pages), paper size and
// orientation, in that order.
void setPrintLayout(sheet::PageSetup& page, Paper paper, Orientation orientation, std::optional<int> zoom = 100);

// The chapter's heading (number + "." + title) in `cell` after `indent`, bold.
void writeTitle(const Chapter& chapter, std::string_view cell = "B5", std::string_view indent = {});
// "現場名 【 " + project name + " 】 作業所" in `cell`.
void writeSiteLine(const Chapter& chapter, std::string_view cell);

// -- added with the site chapters

// The sheet's name, then `typeface` over columns A to lastColumn of rows 1 to
// `rows`, and those rows 16.5 points high: how most chapter sheets begin.
void prepareSheet(const Chapter& chapter, std::string_view lastColumn, int rows, std::string_view typeface);
// Zoom 100 (then FitToPagesWide 1 when fitOnePageWide), centred across the
// page, A4 portrait: the print layout of most chapter sheets.
void setCentredA4Portrait(sheet::PageSetup& page, bool fitOnePageWide = false);

// ---- Cells

struct CellText {
    std::string cell;
    std::string text;
};
// Each text into its cell, in the table's order; empty texts are written too.
void writeTexts(sheet::Worksheet& sheet, std::initializer_list<CellText> texts);

// One edge of every cell of the range ("C9:X9" or "C9").
void drawEdge(sheet::Worksheet& sheet, std::string_view range, Edge edge, Line line);
void drawEdge(const sheet::Range& range, Edge edge, Line line);

void align(const sheet::Range& range, Align alignment);
void align(const sheet::Range& range, VAlign alignment);
void setFill(const sheet::Range& range, int colorIndex);

// -- added with the site chapters

// `text` into `cell`, then the cell's font red: a note or sample for the user
// to act on or overwrite.
void writeInRed(sheet::Worksheet& sheet, std::string_view cell, std::string_view text);

// The frame around the cells of `inside` ("B9:J25"), drawn with the borders of
// the cells around it, in this order: the top edge of the inside's first row
// (and of the ruledRows - 1 rows below it, where the frame's head is ruled
// too), the right edge of the column on its left and the left edge of the
// column on its right over its rows, and the bottom edge of its last row.
void drawFrame(sheet::Worksheet& sheet, std::string_view inside, int ruledRows = 1, Line line = kFrameLine);

// ---- The running row

// A cell of the current row; `typeface`, when given, is set before the value.
struct RowCell {
    std::string_view column;  // letters: "C", "AB"
    std::string value;
    std::string_view typeface = {};
};

// The row counter r of a sheet whose blocks take as many rows as they write:
// each block writes on r, moves r on, and leaves it where the next begins.
class RunningRow {
public:
    RunningRow(sheet::Worksheet& sheet, int firstRow) : sheet_(sheet), row_(firstRow) {}

    int row() const { return row_; }
    std::string cell(std::string_view column, int offset = 0) const {
        return sheet::cellName(row_ + offset, column);
    }
    sheet::Worksheet& sheet() const { return sheet_; }

    // The cells on row r.
    void write(std::initializer_list<RowCell> cells);
    // "r+1:": advance to the next row, then write its cells.
    void nextRow(std::initializer_list<RowCell> cells = {});
    void skipRows(int count) { row_ += count; }
    // Columns first..last of `height` rows from r as one top-aligned cell.
    void mergeDown(std::string_view first, std::string_view last, int height);

private:
    sheet::Worksheet& sheet_;
    int row_;
};

}  // namespace krb::chapters
