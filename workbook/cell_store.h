// The cells of one sheet, as compact as the sheets are written.
//
// A chapter formats whole blocks (a typeface over the sheet, a ruled grid),
// so most stored cells carry a look and nothing else. Each stored cell is a
// small slot in its row (column, style, and where its content is); what a
// cell holds (a text, a number, a formula) is kept apart, only for the cells
// that hold one. A row is found by its number and a cell by a binary search
// of its row's slots, kept in column order, so the sheet is read back in row
// then column order without sorting. (The rows up to the last one written
// cost a few bytes each, written or not: sheets fill their rows from the top.)
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "workbook/cell_style.h"
#include "workbook/formula.h"

namespace krb::workbook {

// What a cell holds besides its look.
struct Cell {
    enum class Kind : std::uint8_t { Empty, Text, Number, Formula };
    Kind kind = Kind::Empty;
    double number = 0;  // a number or date serial
    std::string text;   // a text, or the formula in its saved form ("=CHOOSE(...)")
    std::shared_ptr<const Formula> formula;  // a formula's expression, always set for a formula
};

class CellStore {
public:
    struct Slot {
        std::uint16_t column;
        StyleId style = kDefaultStyle;
        std::uint32_t content = 0;  // 1 + the index of what it holds; 0 for nothing
    };

    const Slot* find(int row, int column) const;
    Slot& add(int row, int column);  // the cell's slot, added with the default look when missing
    // The slots of columns first to last in the row, those missing added with
    // the default look, in column order: visit(slot). One walk along the row,
    // which is given room for just the cells added.
    template <class Visit>
    void forEachAdded(int row, int first, int last, Visit visit);

    // The row's slots, in column order; none for a row off the sheet or not stored.
    std::span<Slot> row(int row) {
        return row >= 1 && row <= static_cast<int>(rows_.size()) ? std::span<Slot>(rows_[row - 1]) : std::span<Slot>();
    }

    const Cell* content(const Slot& slot) const { return slot.content ? &contents_[slot.content - 1] : nullptr; }
    Cell& content(Slot& slot);  // what the cell holds, added empty when missing

    bool empty() const { return rows_.empty(); }

    // Every slot, in row then column order: visit(row, slot).
    template <class Visit>
    void forEach(Visit visit) const {
        for (std::size_t r = 0; r < rows_.size(); ++r)
            for (const Slot& slot : rows_[r]) visit(static_cast<int>(r) + 1, slot);
    }

    // The slots of rows first to last, in order: visit(row, slot).
    template <class Visit>
    void forEachInRows(int first, int last, Visit visit) {
        for (int r = std::max(first, 1); r <= last && r <= static_cast<int>(rows_.size()); ++r)
            for (Slot& slot : rows_[r - 1]) visit(r, slot);
    }

private:
    using Row = std::vector<Slot>;
    Row& rowAt(int row);  // added, with the rows above it, when missing
    // Where the slot of column `first` is, or would go, in the row; the row
    // is first given room for the cells of columns first to last.
    Row::iterator madeRoom(Row& slots, int first, int last);
    std::vector<Row> rows_;  // rows_[row - 1]
    std::vector<Cell> contents_;
};

template <class Visit>
void CellStore::forEachAdded(int row, int first, int last, Visit visit) {
    Row& slots = rowAt(row);
    auto it = madeRoom(slots, first, last);
    for (int column = first; column <= last; ++column, ++it) {
        if (it == slots.end() || it->column != column) it = slots.insert(it, Slot{static_cast<std::uint16_t>(column)});
        visit(*it);
    }
}

}  // namespace krb::workbook
