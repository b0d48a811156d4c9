#include "workbook/cell_store.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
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
    store.content(store.add(3, 3)).text = "C3";
    store.add(3, 2);  // lands before C3 in its row

    EXPECT_EQ(everySlot(store), (Visited{{1, 2, 5}, {2, 16384, 6}, {3, 1, 3}, {3, 2, 0}, {3, 3, 4}, {3, 5, 7}}));
    const CellStore& stored = store;
    ASSERT_NE(stored.content(*stored.find(3, 3)), nullptr);
    EXPECT_EQ(stored.content(*stored.find(3, 3))->text, "C3");
    EXPECT_EQ(stored.content(*stored.find(3, 5)), nullptr);  // a look and nothing else
    for (const auto& [row, column] : {std::pair{0, 1}, {4, 1}, {3, 4}, {1, 1}, {-1, 2}})
        EXPECT_EQ(store.find(row, column), nullptr) << row << "," << column;
}

// A walk along part of a row meets every column once, in order, the stored
// cells as they were and the missing ones added; the rest of the row stays.
TEST(CellStore, WalksAPartOfARowAddingWhatIsMissing) {
    CellStore store;
    for (const auto& [column, style] : {std::pair{2, 1}, {5, 2}, {9, 3}, {12, 4}}) store.add(4, column).style = style;
    store.content(store.add(4, 5)).text = "E4";
    std::vector<std::pair<int, StyleId>> met;
    store.forEachAdded(4, 1, 9, [&](CellStore::Slot& slot) {
        met.emplace_back(slot.column, slot.style);
        slot.style += 10;
    });
    EXPECT_EQ(met, (std::vector<std::pair<int, StyleId>>{{1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 2}, {6, 0}, {7, 0}, {8, 0}, {9, 3}}));
    EXPECT_EQ(store.content(*store.find(4, 5))->text, "E4");
    EXPECT_EQ(store.find(4, 12)->style, 4u);
    EXPECT_EQ(store.find(4, 9)->style, 13u);
    store.forEachAdded(6, 3, 3, [](CellStore::Slot& slot) { slot.style = 7; });  // a new row
    EXPECT_EQ(everySlot(store).back(), (std::tuple<int, int, StyleId>{6, 3, 7}));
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
