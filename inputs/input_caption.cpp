#include "inputs/input_caption.h"

#include <array>

namespace krb {

namespace {

// Runs of half-width and full-width blanks, tabs and line breaks as one
// half-width blank; none at either end.
std::string singleBlanks(std::string_view text) {
    constexpr std::string_view kFullWidthBlank = "\u3000";
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(kFullWidthBlank) || text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
            text[i] == '\r') {
            blank = true;
            i += text.substr(i).starts_with(kFullWidthBlank) ? kFullWidthBlank.size() : 1;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += text[i++];
    }
    return out;
}

// The input before this one in its frame, which it stands beside.
const Control* neighbour(const Control& control) {
    const Control* before = nullptr;
    for (const Control& c : controls()) {
        if (&c == &control) return before;
        if (c.group == control.group) before = &c;
    }
    return nullptr;
}

// "その他設備用 N" for the box, name and lines of trade block N, after the
// option that shows the blocks.
std::string tradeBlockCaption(std::string_view name) {
    const auto blocks = tradeBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (name == blocks[i].box || name == blocks[i].name || name == blocks[i].lines)
            return inputCaption(*findControl("RadioButton2")) + " " + std::to_string(i + 1);
    return {};
}

std::string frameHeading(const std::string& groupName) {
    for (std::string name = groupName; !name.empty();) {
        const Group* group = nullptr;
        for (const Group& g : groups())
            if (g.name == name) group = &g;
        if (!group) break;
        if (!group->heading.empty()) return singleBlanks(group->heading);
        name = group->parent;
    }
    return {};
}

}  // namespace

std::string_view screenName(Screen screen) {
    static constexpr std::array<std::string_view, 4> kNames{"工事情報", "基本情報", "設備概要書(1)", "設備概要書(2)"};
    return kNames[static_cast<std::size_t>(screen)];
}

std::string inputCaption(const Control& control) {
    if (std::string label = singleBlanks(control.label); !label.empty()) return label;
    if (const Control* box = findControl(control.inCaptionOf)) return inputCaption(*box);
    if (std::string block = tradeBlockCaption(control.name); !block.empty()) return block;
    if (const Control* before = control.sameRow ? neighbour(control) : nullptr) {
        std::string caption = inputCaption(*before);
        if (!control.unit.empty()) caption += " (" + control.unit + ")";
        return caption;
    }
    return frameHeading(control.group);
}

std::string_view kindName(Kind kind) {
    switch (kind) {
    case Kind::Text: return "text";
    case Kind::List: return "list";
    case Kind::Box: return "box";
    case Kind::Option: return "option";
    case Kind::Lines: return "lines";
    }
    return {};
}

}  // namespace krb
