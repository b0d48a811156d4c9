// The chapter kit: the small vocabulary every chapter sheet is written in.
// Set-up steps take values and are called in the chapter's own order; fixed
// texts are tables of (cell, text); lines, alignments and paper are typed, so
// an edge can never be passed as a line style.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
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

// -- Lines of the charts (safety organisation, emergency contacts)
inline constexpr Line kPlainLine{LineStyle::Continuous, std::nullopt};    // LineStyle 1 alone
inline constexpr Line kMediumLine{LineStyle::Continuous, Weight::Medium};  // Weight 3, LineStyle 1
inline constexpr Line kThickLine{LineStyle::Continuous, Weight::Thick};    // Weight 4, LineStyle 1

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

// -- A whole portrait set-up
// The set-up most A4 portrait sheets make, in their order: the sheet's name
// (its heading), the typeface over `cells`, the row height over `rows`, the
// justified range when given, zero margins, the page breaks, the column
// widths, then Zoom 100, CenterHorizontally, A4 and portrait.
struct SheetLayout {
    std::string_view cells, typeface;  // "A1:J100", kMincho
    std::string_view rows;             // "A1:A100"
    double rowHeight;
    std::string_view columnBreak;      // "K1"
    std::span<const std::string_view> rowBreaks;
    std::span<const ColumnRun> columns;
    std::string_view justified = {};   // "I8:I100"
};
void setUpSheet(const Chapter& chapter, const SheetLayout& layout);

// The text sheets of the closing chapters: columns A to J, pages of 48 rows
// of 16.5 points in ＭＳ 明朝.
inline constexpr std::string_view kTextSheetRowBreaks[] = {"A49"};
inline constexpr ColumnRun kTextSheetColumns[] = {{1, 1, 6}, {2, 9, 8}, {10, 10, 15}};
inline constexpr SheetLayout kTextSheet{"A1:J100", kMincho, "A1:A100", 16.5, "K1", kTextSheetRowBreaks,
                                        kTextSheetColumns};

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

// -- Line tables and boxes of text (the charts)

// A line on one edge of every cell of a range, as the charts list them.
struct EdgeLine {
    std::string_view range;
    Edge edge;
    Line line;
};
// Each line in the table's order.
void drawEdges(sheet::Worksheet& sheet, std::span<const EdgeLine> lines);
void drawEdges(sheet::Worksheet& sheet, std::initializer_list<EdgeLine> lines);

// A box of the charts: columns left..right, rows top..bottom.
struct Box {
    std::string_view left, right;
    int top, bottom;
};

// A text of a box: one merged range across the box's columns, `rows` rows
// high, centred; written as MergeCells, HorizontalAlignment, ShrinkToFit and
// font size when given, the value, then fill and font colour when given.
struct BoxText {
    std::string text;
    int rows = 1;
    bool shrink = false;
    std::optional<double> size = {};
    std::optional<int> fill = {};
    std::optional<int> colour = {};
};
// The texts from the box's top row down, one after the other.
void writeBoxTexts(sheet::Worksheet& sheet, const Box& box, std::initializer_list<BoxText> texts);

// The box frame: a plain line on top of every row from the box's top down
// to `rulesThrough` (the rules between its rows), then its top, left, right
// (of every cell) and bottom edges in `edge`, in that order.
void drawBoxFrame(sheet::Worksheet& sheet, const Box& box, int rulesThrough, Line edge);

// ---- Conditions on the inputs

// A box ticked and, when `also` is named, that option selected (or box
// ticked) as well; with `choice`, `also` is a list holding exactly it.
struct When {
    std::string_view box;
    std::string_view also = {};
    std::string_view choice = {};
};
bool holds(const Form& form, const When& when);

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
