// Small builders for registry rows, so that a screen's table reads like the
// list of its inputs: one call per input, layout hints chained after it, and
// the rows of one frame added together.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "inputs/registry.h"

namespace krb::rows {

struct Row {
    Control control;

    Row& unit(std::string text) { control.unit = std::move(text); return *this; }
    Row& tile(std::string colour) { control.tile = std::move(colour); return *this; }
    Row& centred() { control.centred = true; return *this; }
    Row& rightAligned() { control.rightAligned = true; return *this; }
    Row& sameRow() { control.sameRow = true; return *this; }
    Row& hidden() { control.hidden = true; return *this; }
    Row& alsoInSettings() { control.files |= kept_in::kSettingsFile; return *this; }
    Row& inCaptionOf(std::string box) { control.inCaptionOf = std::move(box); return *this; }
};

inline Row text(std::string name, std::string label, std::string value, unsigned reactions) {
    return {{.name = std::move(name), .kind = Kind::Text, .label = std::move(label),
             .defaultValue = std::move(value), .reactions = reactions}};
}

inline Row list(std::string name, std::string label, std::string value,
                std::vector<std::string> choices, unsigned reactions) {
    return {{.name = std::move(name), .kind = Kind::List, .label = std::move(label),
             .defaultValue = std::move(value), .choices = std::move(choices),
             .reactions = reactions}};
}

inline Row box(std::string name, std::string caption, bool ticked, unsigned reactions) {
    return {{.name = std::move(name), .kind = Kind::Box, .label = std::move(caption),
             .defaultValue = ticked ? "1" : "0", .reactions = reactions}};
}

inline Row option(std::string name, std::string caption, bool chosen, unsigned reactions) {
    return {{.name = std::move(name), .kind = Kind::Option, .label = std::move(caption),
             .defaultValue = chosen ? "1" : "0", .reactions = reactions}};
}

inline Row lines(std::string name) {
    return {{.name = std::move(name), .kind = Kind::Lines}};
}

// The rows of one screen, added frame by frame in screen order.
class Table {
public:
    Table(Screen screen, unsigned files) : screen_(screen), files_(files) {}

    Table& add(const std::string& group, std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            Control c = row.control;
            c.screen = screen_;
            c.group = group;
            c.files |= files_;
            rows_.push_back(std::move(c));
        }
        return *this;
    }

    std::vector<Control> take() { return std::move(rows_); }

private:
    Screen screen_;
    unsigned files_;
    std::vector<Control> rows_;
};

// The frames of one screen, in screen order; note() and sameRow() apply to the
// frame added last.
class Frames {
public:
    explicit Frames(Screen screen) : screen_(screen) {}

    Frames& add(std::string name, std::string heading, std::string parent) {
        Group g;
        g.name = std::move(name);
        g.heading = std::move(heading);
        g.screen = screen_;
        g.parent = std::move(parent);
        groups_.push_back(std::move(g));
        return *this;
    }
    Frames& note(std::string text) { groups_.back().notes.push_back(std::move(text)); return *this; }
    Frames& sameRow() { groups_.back().sameRow = true; return *this; }
    // Frames added from now on belong to this screen.
    Frames& onScreen(Screen screen) { screen_ = screen; return *this; }

    std::vector<Group> take() { return std::move(groups_); }

private:
    Screen screen_;
    std::vector<Group> groups_;
};

}  // namespace krb::rows
