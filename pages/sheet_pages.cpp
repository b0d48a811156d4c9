#include "pages/sheet_pages.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "pages/border_lines.h"
#include "pages/cell_text.h"
#include "pages/page_spans.h"
#include "workbook/column_width.h"
#include "workbook/number_format.h"
#include "workbook/palette.h"

namespace krb::pages {
namespace {

using workbook::CellStyle, workbook::CellValue, workbook::EngineWorksheet;

// A4 and A3 in points, portrait.
constexpr double kA4[] = {595.28, 841.89}, kA3[] = {841.89, 1190.55};
// The base width of a column nobody sized, in digits of the normal font
// (8 digits and 5 pixels of padding).
constexpr double kDefaultColumnDigits = 8 + 5.0 / 8;

std::uint32_t colour(sheet::ColorIndex index) { return workbook::paletteColor(index).value_or(0); }

// The text a cell shows, and whether it shows a number.
std::string shownText(const EngineWorksheet& sheet, int row, int column, const CellStyle& style, bool& number) {
    const CellValue value = sheet.result(row, column);
    number = value.kind == CellValue::Kind::Number;
    if (!number) return value.text;
    return workbook::formatNumber(value.number, style.numberFormat.empty() ? workbook::kGeneralFormat
                                                                           : std::string_view(style.numberFormat));
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\n\r") == std::string::npos && text.find("\xE3\x80\x80") == std::string::npos;
}

// The application holds widths in whole hundredths of a millimetre: the
// digit's, then each column's.
constexpr double kPointsPerHundredthMm = 72 / 2540.0;
double inWholeHundredthsOfMm(double points) { return std::round(points / kPointsPerHundredthMm) * kPointsPerHundredthMm; }

// The application holds row heights in whole pixels of a 96 dpi screen,
// rounding down: a row of 38 points prints 37.5 points tall.
constexpr double kPointsPerScreenPixel = 0.75;
double inWholeScreenPixels(double points) {
    return std::floor(points / kPointsPerScreenPixel + 1e-9) * kPointsPerScreenPixel;
}

// The sheet's columns and rows in points, up to its used range.
class Grid {
public:
    Grid(const EngineWorksheet& sheet, int rows, int columns, double digit) : widths(columns + 1), heights(rows + 1) {
        for (int c = 1; c <= columns; ++c) {
            const auto& set = sheet.columnWidths();
            const auto it = set.find(c);
            const double digits = it == set.end() ? kDefaultColumnDigits : workbook::fileColumnWidth(it->second);
            widths[c] = inWholeHundredthsOfMm(digits * inWholeHundredthsOfMm(digit));
        }
        for (int r = 1; r <= rows; ++r) heights[r] = inWholeScreenPixels(sheet.rowHeight(r));
        left = offsets(widths);
        top = offsets(heights);
    }
    std::vector<double> widths, heights;  // [0] unused
    std::vector<double> left, top;         // where column or row i starts; [n + 1] where the last ends

private:
    static std::vector<double> offsets(const std::vector<double>& sizes) {
        std::vector<double> at(sizes.size() + 1, 0);
        for (std::size_t i = 1; i < sizes.size(); ++i) at[i + 1] = at[i] + sizes[i];
        return at;
    }
};

// What the layout asks of a sheet's cells: their shown texts, merges and looks.
class SheetCells {
public:
    explicit SheetCells(const EngineWorksheet& sheet) : sheet_(sheet) {
        const auto& merges = sheet.merges();
        for (std::size_t i = 0; i < merges.size(); ++i)
            for (int r = merges[i].firstRow; r <= merges[i].lastRow; ++r)
                for (int c = merges[i].firstCol; c <= merges[i].lastCol; ++c)
                    mergeOf_[workbook::cellKey(r, c)] = i;
        sheet.forEachCell([&](int row, int column, workbook::StyleId, const workbook::Cell& cell) {
            if (cell.kind == workbook::Cell::Kind::Empty) return;
            bool number = false;
            std::string text = shownText(sheet, row, column, sheet.style(row, column), number);
            if (text.empty()) return;
            texts_[workbook::cellKey(row, column)] = {std::move(text), number};
        });
    }

