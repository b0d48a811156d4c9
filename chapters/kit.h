// The chapter kit: the small vocabulary every chapter sheet is written in.
// A sheet's set-up is a page layout (single set-up steps serve the sheets
// that order theirs differently); fixed texts are tables of (cell, text);
// lines, alignments, colours and paper are typed, so an edge can never be
// passed as a line style.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chapters/chapter.h"

namespace krb::chapters {

// ---- Codes: the sheet interface's, as the application numbers them

using sheet::BorderWeight, sheet::ColorIndex, sheet::Edge, sheet::HorizontalAlignment, sheet::LineStyle,
    sheet::Orientation, sheet::PaperSize, sheet::VerticalAlignment;

// ---- Lines and colours

// A line as the sheets draw it: the weight (when given) is set first, then
// the line style.
struct Line {
    LineStyle style;
    std::optional<BorderWeight> weight;
};
inline constexpr Line kHeavyLine{LineStyle::HeavyFrame, BorderWeight::Medium};  // Weight 3, LineStyle 12
inline constexpr Line kThinLine{LineStyle::Continuous, BorderWeight::Thin};      // Weight 2, LineStyle 1
inline constexpr Line kHairLine{LineStyle::Continuous, BorderWeight::Hairline};  // Weight 1, LineStyle 1
inline constexpr Line kFrameLine{LineStyle::HeavyFrame, std::nullopt};           // LineStyle 12 alone

inline constexpr Line kPlainLine{LineStyle::Continuous, std::nullopt};           // LineStyle 1 alone
inline constexpr Line kMediumLine{LineStyle::Continuous, BorderWeight::Medium};  // Weight 3, LineStyle 1
inline constexpr Line kThickLine{LineStyle::Continuous, BorderWeight::Thick};    // Weight 4, LineStyle 1

// ---- Set-up steps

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
void setColumnWidths(sheet::Worksheet& sheet, std::span<const ColumnRun> runs);
void setColumnWidths(sheet::Worksheet& sheet, std::initializer_list<ColumnRun> runs);

// Zoom (unless none, for a sheet fitted to its pages), paper size and
// orientation, in that order.
void setPrintLayout(sheet::PageSetup& page, PaperSize paper, Orientation orientation, std::optional<int> zoom = 100);

// ---- The page layout

// The set-up a chapter sheet opens with, in this order: the sheet named
// with the heading; the typeface over `body`, each run of row heights and
// each format; no margins; a manual break left of `columnBreak` and above
// the first row of each further page, then the column widths (or the widths first); zoom
// (then one page wide, when fitted); paper and orientation. The page is
// centred horizontally right after the margins or right after the zoom.
enum class Centring { AfterMargins, AfterZoom };
struct RowHeights {
    std::string range;  // "A1:A50", "A10"
    double points;
};
// A range formatted as the set-up prepares it: alignment, number format and
// shrinking to fit, each when given, in that order.
struct CellFormat {
    std::string range;  // "J1:J100"
    std::optional<HorizontalAlignment> alignment = {};
    std::string numberFormat = {};
    bool shrinkToFit = false;
};
// What a sheet leaves out is the usual page: ＭＳ Ｐ明朝, two pages of 48 rows,
// centred after the zoom, A4 portrait at 100%.
inline constexpr int kPageRows = 48;
struct PageLayout {
    std::string body;  // "A1:J50"
    std::string_view typeface = kPMincho;
    std::vector<RowHeights> rowHeights;
    std::vector<CellFormat> formats = {};
    Centring centring = Centring::AfterZoom;
    std::string columnBreak;  // "K1"
    int pages = 2;  // of kPageRows rows each
    std::vector<ColumnRun> columns;
    bool widthsBeforeBreaks = false;
    bool fitOnePageWide = false;
    PaperSize paper = PaperSize::A4;
    Orientation orientation = Orientation::Portrait;
    int zoom = 100;
    // Where the user's single-line texts are written (see keepTextsOnPage),
    // fitted once the sheet is written.
    std::vector<std::string> textRuns = {};
};
void setUpPage(Chapter& chapter, const PageLayout& layout);
// The text sheets of the closing chapters: columns A to J, pages of 48 rows
// of 16.5 points in ＭＳ 明朝, centred after the zoom.
inline const PageLayout kTextSheet{.body = "A1:J100",
                                   .typeface = kMincho,
                                   .rowHeights = {{"A1:A100", 16.5}},
                                   .columnBreak = "K1",
                                   .columns = {{1, 1, 6}, {2, 9, 8}, {10, 10, 15}}};
// The sheets the user pastes drawings into (temporary works, heavy equipment
// delivery): columns A to J in ＭＳ 明朝 between the narrow columns A and K
// whose edges frame the drawings; column I justified from row 8.
inline const PageLayout kDrawingSheet{.body = "A1:J100",
                                      .typeface = kMincho,
                                      .rowHeights = {{"A1:A100", 16.5}},
                                      .formats = {{"I8:I100", HorizontalAlignment::Justify}},
                                      .columnBreak = "L1",
                                      .columns = {{1, 1, 6}, {2, 2, 10}, {3, 10, 8}, {11, 11, 3}}};

// ---- Texts

// The chapter's heading (number + "." + title) in `cell` after `indent`, bold.
void writeTitle(const Chapter& chapter, std::string_view cell = "B5", std::string_view indent = {});
// "現場名 【 " + project name + " 】 作業所" in `cell`.
void writeSiteLine(const Chapter& chapter, std::string_view cell);

struct CellText {
    std::string cell;
    std::string text;
};
// Each text into its cell, in the table's order; empty texts are written too.
void writeTexts(sheet::Worksheet& sheet, std::initializer_list<CellText> texts);
// Each cell centred, then its text: a table's header row.
void writeCentredTexts(sheet::Worksheet& sheet, std::initializer_list<CellText> texts);

// `text` into `cell`, then the cell's font red: a note or sample for the user
// to act on or overwrite.
void writeInRed(sheet::Worksheet& sheet, std::string_view cell, std::string_view text);

// ---- The user's texts

// Keeps the user's single-line texts of a written chapter sheet on their rows
// and pages, however long. Each of its text runs ("E8:J8", or "E15:J19" for a
// run on each row) starts at the cell a text is written to and ends at the
// last cell it may use (the page's printed edge, or its box's). On each row
// whose first cell holds a text, that cell and the empty cells after it, up
// to the next text or the run's end, become one merged cell that shrinks a
// text too long for it; a text that fits prints as before. A text with a
// text right beside it is left as it is (a label before its value), unless
// the run is that one cell. The sheet's print
// area is then its printed area, so that no text counts as running on past
// it.
void keepTextsOnPage(const Chapter& chapter);

// ---- Cell formats

void align(const sheet::Range& range, HorizontalAlignment alignment);
void align(const sheet::Range& range, VerticalAlignment alignment);
void setFill(const sheet::Range& range, ColorIndex colour);

// ---- Edges and frames

// One edge of every cell of the range ("C9:X9" or "C9").
void drawEdge(sheet::Worksheet& sheet, std::string_view range, Edge edge, Line line);
void drawEdge(const sheet::Range& range, Edge edge, Line line);
// One edge of a range with its line; a drawing is a table of them.
struct EdgeLine {
    std::string range;
    Edge edge;
    Line line;
};
// Each line in the table's order.
void drawEdges(sheet::Worksheet& sheet, std::span<const EdgeLine> lines);
void drawEdges(sheet::Worksheet& sheet, std::initializer_list<EdgeLine> lines);

// The frame around the cells of `inside` ("B9:J25"), drawn with the borders of
// the cells around it, in this order: the top edge of the inside's first row
// (and of the ruledRows - 1 rows below it, where the frame's head is ruled
// too), the right edge of the column on its left and the left edge of the
// column on its right over its rows, and the bottom edge of its last row.
void drawFrame(sheet::Worksheet& sheet, std::string_view inside, int ruledRows = 1, Line line = kFrameLine);

// ---- Ruled tables

// A ruled table, given by the ranges its steps name. It is drawn in this
// order: a heavy line over each row of `headerLines`; the heavy left and right
// frames beside the table (the right edge of the column before it, the left
// edge of the column after it) from the header's first row to the body's
// last; the body centred, then `rowLine` over each of its rows; the column
// lines (left edges, LineStyle 1) over `columnLines`; the heavy line under
// the body's last row.
struct RuledTable {
    std::string headerLines;  // "B7:G8"
    std::string body;         // "B9:G45"
    Line rowLine;
    std::string columnLines;  // "B7:G45"
};
void drawRuledTable(sheet::Worksheet& sheet, const RuledTable& table);

// ---- Framed boxes

// A rectangle of cells drawn as a framed box, its first row the header. Its
// parts are ranges relative to the box, so its lines read as a table of
// (part, edge, line), drawn in whatever order and style a sheet draws them.
class Box {
public:
    // The box over first:last ("C9", "X13"), as Range(first, last) takes them.
    Box(sheet::Worksheet& sheet, std::string_view first, std::string_view last);
    // Columns left..right of rows top..bottom, as a table of boxes holds them.
    struct Place {
        std::string_view left, right;
        int top, bottom;
    };
    Box(sheet::Worksheet& sheet, const Place& place)
        : Box(sheet, sheet::cellName(place.top, place.left), sheet::cellName(place.bottom, place.right)) {}

