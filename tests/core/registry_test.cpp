#include "inputs/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace krb {
namespace {

using namespace reaction;

std::string halfBlanks(int n) { return std::string(std::size_t(n), ' '); }
std::string fullBlanks(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "\u3000";
    return out;
}

const Control& row(std::string_view name) {
    const Control* c = findControl(name);
    if (!c) throw std::runtime_error("not in the registry: " + std::string(name));
    return *c;
}

struct DefaultCase {
    std::string name;
    Kind kind;
    std::string defaultValue;
};

TEST(Registry, DefaultsAreExactIncludingBlanksAndTabs) {
    const DefaultCase cases[] = {
        {"Edit55", Kind::Text, "〇〇〇〇新築電気設備工事"},
        {"Edit84", Kind::Text, "2020/5/1"},
        {"Edit90", Kind::Text, ""},
        {"Edit2", Kind::Text, ""},
        {"Edit126", Kind::Text, "(4) 公共建築工事標準仕様書（電気設備工事編)"},
        {"Edit214", Kind::Text, "****/**/**"},
        {"Edit109", Kind::Text, "0"},
        {"ComboBox10", Kind::List, "55"},
        {"ComboBox15", Kind::List, "重量鉄骨造・S造"},
        {"ComboBox16", Kind::List, "10\t"},
        {"ComboBox96", Kind::List, "1"},
        {"CheckBox42", Kind::Box, "1"},
        {"CheckBox59", Kind::Box, "1"},
        {"CheckBox81", Kind::Box, "1"},
        // equipment outline screens
        {"ComboBox19", Kind::List, "ComboBox19"},
        {"ComboBox22", Kind::List, "高圧気中開閉器 7.2KV 200A 方向性 LAVT内蔵 "},
        {"ComboBox55", Kind::List, "複合型受信機  P型1級 火報10回線 排煙5回線\t"},
        {"ComboBox60", Kind::List, "電池内蔵型 LEDランプ "},
        {"CheckBox7", Kind::Box, "0"},
        {"RadioButton1", Kind::Option, "1"},
        {"RadioButton2", Kind::Option, "0"},
        {"Edit29", Kind::Text, "〇〇電力"},
        {"CheckBox1", Kind::Box, "0"},
        {"Memo2", Kind::Lines, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Control& r = row(c.name);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.defaultValue, c.defaultValue);
    }
}

TEST(Registry, LabelsKeepTheirBlankRuns) {
    EXPECT_EQ(row("CheckBox47").label, "全体工程表 ( 開始日" + halfBlanks(17) + fullBlanks(1) + halfBlanks(4) +
                                           fullBlanks(3) + halfBlanks(5) + "段 )");
    EXPECT_EQ(row("Edit210").label, "現場事務所" + fullBlanks(1) + halfBlanks(15) + "TEL");
    EXPECT_EQ(row("Edit186").label, "会" + halfBlanks(8) + "社" + halfBlanks(8) + "名");
}

TEST(Registry, GeneratedAndAwkwardChoiceLists) {
    const auto numbered = [](int first, int last) {
        std::vector<std::string> out;
        for (int n = first; n <= last; ++n) out.push_back(std::to_string(n));
        return out;
    };
    EXPECT_EQ(row("ComboBox10").choices, numbered(0, 56));
    EXPECT_EQ(row("ComboBox16").choices, numbered(3, 100));
    EXPECT_EQ(row("ComboBox96").choices, numbered(1, 7));
    EXPECT_EQ(row("ComboBox15").choices.size(), 5u);

    const auto& switches = row("ComboBox22").choices;
    ASSERT_EQ(switches.size(), 21u);
    for (const auto& entry : switches) EXPECT_EQ(entry.back(), ' ') << entry;

    const auto& panels = row("ComboBox55").choices;
    ASSERT_EQ(panels.size(), 25u);
    int separators = 0;
    for (const auto& entry : panels) {
        EXPECT_EQ(entry.back(), '\t') << entry;
        separators += entry == "\t";
    }
    EXPECT_EQ(separators, 4);

    const auto& ratings = row("ComboBox33").choices;
    ASSERT_EQ(ratings.size(), 51u);
    EXPECT_EQ(std::count(ratings.begin(), ratings.end(), ""), 3);
}

TEST(Registry, NeverShownListIsStillKept) {
    const Control& hidden = row("ComboBox19");
    EXPECT_TRUE(hidden.hidden);
    EXPECT_TRUE(hidden.files & kept_in::kProjectFile);
    for (const Control& c : controls())
        if (c.name != "ComboBox19") {
            EXPECT_FALSE(c.hidden) << c.name;
        }
}

// The project file lists these runs by number, so a gap would shift every later line.
TEST(Registry, NumberedRunsAreComplete) {
    struct Run {
        std::string prefix;
        int first, last;
        Kind kind;
    };
    const Run runs[] = {
        {"Edit", 122, 209, Kind::Text},
        {"ComboBox", 15, 95, Kind::List},
        {"CheckBox", 4, 41, Kind::Box},
        {"CheckBox", 42, 58, Kind::Box},
    };
    for (const auto& run : runs)
        for (int n = run.first; n <= run.last; ++n) {
            const std::string name = run.prefix + std::to_string(n);
            const Control* c = findControl(name);
            ASSERT_NE(c, nullptr) << name;
            EXPECT_EQ(c->kind, run.kind) << name;
        }
}

TEST(Registry, ReactionsOfSampleInputs) {
    const std::pair<std::string, unsigned> cases[] = {
        {"Edit55", kFlag | kClear}, {"Edit84", kFlagMouse}, {"Edit90", kFlag},
        {"Edit122", kFlag},         {"Edit126", kFlagKey},  {"Edit214", kFlagClick},
        {"Edit109", kClear},        {"Edit110", kClear},    {"ComboBox10", kNone},
        {"ComboBox15", kNone},      {"ComboBox16", kNone},  {"ComboBox96", kFlag},
        {"CheckBox59", kNone},      {"CheckBox81", kFlag},  {"Edit209", kFlag},
        {"ComboBox17", kFlag},      {"RadioButton1", kNone}, {"RadioButton26", kFlag},
    };
    for (const auto& [name, reactions] : cases) EXPECT_EQ(row(name).reactions, reactions) << name;
}

TEST(Registry, WhichFilesKeepAnInput) {
    constexpr unsigned both = kept_in::kProjectFile | kept_in::kSettingsFile;
    const std::pair<std::string, unsigned> cases[] = {
        {"Edit55", kept_in::kProjectFile}, {"Edit184", kept_in::kProjectFile},
        {"ComboBox96", kept_in::kProjectFile},
        {"Edit90", kept_in::kNoFile},      {"Edit91", kept_in::kNoFile},
        {"Edit92", kept_in::kNoFile},      {"CheckBox81", kept_in::kNoFile},
        {"Edit1", both}, {"Edit2", both}, {"Edit12", both}, {"Edit3", both}, {"ComboBox10", both},
        {"RadioButton1", both}, {"Edit29", both}, {"CheckBox80", both}, {"Memo25", both},
    };
    for (const auto& [name, files] : cases) EXPECT_EQ(row(name).files, files) << name;
}

TEST(Registry, EveryRowIsUniqueAndSitsInAKnownGroup) {
    std::set<std::string> groupNames;
    for (const Group& g : groups()) EXPECT_TRUE(groupNames.insert(g.name).second) << g.name;
    for (const Group& g : groups())
        if (!g.parent.empty()) {
            EXPECT_TRUE(groupNames.count(g.parent)) << g.name;
        }

    std::set<std::string> names;
    for (const Control& c : controls()) {
        EXPECT_TRUE(names.insert(c.name).second) << "twice: " << c.name;
        EXPECT_TRUE(groupNames.count(c.group)) << c.name << " in " << c.group;
        EXPECT_EQ(findControl(c.name), &c);
    }
    EXPECT_EQ(findControl("Edit999"), nullptr);
}

TEST(Registry, SubcontractorFramesAreHeadedByTheirCode) {
    const auto heading = [](std::string_view name) {
        for (const Group& g : groups())
            if (g.name == name) return g.heading;
        return std::string("missing");
    };
    EXPECT_EQ(heading("GroupBox33"), "協力業者\u3000(A-1)");
    EXPECT_EQ(heading("GroupBox41"), "協力業者\u3000(F-1)");
    EXPECT_EQ(row("Edit207").group, "GroupBox41");
    EXPECT_EQ(row("Edit209").label, "主  任  技  術  者");
}

TEST(Registry, OptionsComeInPairs) {
    for (const Control& c : controls()) {
        if (c.kind != Kind::Option) continue;
        const Control* partner = findControl(c.partner);
        ASSERT_NE(partner, nullptr) << c.name;
        EXPECT_EQ(partner->partner, c.name);
        EXPECT_EQ(partner->group, c.group) << c.name;
    }
    EXPECT_EQ(row("RadioButton24").partner, "RadioButton25");
}

TEST(Registry, TradeBlocksInBlockOrder) {
    const auto blocks = tradeBlocks();
    ASSERT_EQ(blocks.size(), 24u);
    EXPECT_EQ(blocks[3].box, "CheckBox60");
    EXPECT_EQ(blocks[8].name, "Edit13");
    EXPECT_EQ(blocks[23].lines, "Memo25");
    for (const TradeBlock& b : blocks) {
        SCOPED_TRACE(std::string(b.box));
        EXPECT_EQ(row(b.box).kind, Kind::Box);
        EXPECT_EQ(row(b.name).kind, Kind::Text);
        EXPECT_EQ(row(b.lines).kind, Kind::Lines);
        // Editing a trade block never marks the job as modified.
        EXPECT_EQ(row(b.box).reactions | row(b.name).reactions | row(b.lines).reactions, kNone);
    }
}

}  // namespace
}  // namespace krb