    struct Shown {
        std::string text;
        bool number = false;
    };
    const Shown* text(int row, int column) const {
        const auto it = texts_.find(workbook::cellKey(row, column));
        return it == texts_.end() ? nullptr : &it->second;
    }
    const std::unordered_map<std::uint64_t, Shown>& texts() const { return texts_; }
    const sheet::Area* merge(int row, int column) const {
        const auto it = mergeOf_.find(workbook::cellKey(row, column));
        return it == mergeOf_.end() ? nullptr : &sheet_.merges()[it->second];
    }
    // A merged area looks as its top left cell.
    const CellStyle& style(int row, int column) const {
        if (const sheet::Area* m = merge(row, column)) return sheet_.style(m->firstRow, m->firstCol);
        return sheet_.style(row, column);
    }
    // The border of one edge (0 left, 1 right, 2 top, 3 bottom) as drawn:
    // none inside a merged area, and on its outline the border of the cell
    // on that edge, not of the top left one.
    workbook::DrawnBorder edge(int row, int column, int side) const {
        if (row < 1 || column < 1) return workbook::DrawnBorder::None;
        if (const sheet::Area* m = merge(row, column)) {
            const bool outer[] = {column == m->firstCol, column == m->lastCol, row == m->firstRow, row == m->lastRow};
            if (!outer[side]) return workbook::DrawnBorder::None;
        }
        return workbook::drawnBorder(sheet_.style(row, column).borders[side]);
    }
    // Text can run on over this cell.
    bool free(int row, int column) const { return !text(row, column) && !merge(row, column); }

private:
    const EngineWorksheet& sheet_;
    std::unordered_map<std::uint64_t, std::size_t> mergeOf_;
    std::unordered_map<std::uint64_t, Shown> texts_;
};

// The last row and column that print: a value, a fill or a border.
std::pair<int, int> usedExtent(const EngineWorksheet& sheet) {
    int rows = 0, columns = 0;
    sheet.forEachCell([&](int row, int column, workbook::StyleId, const workbook::Cell& cell) {
        const CellStyle& style = sheet.style(row, column);
        const bool shows = (cell.kind != workbook::Cell::Kind::Empty && !(cell.kind == workbook::Cell::Kind::Text &&
                                                                          cell.text.empty())) ||
                           style.fillColor != sheet::ColorIndex::None ||
                           std::any_of(style.borders.begin(), style.borders.end(), [](const workbook::Border& b) {
                               return b.lineStyle != sheet::LineStyle::None;
                           });
        if (shows) rows = std::max(rows, row), columns = std::max(columns, column);
    });
    return {rows, columns};
}

// One page of the sheet: its rows and columns, and where they go on paper.
class PageMaker {
public:
    PageMaker(const EngineWorksheet& sheet, const SheetCells& cells, const Grid& grid, const FontMetrics& metrics)
        : sheet_(sheet), cells_(cells), grid_(grid), metrics_(metrics) {}

    Page make(Span rows, Span columns, double paperWidth, double paperHeight) {
        const auto& setup = sheet_.page();
        rows_ = rows, columns_ = columns;
        scale_ = setup.zoom / 100.0;
        x0_ = setup.leftMargin, y0_ = setup.topMargin;
        const double width = (grid_.left[columns.last + 1] - grid_.left[columns.first]) * scale_;
        const double height = (grid_.top[rows.last + 1] - grid_.top[rows.first]) * scale_;
        if (setup.centerHorizontally)
            x0_ += std::max(0.0, (paperWidth - setup.leftMargin - setup.rightMargin - width) / 2);
        if (setup.centerVertically)
            y0_ += std::max(0.0, (paperHeight - setup.topMargin - setup.bottomMargin - height) / 2);
        area_ = {x0_, y0_, width, height};
        page_ = Page{sheet_.name(), paperWidth, paperHeight, {}, {}, {}};
        addFills();
        addLines();
        addTexts();
        return std::move(page_);
    }

private:
    double x(int column) const { return x0_ + (grid_.left[column] - grid_.left[columns_.first]) * scale_; }
    double y(int row) const { return y0_ + (grid_.top[row] - grid_.top[rows_.first]) * scale_; }
    Box cellBox(int row, int column, int lastRow, int lastColumn) const {
        return {x(column), y(row), x(lastColumn + 1) - x(column), y(lastRow + 1) - y(row)};
    }

