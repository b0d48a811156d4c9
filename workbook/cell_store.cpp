/*
 * Stores cells sparsely: each row holds slots sorted by column, and a slot refers to its content
 * by number. Lookups are binary searches that rely on this order, so insertions must keep it. Rows
 * and contents are made on first use, while find creates nothing.
 */
#include "workbook/cell_store.h"

#include <algorithm>

namespace krb::workbook {
namespace {

template <class Row>
auto slotAt(Row& slots, int column) {
    return std::lower_bound(slots.begin(), slots.end(), column,
                            [](const CellStore::Slot& slot, int c) { return slot.column < c; });
}

}  // namespace

const CellStore::Slot* CellStore::find(int row, int column) const {
    if (row < 1 || row > static_cast<int>(rows_.size())) return nullptr;
    const Row& slots = rows_[row - 1];
    auto it = slotAt(slots, column);
    return it != slots.end() && it->column == column ? &*it : nullptr;
}

CellStore::Row& CellStore::rowAt(int row) {
    if (row > static_cast<int>(rows_.size())) rows_.resize(row);
    return rows_[row - 1];
}

CellStore::Slot& CellStore::add(int row, int column) {
    Row& slots = rowAt(row);
    // Appending past the last column skips the search and shifts no slots.
    if (slots.empty() || slots.back().column < column)  // written left to right
        return slots.emplace_back(Slot{static_cast<std::uint16_t>(column)});
    auto it = slotAt(slots, column);
    if (it != slots.end() && it->column == column) return *it;
    return *slots.insert(it, Slot{static_cast<std::uint16_t>(column)});
}

// Reserves for the columns first to last, counting only those not yet stored: with 1 and 3
// present, 2 to 5 needs 2 + 4 - 1 = 5 slots.
CellStore::Row::iterator CellStore::madeRoom(Row& slots, int first, int last) {
    const auto at = slotAt(slots, first);
    const std::size_t index = at - slots.begin();
    const auto stored = (at == slots.end() ? at : slotAt(slots, last + 1)) - at;  // mostly the row's new end
    const std::size_t needed = slots.size() + static_cast<std::size_t>(last - first + 1 - stored);
    if (needed <= slots.capacity()) return at;
    slots.reserve(std::max(needed, slots.size() + slots.size() / 8));
    // reserve may have moved the slots, so the iterator is rebuilt from its index.
    return slots.begin() + index;
}

Cell& CellStore::content(Slot& slot) {
    if (!slot.content) {
        contents_.emplace_back();
        // Numbered from 1, since 0 marks a slot without content.
        slot.content = static_cast<std::uint32_t>(contents_.size());
    }
    return contents_[slot.content - 1];
}

}  // namespace krb::workbook
