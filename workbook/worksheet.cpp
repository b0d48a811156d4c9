/*
 * Holds one worksheet's contents and carries out the changes callers ask for by area. Values and
 * formulas pass through store, which checks them, then forEachValueCell, which skips the covered
 * cells of merges, and storeEntry, which settles kind and format per cell. Style changes pass
 * through restyle: styles live in the workbook's shared table and a slot holds only an id.
 * Formulas are evaluated when read, not when stored. A text format must be set before the value it
 * is to keep as typed, since storing is when it is consulted.
 */
#include <algorithm>

#include "workbook/address.h"
#include "workbook/codes.h"
#include "workbook/engine.h"
#include "workbook/formula.h"
#include "workbook/number_format.h"
#include "workbook/serial_date.h"
#include "workbook/stored_text.h"
#include "text/utf8.h"

namespace krb::workbook {
namespace {

// A single call that would touch more cells than this is refused rather than
// filling memory: the sheets format blocks of at most some thousand cells.
constexpr long long kMaxCellsPerCall = 1'000'000;

// Every call that writes cells passes here: an area off the sheet (only a
// range made from numbers can be one) or too large is refused.
void checkSize(const sheet::Area& a) {
    if (a.firstRow < 1 || a.firstCol < 1 || a.lastRow > kMaxRow || a.lastCol > kMaxColumn || a.firstRow > a.lastRow ||
        a.firstCol > a.lastCol)
        throw sheet::SheetError("not a range of the sheet: rows " + std::to_string(a.firstRow) + " to " +
                                std::to_string(a.lastRow) + ", columns " + std::to_string(a.firstCol) + " to " +
                                std::to_string(a.lastCol));
    // Checking the bounds first keeps these differences small, and the cast widens the product
    // before it is taken. 1,000 rows by 1,000 columns is exactly the limit and passes; one row
    // more is refused.
    long long cells = static_cast<long long>(a.lastRow - a.firstRow + 1) * (a.lastCol - a.firstCol + 1);
    if (cells > kMaxCellsPerCall) throw sheet::SheetError("range too large to format: " + rangeName(a));
}

// The file format cannot hold anything but UTF-8 text.
void checkUtf8(std::string_view text, const char* what) {
    if (!text::isUtf8(text)) throw sheet::SheetError(std::string(what) + " is not valid UTF-8 text");
}

bool overlaps(const sheet::Area& a, const sheet::Area& b) {
    return a.firstRow <= b.lastRow && b.firstRow <= a.lastRow && a.firstCol <= b.lastCol && b.firstCol <= a.lastCol;
}

// Where a row's entry is, or would go, in a list kept in row order.
template <class List>
auto entryAt(List& list, int row) {
    return std::lower_bound(list.begin(), list.end(), row, [](const auto& entry, int r) { return entry.first < r; });
}

bool inside(const sheet::Area& a, int row, int column) {
    return row >= a.firstRow && row <= a.lastRow && column >= a.firstCol && column <= a.lastCol;
}

class EngineColumn final : public sheet::Column {
public:
    EngineColumn(EngineWorksheet& sheet, int index) : sheet_(sheet), index_(index) {}
    void setColumnWidth(double characters) override { sheet_.setColumnWidth(index_, characters); }

private:
    EngineWorksheet& sheet_;
    int index_;
};

}  // namespace

EngineWorksheet::EngineWorksheet(EngineWorkbook& book, std::string name) : book_(book), name_(std::move(name)) {}

void EngineWorksheet::setName(std::string_view name) {
    // Checked before anything changes, so a refused name leaves sheet and workbook as they were.
    // name_ must be assigned last, because sheetRenamed needs the old name to drop its key.
    book_.checkSheetName(name, this);
    book_.sheetRenamed(name_, name);
    name_ = std::string(name);
}

sheet::Area EngineWorksheet::parseArea(std::string_view address) const { return parseAddress(address); }

sheet::Column& EngineWorksheet::columns(int index) {
    if (index < 1 || index > kMaxColumn) throw sheet::SheetError("no column " + std::to_string(index));
    auto& column = columns_[index];
    if (!column) column = std::make_unique<EngineColumn>(*this, index);
    return *column;
}

void EngineWorksheet::setColumnWidth(int column, double characters) {
    // Written as a negated test so that NaN, which fails every such comparison, is refused as
    // well; the font size and row height tests rely on the same form.
    if (!(characters >= 0 && characters <= 255))
        throw sheet::SheetError("column width out of range: " + std::to_string(characters));
    columnWidths_[column] = characters;
}

void EngineWorksheet::addVPageBreak(const sheet::Range& at) {
    if (at.area().firstCol > 1) vBreaks_.insert(at.area().firstCol);
}

void EngineWorksheet::addHPageBreak(const sheet::Range& at) {
    if (at.area().firstRow > 1) hBreaks_.insert(at.area().firstRow);
}

sheet::Application& EngineWorksheet::application() { return book_.application(); }

// ---- values ----

const sheet::Area* EngineWorksheet::mergeAt(int row, int column) const {
    // At most one merge can match, because setMergeCells removes every merge the new one overlaps.
    // The pointer is good only until merges_ changes.
    for (const sheet::Area& m : merges_)
        if (inside(m, row, column)) return &m;
    return nullptr;
}

// The cells of an area that take a value: in a merged area only its top-left.
template <class Store>
void EngineWorksheet::forEachValueCell(const sheet::Area& area, Store store) {
    for (int r = area.firstRow; r <= area.lastRow; ++r)
        for (int c = area.firstCol; c <= area.lastCol; ++c) {
            // With A1:B2 merged, writing to A1:C2 stores in A1, C1 and C2. Writing to B2 alone
            // stores nothing and raises no error.
            const sheet::Area* merge = mergeAt(r, c);
            if (!merge || (merge->firstRow == r && merge->firstCol == c)) store(cells_.add(r, c), r, c);
        }
}

void EngineWorksheet::storeEntry(CellStore::Slot& slot, const TypedEntry& entry, std::string_view typed,
                                 std::shared_ptr<const Formula> formula) {
    const CellStyle& style = book_.styles()[slot.style];
    Cell& cell = cells_.content(slot);
    cell.formula = nullptr;
    // A formula put into a text cell lands here too: it becomes plain text, the same in each cell
    // of the area, since typed is the formula before its references are moved.
    if (isTextFormat(style.numberFormat)) {  // a text cell keeps what is typed as it stands
        cell.kind = typed.empty() ? Cell::Kind::Empty : Cell::Kind::Text;
        cell.text = std::string(typed);
        return;
    }
    if (entry.kind == TypedEntry::Kind::Formula) cell.formula = std::move(formula);
    cell.kind = entry.kind == TypedEntry::Kind::Number    ? Cell::Kind::Number
                : entry.kind == TypedEntry::Kind::Formula ? Cell::Kind::Formula
                : entry.text.empty()                      ? Cell::Kind::Empty
                                                          : Cell::Kind::Text;
    cell.text = entry.text;
    cell.number = entry.number;
    // "50%" is stored as 0.5 and gives a general cell the format "0%", while a cell with a format
    // of its own keeps that. The style is copied before the change because other cells may share
    // it.
    if (!entry.format.empty() && isGeneralFormat(style.numberFormat)) {
        CellStyle formatted = style;
        formatted.numberFormat = entry.format;
        slot.style = book_.styles().intern(formatted);
    }
}

void EngineWorksheet::setValue(const sheet::Area& area, std::string_view text) {
    store(area, text, [&] { storeValue(area, text); });
}

void EngineWorksheet::setFormula(const sheet::Area& area, std::string_view formula) {
    store(area, formula, [&] { storeFormula(area, formula); });
}

// A refused value is reported with its cell and the value as given.
template <class Store>
void EngineWorksheet::store(const sheet::Area& area, std::string_view given, Store storeIt) {
    // Outside the try, so a bad area is reported as a plain SheetError instead of being blamed on
    // the value.
    checkSize(area);
    try {
        checkUtf8(given, "a cell value");
        // storedLength steps by lead bytes, so it counts right only after the UTF-8 check. It
        // counts the stored form: a control character such as U+0001 takes 7 units (_x0001_), a
        // character beyond U+FFFF takes 2.
        if (const std::size_t length = storedLength(given); length > kCellTextLimit)
            throw sheet::SheetError("a cell holds at most " + std::to_string(kCellTextLimit) + " characters, not " +
                                        std::to_string(length),
                                    sheet::Fault::TooLong);
        storeIt();
    } catch (const sheet::SheetError& e) {
        throw sheet::ValueError(e.what(), rangeName(area), given, e.fault);
    }
}

void EngineWorksheet::storeValue(const sheet::Area& area, std::string_view text) {
    const TypedEntry entry = readAsTyped(text);
    forEachValueCell(area, [&](CellStore::Slot& slot, int, int) { storeEntry(slot, entry, text); });
}

void EngineWorksheet::storeFormula(const sheet::Area& area, std::string_view text) {
    if (!text.starts_with('=')) throw sheet::SheetError("a formula begins with \"=\"");
    if (!xmlCarries(text)) throw sheet::SheetError("a formula cannot hold control characters, U+FFFE or U+FFFF");
    // Each cell gets the formula with its relative references moved along;
    // all are checked before any cell changes.
    std::vector<CellFormula> formulas = book_.formulaShapes().readArea(text, area);
    TypedEntry entry{TypedEntry::Kind::Formula, 0, {}, {}};
    forEachValueCell(area, [&](CellStore::Slot& slot, int r, int c) {
        // Indexed by position rather than counted, because forEachValueCell skips covered cells.
        // Formulas run row by row: for B2:D4, cell C3 is at 1 * 3 + 1 = 4. Each can be moved out
        // because no cell is visited twice.
        auto& formula = formulas[(r - area.firstRow) * (area.lastCol - area.firstCol + 1) + (c - area.firstCol)];
        entry.text = std::move(formula.text);
        storeEntry(slot, entry, text, std::move(formula.formula));
    });
}

void EngineWorksheet::setDate(const sheet::Area& area, sheet::CellDate date) {
    auto serial = dateSerial(date.year, date.month, date.day);
    if (!serial)
        throw sheet::SheetError("not a date the sheet can hold: " + std::to_string(date.year) + "/" +
                                std::to_string(date.month) + "/" + std::to_string(date.day));
    TypedEntry entry{TypedEntry::Kind::Number, *serial, {}, "yyyy/m/d"};
    checkSize(area);
    forEachValueCell(area, [&](CellStore::Slot& slot, int, int) {
        CellStyle style = book_.styles()[slot.style];
        // Without this, storeEntry would take its text branch and, given an empty typed text,
        // leave the cell empty. A cell with some other format of its own keeps it and shows the
        // date in that.
        if (isTextFormat(style.numberFormat)) {  // a date put into a text cell makes it a date cell
            style.numberFormat.clear();
            slot.style = book_.styles().intern(style);
        }
        storeEntry(slot, entry, {});
    });
}

const Cell* EngineWorksheet::cell(int row, int column) const {
    const CellStore::Slot* slot = cells_.find(row, column);
    return slot ? cells_.content(*slot) : nullptr;
}

// Follows references by recursion and keeps no results, so a formula is worked out anew at each
// read. evaluating_ is the chain of formula cells in progress, outermost first.
CellValue EngineWorksheet::computed(int row, int column, int depth) const {
    const Cell* c = cell(row, column);
    if (!c) return {};
    switch (c->kind) {
        case Cell::Kind::Empty: return {};
        case Cell::Kind::Text: return CellValue::ofText(c->text);
        case Cell::Kind::Number: return CellValue::ofNumber(c->number);
        case Cell::Kind::Formula: break;
    }
    std::uint64_t k = cellKey(row, column);
    if (depth > 200) return CellValue::ofError("#REF!");  // a chain too long to follow
    // With A1 "=B1" and B1 "=A1", reading A1 goes to B1 and back to A1, which is found on the
    // chain and counts as 0. Both early returns come before the push, so the pop below matches it.
    if (std::find(evaluating_.begin(), evaluating_.end(), k) != evaluating_.end())
        return CellValue::ofNumber(0);  // a circular reference shows 0
    evaluating_.push_back(k);
    const CellLookup lookup = [&](int r, int col) { return computed(r, col, depth + 1); };
    CellValue v = c->formula->evaluate(lookup, row, column);
    evaluating_.pop_back();
    return v;
}

CellValue EngineWorksheet::result(int row, int column) const {
    CellValue v = computed(row, column, 0);
    const Cell* c = cell(row, column);
    // A formula whose value is empty reads as 0. The change is made only here, for the cell asked
    // about: a formula that refers to it goes through computed and still sees empty.
    if (c && c->kind == Cell::Kind::Formula && v.kind == CellValue::Kind::Empty) return CellValue::ofNumber(0);
    return v;
}

std::string EngineWorksheet::value(const sheet::Area& area) const {
    const int row = area.firstRow, column = area.firstCol;
    const Cell* c = cell(row, column);
    if (!c) return {};
    CellValue v = c->kind == Cell::Kind::Formula ? result(row, column) : computed(row, column, 0);
    if (v.kind == CellValue::Kind::Number) return formatNumber(v.number, style(row, column).numberFormat);
    return v.text;
}

bool EngineWorksheet::holdsDate(const sheet::Area& area) const {
    const Cell* c = cell(area.firstRow, area.firstCol);
    // A formula is never counted as a date here, even under a date format, because only stored
    // numbers pass.
    return c && c->kind == Cell::Kind::Number && isDateFormat(style(area.firstRow, area.firstCol).numberFormat);
}

// ---- styles ----

template <class Change>
void EngineWorksheet::restyle(const sheet::Area& area, Change change) {
    checkSize(area);
    // Old style to new, within this call, in the order of the old.
    std::vector<std::pair<StyleId, StyleId>> done;
    // Each distinct old style is changed and interned once per call, however many cells have it.
    // Inserting at the place lower_bound found keeps done sorted, which the search needs.
    auto restyled = [&](StyleId old) {
        auto it = std::lower_bound(done.begin(), done.end(), old, [](const auto& d, StyleId s) { return d.first < s; });
        if (it != done.end() && it->first == old) return it->second;
        CellStyle style = book_.styles()[old];
        change(style);
        return done.insert(it, {old, book_.styles().intern(style)})->second;
    };
    for (int r = area.firstRow; r <= area.lastRow; ++r)
        cells_.forEachAdded(r, area.firstCol, area.lastCol, [&](CellStore::Slot& cell) { cell.style = restyled(cell.style); });
}

void EngineWorksheet::setFontName(const sheet::Area& area, std::string_view name) {
    // the file keeps at most 127 bytes of a font name
    if (name.empty() || name.size() > 127) throw sheet::SheetError("not a font name: \"" + std::string(name) + "\"");
    checkUtf8(name, "a font name");
    restyle(area, [&](CellStyle& s) { s.fontName = std::string(name); });
}

void EngineWorksheet::setFontSize(const sheet::Area& area, double points) {
    if (!(points >= 1 && points <= 409)) throw sheet::SheetError("font size out of range: " + std::to_string(points));
    restyle(area, [&](CellStyle& s) { s.fontSize = points; });
}

void EngineWorksheet::setFontBold(const sheet::Area& area, bool on) {
    restyle(area, [&](CellStyle& s) { s.bold = on; });
}

void EngineWorksheet::setFontColorIndex(const sheet::Area& area, sheet::ColorIndex index) {
    // Checked before restyle, so a refused code leaves the cells as they were; the other setters
    // that take a code do the same.
    const sheet::ColorIndex color = checked(index);
    restyle(area, [&](CellStyle& s) { s.fontColor = color; });
}

void EngineWorksheet::setInteriorColorIndex(const sheet::Area& area, sheet::ColorIndex index) {
    const sheet::ColorIndex color = checked(index);
    restyle(area, [&](CellStyle& s) { s.fillColor = color; });
}

void EngineWorksheet::setShrinkToFit(const sheet::Area& area, bool on) {
    restyle(area, [&](CellStyle& s) { s.shrinkToFit = on; });
}

void EngineWorksheet::setHorizontalAlignment(const sheet::Area& area, sheet::HorizontalAlignment code) {
    const sheet::HorizontalAlignment alignment = checked(code);
    restyle(area, [&](CellStyle& s) { s.horizontalAlignment = alignment; });
}

void EngineWorksheet::setVerticalAlignment(const sheet::Area& area, sheet::VerticalAlignment code) {
    const sheet::VerticalAlignment alignment = checked(code);
    restyle(area, [&](CellStyle& s) { s.verticalAlignment = alignment; });
}

void EngineWorksheet::setBorderLineStyle(const sheet::Area& area, sheet::Edge edge, sheet::LineStyle style) {
    const int e = edgeIndex(edge);
    const sheet::LineStyle lineStyle = checked(style);
    restyle(area, [&](CellStyle& s) { s.borders[e].lineStyle = lineStyle; });
    // Must follow restyle, since neighbours are compared with the line just set. The edge is set
    // on each cell, not on the outline: a left edge on B2:D2 can cost A2, B2 and C2 their right
    // one.
    yieldSharedEdges(area, e);
}

void EngineWorksheet::setBorderWeight(const sheet::Area& area, sheet::Edge edge, sheet::BorderWeight weight) {
    const int e = edgeIndex(edge);
    const sheet::BorderWeight w = checked(weight);
    restyle(area, [&](CellStyle& s) {
        s.borders[e].weight = w;
        if (s.borders[e].lineStyle == sheet::LineStyle::None)
            s.borders[e].lineStyle = sheet::LineStyle::Continuous;  // a weight draws the line
    });
    yieldSharedEdges(area, e);
}

// Two neighbouring cells share the edge between them, and the application
// keeps one line there: a line set later replaces the one the neighbour
// holds, so the neighbour's differing copy is taken away.
void EngineWorksheet::yieldSharedEdges(const sheet::Area& area, int e) {
    // Indexed by e: for a top edge (2) the neighbour is one row up, and its bottom edge (3) is the
    // shared one.
    static constexpr int kOpposite[] = {1, 0, 3, 2};                          // left, right, top, bottom
    static constexpr int kRowStep[] = {0, 0, -1, 1}, kColumnStep[] = {-1, 1, 0, 0};
    const int opposite = kOpposite[e];
    // Each row and its neighbour row (the same one for a left or right
    // edge) are walked along together, both in column order.
    for (int r = area.firstRow; r <= area.lastRow; ++r) {
        const std::span<CellStore::Slot> ours = cells_.row(r), theirs = cells_.row(r + kRowStep[e]);
        auto own = ours.begin(), neighbour = theirs.begin();
        for (int c = area.firstCol; c <= area.lastCol; ++c) {
            const int beside = c + kColumnStep[e];
            while (neighbour != theirs.end() && neighbour->column < beside) ++neighbour;
            if (neighbour == theirs.end() || neighbour->column != beside) continue;
            while (own != ours.end() && own->column < c) ++own;
            const StyleId ownStyle = own != ours.end() && own->column == c ? own->style : kDefaultStyle;
            const Border& theirLine = book_.styles()[neighbour->style].borders[opposite];
            // A neighbour's line goes even when ours is None: clearing the left edge of B2 also
            // clears the right edge of A2, which would otherwise still show there.
            if (theirLine.lineStyle == sheet::LineStyle::None || theirLine == book_.styles()[ownStyle].borders[e])
                continue;
            CellStyle theirStyle = book_.styles()[neighbour->style];
            theirStyle.borders[opposite] = Border{};
            neighbour->style = book_.styles().intern(theirStyle);
        }
    }
}

void EngineWorksheet::setNumberFormatLocal(const sheet::Area& area, std::string_view format) {
    checkFormat(format);
    checkUtf8(format, "a number format");
    // General is stored as the empty string, so both spellings give one style. Only the format
    // changes: a number already in the cell stays a number under a text format until it is stored
    // again.
    std::string f = isGeneralFormat(format) ? std::string() : std::string(format);
    restyle(area, [&](CellStyle& s) { s.numberFormat = f; });
}

// ---- merges and rows ----

void EngineWorksheet::setMergeCells(const sheet::Area& area, bool on) {
    // Taking merges apart writes no cells, so the size limit is not applied then.
    if (on) checkSize(area);
    std::erase_if(merges_, [&](const sheet::Area& m) { return overlaps(m, area); });  // a new merge replaces them
    // A single cell is no merge, but the call has still removed any merge it touched: overlapping
    // by one cell is enough.
    if (!on || (area.firstRow == area.lastRow && area.firstCol == area.lastCol)) return;
    merges_.push_back(area);
    // Merging keeps the top-left value only.
    cells_.forEachInRows(area.firstRow, area.lastRow, [&](int r, CellStore::Slot& slot) {
        // Only the content is dropped; covered cells keep their styles, so their borders and fills
        // remain.
        if (slot.content && inside(area, r, slot.column) && !(r == area.firstRow && slot.column == area.firstCol))
            cells_.content(slot) = Cell{};
    });
}

void EngineWorksheet::setRowHeight(const sheet::Area& area, double points) {
    if (!(points >= 0 && points <= 409)) throw sheet::SheetError("row height out of range: " + std::to_string(points));
    auto it = entryAt(rowHeights_, area.firstRow);
    // With heights held for rows 3 and 5, setting rows 3 to 5 overwrites 3, inserts 4 before 5 and
    // overwrites 5. The list stays in row order without a new search for each row.
    for (int r = area.firstRow; r <= area.lastRow; ++r, ++it) {
        if (it == rowHeights_.end() || it->first != r) it = rowHeights_.insert(it, {r, points});
        it->second = points;
    }
}

// ---- inspection ----

Cell::Kind EngineWorksheet::kind(std::string_view address) const {
    sheet::Area a = parseAddress(address);
    // Gives the kind as stored: a formula is Formula whatever its result, and a cell without
    // content is Empty.
    const Cell* c = cell(a.firstRow, a.firstCol);
    return c ? c->kind : Cell::Kind::Empty;
}

std::string EngineWorksheet::text(std::string_view address) const { return value(parseAddress(address)); }

const CellStyle& EngineWorksheet::style(std::string_view address) const {
    sheet::Area a = parseAddress(address);
    return style(a.firstRow, a.firstCol);
}

const CellStyle& EngineWorksheet::style(int row, int column) const { return book_.styles()[styleId(row, column)]; }

StyleId EngineWorksheet::styleId(int row, int column) const {
    const CellStore::Slot* slot = cells_.find(row, column);
    return slot ? slot->style : kDefaultStyle;
}

bool EngineWorksheet::isMerged(std::string_view area) const {
    sheet::Area a = parseAddress(area);
    // Exact match only: with A1:B2 merged, asking for A1 or A1:C3 gives false.
    return std::find(merges_.begin(), merges_.end(), a) != merges_.end();
}

double EngineWorksheet::rowHeight(int row) const {
    auto it = entryAt(rowHeights_, row);
    // The search may stop at a later row: with heights for rows 3 and 5 only, asking for row 4
    // stops at 5 and must give the default.
    return it == rowHeights_.end() || it->first != row ? kDefaultRowHeight : it->second;
}

double EngineWorksheet::columnWidth(int column) const {
    auto it = columnWidths_.find(column);
    return it == columnWidths_.end() ? kDefaultColumnWidth : it->second;
}

}  // namespace krb::workbook