    void addFills() {
        for (int r = rows_.first; r <= rows_.last; ++r)
            for (int c = columns_.first; c <= columns_.last; ++c)
                if (const auto fill = cells_.style(r, c).fillColor; fill != sheet::ColorIndex::None)
                    page_.fills.push_back({cellBox(r, c, r, c), colour(fill)});
    }

    // Each edge drawn once, with the stronger of the two cells' borders on it,
    // runs of the same line joined.
    void addLines() {
        using workbook::DrawnBorder;
        for (int r = rows_.first; r <= rows_.last + 1; ++r)
            addRuns(columns_, [&](int c) { return stronger(cells_.edge(r - 1, c, 3), r <= rows_.last ? cells_.edge(r, c, 2) : DrawnBorder::None); },
                    [&](int from, int to, DrawnBorder b) { addLine(x(from), y(r), x(to + 1), y(r), b); });
        for (int c = columns_.first; c <= columns_.last + 1; ++c)
            addRuns(rows_, [&](int r) { return stronger(cells_.edge(r, c - 1, 1), c <= columns_.last ? cells_.edge(r, c, 0) : DrawnBorder::None); },
                    [&](int from, int to, DrawnBorder b) { addLine(x(c), y(from), x(c), y(to + 1), b); });
    }

    template <class BorderAt, class Add>
    static void addRuns(Span span, BorderAt borderAt, Add add) {
        int start = span.first;
        workbook::DrawnBorder current = borderAt(start);
        for (int i = span.first + 1; i <= span.last + 1; ++i) {
            const workbook::DrawnBorder next = i <= span.last ? borderAt(i) : workbook::DrawnBorder::None;
            if (next == current && i <= span.last) continue;
            if (current != workbook::DrawnBorder::None) add(start, i - 1, current);
            start = i, current = next;
        }
    }

    void addLine(double x1, double y1, double x2, double y2, workbook::DrawnBorder border) {
        const LineLook look = lineLook(border);
        page_.lines.push_back({x1, y1, x2, y2, look.width * scale_, look.dash, look.isDouble});
    }

    void addTexts() {
        for (const auto& [key, shown] : cells_.texts()) {
            const int row = static_cast<int>(key >> 16), column = static_cast<int>(key & 0xFFFF);
            if (row < rows_.first || row > rows_.last || column < columns_.first || column > columns_.last) continue;
            if (blank(shown.text)) continue;
            addText(row, column, shown);
        }
        // A page reads in the order of its cells.
        std::stable_sort(page_.texts.begin(), page_.texts.end(), [](const TextRun& a, const TextRun& b) {
            return a.baseline != b.baseline ? a.baseline < b.baseline : a.x < b.x;
        });
    }

    void addText(int row, int column, const SheetCells::Shown& shown) {
        const CellStyle& style = cells_.style(row, column);
        CellText text{shown.text,
                      Face{style.fontName, style.bold},
                      style.fontSize * scale_,
                      colour(style.fontColor),
                      style.horizontalAlignment,
                      style.verticalAlignment,
                      shown.number,
                      style.shrinkToFit,
                      kCellPadding * scale_};
        const sheet::Area* merge = cells_.merge(row, column);
        if (merge && (merge->firstRow != row || merge->firstCol != column)) return;
        const Box box = merge ? cellBox(row, column, merge->lastRow, merge->lastCol) : cellBox(row, column, row, column);
        Box clip = box;
        if (!merge && !text.wraps() && !text.shrinkToFit) clip = runOn(row, column, text, box);
        for (TextRun& run : placeText(text, box, intersection(clip, area_), metrics_)) page_.texts.push_back(std::move(run));
    }

    // The cell's box widened over the empty cells its text runs on into:
    // rightwards from the left, leftwards from the right, both ways from
    // the centre, never into a cell with content or a merged area.
    Box runOn(int row, int column, const CellText& text, const Box& box) const {
        const double needed = textWidth(text.text, text.face, text.size, metrics_) + 2 * text.padding;
        if (needed <= box.width) return box;
        const int side = text.side();
        int first = column, last = column;
        auto width = [&] { return x(last + 1) - x(first); };
        if (side < 0)
            while (width() < needed && last < columns_.last && cells_.free(row, last + 1)) ++last;
        if (side > 0)
            while (width() < needed && first > columns_.first && cells_.free(row, first - 1)) --first;
        if (side == 0) {
            const double half = (needed - box.width) / 2;
            while (x(column) - x(first) < half && first > columns_.first && cells_.free(row, first - 1)) --first;
            while (x(last + 1) - x(column + 1) < half && last < columns_.last && cells_.free(row, last + 1)) ++last;
        }
        return cellBox(row, first, row, last);
    }

