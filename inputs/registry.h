// The registry: one row for every input of the four screens and the 24 trade
// blocks. It is the only place that knows control names, labels, defaults,
// choice lists and reactions; everything else looks them up here.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krb {

enum class Kind { Text, List, Box, Option, Lines };

enum class Screen { JobInfo, BasicInfo, Outline1, Outline2 };

// Reactions a field has (bit set). F on a text field is KeyPress; F on a box,
// option or list is its click (choosing an entry).
namespace reaction {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kFlag = 1;        // F
inline constexpr unsigned kFlagKey = 2;     // F key
inline constexpr unsigned kFlagMouse = 4;   // F mouse
inline constexpr unsigned kFlagClick = 8;   // F click
inline constexpr unsigned kClear = 16;      // C: double-click empties the field
}  // namespace reaction

// Which files keep an input (bit set).
namespace kept_in {
inline constexpr unsigned kNoFile = 0;
inline constexpr unsigned kProjectFile = 1;
inline constexpr unsigned kSettingsFile = 2;
}  // namespace kept_in

struct Control {
    std::string name{};          // "Edit55"
    Kind kind = Kind::Text;
    std::string label{};         // label or caption as on screen ("" when none)
    std::string defaultValue{};  // text; "1"/"0" for boxes and options; lines joined by "\n"
    std::vector<std::string> choices{};  // list fields
    unsigned reactions = reaction::kNone;
    Screen screen = Screen::JobInfo;
    std::string group{};         // the frame or strip it sits in ("Panel12", "GroupBox42", ...)
    unsigned files = kept_in::kNoFile;
    // Layout hints for the window.
    std::string unit{};          // text after the field ("㎡", "ｍ", "階")
    bool centred = false;      // text centred in the field
    bool hidden = false;       // never shown (ComboBox19)
    std::string tile{};          // colour of the label's tile ("navy", "teal", "darkgreen"); "" for a plain caption
    std::string partner{};       // options: the other option of its pair (filled in by the registry)
    bool rightAligned = false; // text right-aligned in the field (counts, kilowatts)
    bool sameRow = false;      // stands on the row of the input before it, not below it
    std::string inCaptionOf{};   // the box whose caption it stands in ("CheckBox47" for Edit214)
};

// A frame, strip or panel that holds inputs, for the window's layout.
struct Group {
    std::string name;     // "Panel12", "GroupBox42", ...
    std::string heading;  // its heading or title ("" when none)
    Screen screen;
    std::string parent;   // enclosing group ("" for a screen's top level)
    std::vector<std::string> notes{};  // texts shown in the frame under its heading
    bool sameRow = false;  // stands to the right of the group before it, not below it
};

// The rows of each screen, kept in one table file per screen
// (registry_project.cpp, registry_outline1.cpp, registry_outline2.cpp).
std::vector<Control> projectControls();    // job information and basic information screens
std::vector<Control> outline1Controls();   // equipment outline screen (1)
std::vector<Control> outline2Controls();   // equipment outline screen (2) and the 24 trade blocks
std::vector<Group> projectGroups();
std::vector<Group> outline1Groups();
std::vector<Group> outline2Groups();

// Every group, in screen order.
std::span<const Group> groups();

// Every input, in screen order.
std::span<const Control> controls();
// nullptr for an unknown name.
const Control* findControl(std::string_view name);

// The 24 trade blocks in block order: box, name field, lines field.
struct TradeBlock {
    std::string_view box, name, lines;
};
std::span<const TradeBlock> tradeBlocks();

}  // namespace krb
