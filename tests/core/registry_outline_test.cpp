// The equipment outline screens and the trade blocks in the registry: the
// generated choice lists, the inputs the settings file shares, and the frames
// the window builds the two screens from.
#include "inputs/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace krb {
namespace {

using namespace reaction;

const Control& row(std::string_view name) {
    const Control* c = findControl(name);
    if (!c) throw std::runtime_error("not in the registry: " + std::string(name));
    return *c;
}

bool onOutlineScreen(const Control& c) {
    return c.screen == Screen::Outline1 || c.screen == Screen::Outline2;
}

TEST(OutlineRegistry, GeneratedListsHoldTheirEntriesInOrder) {
    struct Case {
        std::string name;
        std::size_t size;
        std::map<std::size_t, std::string> entries;  // position -> entry
    };
    const Case cases[] = {
        {"ComboBox25", 53, {{0, "無し"}, {1, "10kVA x 1"}, {13, "2000kVA x 1"}, {52, "2000kVA x 4"}}},
        {"ComboBox26", 53, {{0, "無し"}, {14, "10kVA x 2"}}},
        // Ratings in text order: 10.95 to 14.60 before 2.19.
        {"ComboBox29", 62, {{0, "0.15Kvar x 1"}, {16, "10.95Kvar x 1"}, {19, "2.19Kvar x 1"},
                            {30, "9.05Kvar x 1"}, {31, "0.15Kvar x 2"}, {61, "9.05Kvar x 2"}}},
        {"ComboBox33", 51, {{0, "25"}, {13, "500"}, {14, ""}, {15, "15"}, {25, ""}, {40, ""},
                            {41, "13"}, {50, "159"}}},
        {"ComboBox45", 50, {{0, "1回線"}, {49, "50回線"}}},
        {"ComboBox47", 50, {{0, "1回線"}, {49, "50回線"}}},
        {"ComboBox55", 25, {{0, "複合型受信機  P型1級 火報5回線 排煙5回線\t"}, {8, "\t"}, {11, "\t"},
                            {17, "\t"}, {21, "\t"}, {24, "複合ＧＲ型受信機\t"}}},
        {"ComboBox22", 21, {{0, "高圧気中開閉器 7.2KV 200A 無方向性 "},
                            {20, "高圧気中開閉器(省庁仕様) 7.2KV 400A 方向性 LAVT内蔵 "}}},
        {"ComboBox93", 8, {{7, ""}}},
        {"ComboBox56", 4, {{0, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& choices = row(c.name).choices;
        ASSERT_EQ(choices.size(), c.size);
        for (const auto& [position, entry] : c.entries)
            EXPECT_EQ(choices[position], entry) << position;
    }
}

// The defaults these lists start with are among the entries they offer, so
// choosing an entry can always bring the default back.
TEST(OutlineRegistry, DefaultsOfGeneratedAndChosenListsAreOffered) {
    for (const char* name : {"ComboBox22", "ComboBox25", "ComboBox26", "ComboBox29", "ComboBox30",
                             "ComboBox33", "ComboBox35", "ComboBox45", "ComboBox47", "ComboBox55",
                             "ComboBox64"}) {
        const Control& c = row(name);
        EXPECT_NE(std::find(c.choices.begin(), c.choices.end(), c.defaultValue), c.choices.end())
            << name << " default " << c.defaultValue;
    }
}

TEST(OutlineRegistry, DefaultsReactionsAndLayoutOfSampleInputs) {
    struct Case {
        std::string name;
        std::string defaultValue;
        unsigned reactions;
        std::string unit;
    };
    const Case cases[] = {
        {"RadioButton24", "1", kNone, ""},  // service options set no flag
        {"RadioButton27", "0", kFlag, ""},
        {"CheckBox15", "1", kNone, ""},     // frame boxes of power and lighting
        {"CheckBox18", "1", kNone, ""},
        {"CheckBox17", "1", kFlag, ""},
        {"CheckBox37", "0", kFlag, ""},
        {"ComboBox17", "3φ3W  6,600V", kFlag, ""},
        {"ComboBox88", "親子式　1局用 (親機 1 台 ・子機 2 台)", kFlag, ""},
        {"ComboBox95", "総合接地 ( 10Ω以下 ・ 銅板900mm角x厚1.4mm )", kFlag, ""},
        {"Edit121", "", kFlag, "KVA"},
        {"Edit140", "1,200", kFlag, "ﾘｯﾄﾙ"},
        {"Edit147", "", kFlag, "Kw"},
        {"Edit150", "", kFlag, "台"},
        {"Edit172", "", kFlagKey, "台"},
        {"Edit173", "", kFlagKey, "台"},
        {"Edit170", "", kFlag, "W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Control& r = row(c.name);
        EXPECT_EQ(r.defaultValue, c.defaultValue);
        EXPECT_EQ(r.reactions, c.reactions);
        EXPECT_EQ(r.unit, c.unit);
    }
}

// The settings file carries the outline type, the power company and the trade
// blocks from the outline screens, and nothing else from them; every input of
// the outline screens is in the project file.
TEST(OutlineRegistry, SettingsFileSharesOnlyTheStandingData) {
    std::set<std::string> expected{"RadioButton1", "RadioButton2", "Edit29"};
    for (const TradeBlock& b : tradeBlocks())
        expected.insert({std::string(b.box), std::string(b.name), std::string(b.lines)});
    std::set<std::string> shared;
    for (const Control& c : controls()) {
        if (!onOutlineScreen(c)) continue;
        EXPECT_TRUE(c.files & kept_in::kProjectFile) << c.name;
        if (c.files & kept_in::kSettingsFile) shared.insert(c.name);
    }
    EXPECT_EQ(shared, expected);
}

TEST(OutlineRegistry, TradeBlocksSplitOverTheTwoPanels) {
    const auto blocks = tradeBlocks();
    ASSERT_EQ(blocks.size(), 24u);
    std::map<std::string, int> perPanel;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::string_view name : {blocks[i].box, blocks[i].name, blocks[i].lines}) {
            const Control& c = row(name);
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.group, i < 12 ? "Panel20" : "Panel21");
            EXPECT_EQ(c.screen, i < 12 ? Screen::Outline1 : Screen::Outline2);
            EXPECT_EQ(c.defaultValue, c.kind == Kind::Box ? "0" : "");
            ++perPanel[c.group];
        }
    EXPECT_EQ(perPanel["Panel20"], 36);
    EXPECT_EQ(perPanel["Panel21"], 36);
}

// The window builds each frame inside its parent, so a parent must be listed
// before its frames and on the same screen.
TEST(OutlineRegistry, FramesNestInScreenOrder) {
    std::map<std::string, Screen> seen;
    for (const Group& g : groups()) {
        if (!g.parent.empty()) {
            ASSERT_TRUE(seen.count(g.parent)) << g.name << " before its parent " << g.parent;
            EXPECT_EQ(seen[g.parent], g.screen) << g.name;
        }
        seen[g.name] = g.screen;
    }
    for (const Control& c : controls()) {
        if (!onOutlineScreen(c)) continue;
        EXPECT_EQ(seen.at(c.group), c.screen) << c.name;
    }
}

TEST(OutlineRegistry, HeadingsAndNotesOfTheOutlineFrames) {
    std::map<std::string, const Group*> byName;
    for (const Group& g : groups()) byName[g.name] = &g;
    EXPECT_EQ(byName.at("GroupBox18")->heading, "設備概要(1)");
    EXPECT_EQ(byName.at("GroupBox30")->heading, "設備概要(2)");
    EXPECT_EQ(byName.at("Panel17")->heading, "設備概要書タイプ　：");
    const std::vector<std::string> modeNote{
        "※その他設備を選択した場合、基本情報ファイルに  設備概要書(1) と 設備概要書(2) の内容が保存されます。"};
    EXPECT_EQ(byName.at("Panel47")->notes, modeNote);
    EXPECT_EQ(row("RadioButton1").group, "Panel17");
}

}  // namespace
}  // namespace krb