    static Box intersection(const Box& a, const Box& b) {
        const double left = std::max(a.left, b.left), top = std::max(a.top, b.top);
        const double right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
        return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
    }

    const EngineWorksheet& sheet_;
    const SheetCells& cells_;
    const Grid& grid_;
    const FontMetrics& metrics_;
    Span rows_, columns_;
    double scale_ = 1, x0_ = 0, y0_ = 0;
    Box area_;
    Page page_;
};

// The widest digit of the workbook's normal font, in points: the unit of the
// file's column widths, as the application measures it.
double normalDigitWidth(const FontMetrics& metrics) {
    const Face normal{workbook::kDefaultFontName, false};
    double widest = 0;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) widest = std::max(widest, metrics.advance(normal, digit));
    return widest * workbook::kDefaultFontSize;
}

bool printsText(const SheetCells& cells, Span rows, Span columns) {
    for (const auto& [key, shown] : cells.texts()) {
        const int row = static_cast<int>(key >> 16), column = static_cast<int>(key & 0xFFFF);
        if (row >= rows.first && row <= rows.last && column >= columns.first && column <= columns.last &&
            (shown.number || !blank(shown.text)))
            return true;
    }
    return false;
}

// The spans of a page along one direction, only those inside [first, ...]:
// a print area that starts further in starts a page there.
std::vector<Span> spansFrom(const std::vector<double>& sizes, std::set<int> breaks, double room, int first) {
    if (first > 1) breaks.insert(first);
    std::vector<Span> spans = pageSpans(sizes, breaks, room);
    std::erase_if(spans, [first](const Span& span) { return span.last < first; });
    return spans;
}

}  // namespace

std::vector<Page> sheetPages(const EngineWorksheet& sheet, const FontMetrics& metrics) {
    const auto& setup = sheet.page();
    // The sheet's print area where it names one, else the cells in use.
    auto [rows, columns] = usedExtent(sheet);
    sheet::Area area{1, 1, rows, columns};
    if (setup.printArea) area = *setup.printArea, rows = area.lastRow, columns = area.lastCol;
    if (rows == 0) return {};
    const double* paper = setup.paperSize == sheet::PaperSize::A3 ? kA3 : kA4;
    double width = paper[0], height = paper[1];
    if (setup.orientation == sheet::Orientation::Landscape) std::swap(width, height);
    const double digit = normalDigitWidth(metrics);
    const Grid grid(sheet, rows, columns, digit);
    const double scale = setup.zoom / 100.0;
    const auto rowSpans =
        spansFrom(grid.heights, sheet.hPageBreaks(), (height - setup.topMargin - setup.bottomMargin) / scale, area.firstRow);
    const auto columnSpans =
        spansFrom(grid.widths, sheet.vPageBreaks(), (width - setup.leftMargin - setup.rightMargin) / scale, area.firstCol);

    const SheetCells cells(sheet);
    PageMaker maker(sheet, cells, grid, metrics);
    std::vector<Page> pages;
    for (const Span& c : columnSpans)  // down, then over
        for (const Span& r : rowSpans)
            if (printsText(cells, r, c)) pages.push_back(maker.make(r, c, width, height));
    return pages;
}

std::vector<Page> workbookPages(const workbook::EngineWorkbook& book, const FontMetrics& metrics) {
    std::vector<Page> pages;
    for (int n = 1; n <= book.sheetsCount(); ++n) {
        auto sheetOnes = sheetPages(book.sheet(n), metrics);
        std::move(sheetOnes.begin(), sheetOnes.end(), std::back_inserter(pages));
    }
    return pages;
}

std::vector<Face> workbookFaces(const workbook::EngineWorkbook& book) {
    std::set<Face> faces{{workbook::kDefaultFontName, false}};
    for (std::size_t id = 0; id < book.styles().size(); ++id) {
        const CellStyle& style = book.styles()[static_cast<workbook::StyleId>(id)];
        faces.insert({style.fontName, style.bold});
    }
    return {faces.begin(), faces.end()};
}

}  // namespace krb::pages
