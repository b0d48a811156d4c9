#include "workbook/cell_store.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace krb::workbook {
namespace {

using Visited = std::vector<std::tuple<int, int, StyleId>>;

Visited everySlot(const CellStore& store) {
    Visited seen;
    store.forEach([&](int row, const CellStore::Slot& slot) { seen.emplace_back(row, slot.column, slot.style); });
    return seen;
}

// Cells added in any order come back in row then column order, each once,
// and what a cell holds stays with it when cells are added before it.
TEST(CellStore, KeepsRowThenColumnOrderWhateverTheWritingOrder) {
    CellStore store;
    const std::vector<std::tuple<int, int, StyleId>> writes = {
        {3, 5, 1}, {1, 2, 2}, {3, 1, 3}, {3, 3, 4}, {1, 2, 5}, {2, 16384, 6}, {3, 5, 7}};
    for (const auto& [row, column, style] : writes) store.add(row, column).style = style;
    store.content(*store.find(3, 3)).text = "C3";
    store.add(3, 2);  // lands before C3 in its row

    EXPECT_EQ(everySlot(store), (Visited{{1, 2, 5}, {2, 16384, 6}, {3, 1, 3}, {3, 2, 0}, {3, 3, 4}, {3, 5, 7}}));
    const CellStore& stored = store;
    ASSERT_NE(stored.content(*stored.find(3, 3)), nullptr);
    EXPECT_EQ(stored.content(*stored.find(3, 3))->text, "C3");
    EXPECT_EQ(stored.content(*stored.find(3, 5)), nullptr);  // a look and nothing else
    for (const auto& [row, column] : {std::pair{0, 1}, {4, 1}, {3, 4}, {1, 1}, {-1, 2}})
        EXPECT_EQ(store.find(row, column), nullptr) << row << "," << column;
}

TEST(CellStore, VisitsOnlyTheRowsAsked) {
    CellStore store;
    for (int row : {1, 2, 4, 6}) store.add(row, 1);
    std::vector<int> rows;
    store.forEachInRows(2, 5, [&](int row, CellStore::Slot&) { rows.push_back(row); });
    EXPECT_EQ(rows, (std::vector<int>{2, 4}));
    store.forEachInRows(7, 1'048'576, [&](int row, CellStore::Slot&) { rows.push_back(row); });
    EXPECT_EQ(rows.size(), 2u);
}

}  // namespace
}  // namespace krb::workbook
