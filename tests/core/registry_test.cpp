// What every row of the registry must hold for the window, the files and the
// chapters to work from it, whatever inputs it lists.
#include "inputs/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace krb {
namespace {

using namespace reaction;

bool isTradeBlockBox(const Control& c) {
    for (const TradeBlock& b : tradeBlocks())
        if (b.box == c.name) return true;
    return false;
}

TEST(Registry, NamesAreUniqueAndFound) {
    std::set<std::string> names;
    for (const Control& c : controls()) {
        EXPECT_TRUE(names.insert(c.name).second) << "twice: " << c.name;
        EXPECT_EQ(findControl(c.name), &c);
    }
    EXPECT_EQ(findControl("Edit999"), nullptr);
    std::set<std::string> groupNames;
    for (const Group& g : groups()) EXPECT_TRUE(groupNames.insert(g.name).second) << "twice: " << g.name;
}

// The window builds each frame inside its parent and fills it with its inputs
// in the order they are listed: a parent comes before its frames on the same
// screen, and a frame's inputs stand together, frames in the order listed.
TEST(Registry, ScreensAreListedInTheOrderTheyAreBuilt) {
    std::map<std::string, const Group*> seen;
    std::map<std::string, std::size_t> position;
    for (const Group& g : groups()) {
        if (!g.parent.empty()) {
            ASSERT_TRUE(seen.count(g.parent)) << g.name << " before its parent " << g.parent;
            EXPECT_EQ(seen[g.parent]->screen, g.screen) << g.name;
        }
        position[g.name] = seen.size();
        seen[g.name] = &g;
    }
    std::set<std::string> finished;
    std::string current;
    std::size_t lastPosition = 0;
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(seen.count(c.group)) << "unknown frame " << c.group;
        EXPECT_EQ(seen[c.group]->screen, c.screen);
        if (c.group == current) continue;
        EXPECT_FALSE(finished.count(c.group)) << c.group << " listed in two places";
        EXPECT_GE(position[c.group], lastPosition) << c.group << " before the frame above it";
        finished.insert(current);
        current = c.group;
        lastPosition = position[c.group];
    }
}

// A box or option says what it ticks; a trade block's box is captioned by its
// name field beside it.
TEST(Registry, BoxesAndOptionsHaveCaptions) {
    for (const Control& c : controls())
        if ((c.kind == Kind::Box || c.kind == Kind::Option) && !isTradeBlockBox(c)) {
            EXPECT_FALSE(c.label.empty()) << c.name;
        }
    for (const Control& c : controls())
        if (!c.inCaptionOf.empty()) {
            const Control* box = findControl(c.inCaptionOf);
            ASSERT_NE(box, nullptr) << c.name << " in the caption of " << c.inCaptionOf;
            EXPECT_EQ(box->kind, Kind::Box) << c.name;
            EXPECT_EQ(box->group, c.group) << c.name;
        }
}

TEST(Registry, DefaultsAreOfTheirInputsKind) {
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        switch (c.kind) {
        case Kind::Box:
        case Kind::Option:
            EXPECT_TRUE(c.defaultValue == "0" || c.defaultValue == "1") << c.defaultValue;
            break;
        case Kind::Lines:
            break;
        case Kind::List:
            EXPECT_TRUE(c.hidden || !c.choices.empty()) << "a shown list offers entries";
            [[fallthrough]];
        case Kind::Text:
            EXPECT_EQ(c.defaultValue.find('\n'), std::string::npos) << "one line";
            break;
        }
        if (c.kind != Kind::List) {
            EXPECT_TRUE(c.choices.empty());
        }
        if (c.kind != Kind::Text && c.kind != Kind::List) {
            EXPECT_TRUE(c.unit.empty());
        }
        if (c.kind != Kind::Text) {  // only a text field is emptied by a double-click
            EXPECT_FALSE(c.reactions & kClear);
        }
        EXPECT_EQ(c.reactions & ~(kFlag | kFlagKey | kFlagMouse | kFlagClick | kClear), 0u);
    }
}

// Choosing one option of a pair clears the other, so a pair shares a frame
// and starts with exactly one chosen.
TEST(Registry, OptionsComeInPairs) {
    for (const Control& c : controls()) {
        if (c.kind != Kind::Option) continue;
        const Control* partner = findControl(c.partner);
        ASSERT_NE(partner, nullptr) << c.name;
        EXPECT_EQ(partner->partner, c.name);
        EXPECT_EQ(partner->group, c.group) << c.name;
        EXPECT_NE(partner->defaultValue, c.defaultValue) << c.name;
    }
}

// An input never shown still travels with the job, or it would be lost.
TEST(Registry, HiddenInputsAreKeptInTheProjectFile) {
    for (const Control& c : controls())
        if (c.hidden) {
            EXPECT_TRUE(c.files & kept_in::kProjectFile) << c.name;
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

// A trade block is a box, a name and lines in one panel, the company's
// standing data: both files keep it, and editing it never marks the job
// as modified.
TEST(Registry, TradeBlocksAreWholeAndStanding) {
    std::set<std::string_view> names;
    for (const TradeBlock& b : tradeBlocks()) {
        SCOPED_TRACE(std::string(b.box));
        const Control* box = findControl(b.box);
        const Control* name = findControl(b.name);
        const Control* lines = findControl(b.lines);
        ASSERT_TRUE(box && name && lines);
        EXPECT_EQ(box->kind, Kind::Box);
        EXPECT_EQ(name->kind, Kind::Text);
        EXPECT_EQ(lines->kind, Kind::Lines);
        for (const Control* c : {box, name, lines}) {
            EXPECT_TRUE(names.insert(c->name).second) << "in two blocks: " << c->name;
            EXPECT_EQ(c->group, box->group) << c->name;
            EXPECT_EQ(c->files, kept_in::kProjectFile | kept_in::kSettingsFile) << c->name;
            EXPECT_EQ(c->reactions, kNone) << c->name;
        }
    }
}

}  // namespace
}  // namespace krb
