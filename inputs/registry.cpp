#include "inputs/registry.h"

#include <array>
#include <unordered_map>

namespace krb {

namespace {

template <class T>
std::vector<T> joined(std::vector<T> a, std::vector<T> b, std::vector<T> c) {
    a.reserve(a.size() + b.size() + c.size());
    for (auto& item : b) a.push_back(std::move(item));
    for (auto& item : c) a.push_back(std::move(item));
    return a;
}

// Options come in pairs inside one frame; choosing one clears the other.
constexpr std::array<std::array<std::string_view, 2>, 3> kOptionPairs{{
    {"RadioButton1", "RadioButton2"},    // outline type switch
    {"RadioButton24", "RadioButton25"},  // high- or low-voltage service
    {"RadioButton26", "RadioButton27"},  // standard-use or emergency generator
}};

const std::vector<Control>& allControls() {
    static const std::vector<Control> table = [] {
        auto rows = joined(projectControls(), outline1Controls(), outline2Controls());
        for (Control& c : rows)
            for (const auto& pair : kOptionPairs)
                for (int i = 0; i < 2; ++i)
                    if (c.name == pair[i]) c.partner = pair[1 - i];
        return rows;
    }();
    return table;
}

const std::unordered_map<std::string_view, const Control*>& byName() {
    static const auto index = [] {
        std::unordered_map<std::string_view, const Control*> map;
        for (const Control& c : allControls()) map.emplace(c.name, &c);
        return map;
    }();
    return index;
}

// Block order is the order of both files and of the document.
constexpr std::array<TradeBlock, 24> kTradeBlocks{{
    {"CheckBox1", "Edit4", "Memo2"},     {"CheckBox2", "Edit5", "Memo3"},
    {"CheckBox3", "Edit6", "Memo4"},     {"CheckBox60", "Edit7", "Memo5"},
    {"CheckBox61", "Edit8", "Memo6"},    {"CheckBox62", "Edit9", "Memo7"},
    {"CheckBox63", "Edit10", "Memo8"},   {"CheckBox64", "Edit11", "Memo9"},
    {"CheckBox65", "Edit13", "Memo10"},  {"CheckBox66", "Edit14", "Memo11"},
    {"CheckBox67", "Edit15", "Memo12"},  {"CheckBox68", "Edit16", "Memo13"},
    {"CheckBox69", "Edit17", "Memo14"},  {"CheckBox70", "Edit18", "Memo15"},
    {"CheckBox71", "Edit19", "Memo16"},  {"CheckBox72", "Edit20", "Memo17"},
    {"CheckBox73", "Edit21", "Memo18"},  {"CheckBox74", "Edit22", "Memo19"},
    {"CheckBox75", "Edit23", "Memo20"},  {"CheckBox76", "Edit24", "Memo21"},
    {"CheckBox77", "Edit25", "Memo22"},  {"CheckBox78", "Edit26", "Memo23"},
    {"CheckBox79", "Edit27", "Memo24"},  {"CheckBox80", "Edit28", "Memo25"},
}};

}  // namespace

std::span<const Control> controls() { return allControls(); }

const Control* findControl(std::string_view name) {
    const auto& index = byName();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

std::span<const Group> groups() {
    static const std::vector<Group> table =
        joined(projectGroups(), outline1Groups(), outline2Groups());
    return table;
}

std::span<const TradeBlock> tradeBlocks() { return kTradeBlocks; }

}  // namespace krb