    // The cell of `column` on row `offset` of the box (0 the header row).
    std::string cell(std::string_view column, int offset) const;
    // Row `offset` across the box; offset height() is the row under the box.
    std::string row(int offset) const;
    std::string below() const { return row(height()); }
    // `column` over the box's rows; the box's own left and right columns.
    std::string column(std::string_view column) const;
    std::string leftColumn() const;
    std::string rightColumn() const;
    int height() const { return area_.lastRow - area_.firstRow + 1; }

    // The header row filled with a palette colour.
    void fillHeader(ColorIndex colour) const;
    // Each line in the table's order.
    void draw(std::initializer_list<EdgeLine> lines) const { drawEdges(sheet_, lines); }
    // The frame of a box with a header: top edge, the line under the header
    // row, left and right edge, in that order, all in `line`. The bottom is
    // left to the sheet, which draws it as the top of the row below, before
    // or after its connectors.
    void drawHeaderFrame(Line line) const;

    // A text of a box: one merged range across the box's columns, `rows`
    // rows high, centred; written as MergeCells, HorizontalAlignment,
    // ShrinkToFit and font size when given, the value, then fill and font
    // colour when given.
    struct Text {
        std::string text;
        int rows = 1;
        bool shrink = false;
        std::optional<double> size = {};
        std::optional<ColorIndex> fill = {};
        std::optional<ColorIndex> colour = {};
    };
    // The texts from the box's top row down, one after the other.
    void writeTexts(std::initializer_list<Text> texts) const;
    // A box of texts framed all round: a plain line on top of every row from
    // the box's top down to `rulesThrough` (the rules between its rows), then
    // its top, left, right (of every cell) and bottom edges in `edge`.
    void drawFrame(int rulesThrough, Line edge) const;

    int top() const { return area_.firstRow; }
    int bottom() const { return area_.lastRow; }

private:
    sheet::Worksheet& sheet_;
    sheet::Area area_;
};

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

// ---- Conditions of conditional lists

// The choice of a list field that means "none of these".
inline constexpr std::string_view kNone = "無し";

// When a line of a conditional list is written, in the words of its table:
//   ticked("CheckBox34") && textIs("ComboBox67", "非常放送")
// Boxes and options are asked for their state and fields compared exactly
// each time the condition is tested, never before.
class Condition {
public:
    explicit Condition(std::function<bool(const Form&)> test) : test_(std::move(test)) {}
    bool operator()(const Form& form) const { return test_(form); }

private:
    std::function<bool(const Form&)> test_;
};

Condition always();
Condition ticked(std::string_view boxOrOption);  // a box ticked or an option selected
Condition anyTicked(std::initializer_list<std::string_view> boxes);
Condition textIs(std::string_view field, std::string_view text);
Condition textIsNot(std::string_view field, std::string_view text);
Condition operator&&(Condition a, Condition b);
Condition operator||(Condition a, Condition b);

}  // namespace krb::chapters
