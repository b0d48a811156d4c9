/*
 * Keeps the state of the input window in memory: values, visibility, captions and the current
 * screen. User events look up their control with require(), then go through runReaction() or
 * setChecked(), and the button handlers use the same setters. A setter that is given the present
 * value does nothing; otherwise it stores the new one, records it in changed_ if it is an input
 * value, and then calls the observer. The flag kidou is raised by reactions and reset by
 * FormCreate(). Unknown names end in std::out_of_range.
 */
#include "inputs/form.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "platform/utf8_path.h"

namespace krb {

namespace {

// Window elements that are not inputs, as the window is designed.
struct Element {
    std::string_view name;
    bool shown;
    std::string_view caption;  // "" for an element without a caption
};
constexpr std::string_view kClearAll = "全消去";
constexpr std::string_view kTickAll = "全チェック";
constexpr std::string_view kShowChart = "色表示";
constexpr std::string_view kCloseChart = "閉じる";
// Only elements listed here can be shown or hidden, and only those with a caption here can be
// given another. The constructor overrides the values of the three other-equipment panels.
constexpr std::array<Element, 11> kElements{{
    {"Panel20", false, ""},  // trade blocks 1 to 12
    {"Panel21", false, ""},  // trade blocks 13 to 24
    {"Panel47", false, ""},  // the other-equipment note; its text is in the registry
    {"Label255", true, kExampleNote},
    {"Image18", false, ""},  // colour chart
    {"Panel48", false, ""},  // export progress strip
    {"Label19", true, "※※※※※ エクセル変換中ですしばらくお待ちください　※※※※※"},
    {"ProgressBar3", false, ""},
    {"Label221", true, "会社名"},
    {"Button134", true, kClearAll},
    {"Button132", true, kShowChart},
}};

// The basic information screen completes itself from the other screens on
// every visit, in this order; a field not always taken is filled only while empty.
struct FillIn {
    std::string_view target, source;
    bool always;
};
// No source is also a target, so one entry never feeds another. Edit12 is the source of two
// fields.
constexpr std::array<FillIn, 9> kFillIns{{
    {"Edit134", "Edit61", true},   {"Edit137", "Edit176", false}, {"Edit212", "Edit180", false},
    {"Edit135", "Edit1", true},    {"Edit136", "Edit178", false}, {"Edit211", "Edit181", false},
    {"Edit138", "Edit12", false},  {"Edit213", "Edit3", false},   {"Edit184", "Edit12", false},
}};

// Both ends are included, and each number in between must exist as a box, since setChecked()
// throws on an unknown name.
constexpr int kFirstChapterBox = 42, kLastChapterBox = 58;

// CheckBox81 was wired to the handler of CheckBox44.
constexpr std::array<std::array<std::string_view, 2>, 1> kSharedClickHandlers{{
    {"CheckBox81", "CheckBox44"},
}};

constexpr std::string_view kOtherEquipmentOption = "RadioButton2";
constexpr std::string_view kElectricalOption = "RadioButton1";
constexpr std::array<std::string_view, 3> kOtherEquipmentPanels{"Panel20", "Panel21", "Panel47"};

std::string withoutLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char ch : value)
        if (ch != '\r' && ch != '\n') out += ch;
    return out;
}

// Splits at CR LF, LF or CR; a final line break ends the last line rather than
// starting an empty one.
std::vector<std::string> splitLines(std::string_view text) {
    // "a\r\nb\n" gives "a" and "b", "\n" gives one empty line, and "" gives no line at all.
    // Callers that need at least one line must add it themselves.
    std::vector<std::string> out;
    std::string current;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            out.push_back(std::move(current));
            current.clear();
            open = false;
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += ch;
            open = true;
        }
    }
    if (open) out.push_back(std::move(current));
    return out;
}

std::string noSuch(std::string_view what, std::string_view name) {
    return std::string(what) + ": " + std::string(name);
}

// Finds the control and checks that it is of one of the given kinds, so that a wrong name or kind
// is reported before a value map is touched.
const Control& require(std::string_view name, std::initializer_list<Kind> kinds) {
    const Control* c = findControl(name);
    if (!c) throw std::out_of_range(noSuch("unknown input", name));
    for (Kind k : kinds)
        if (c->kind == k) return *c;
    throw std::out_of_range(noSuch("input of another kind", name));
}

// The deduced return type follows the map: const members get a const reference, the setters one
// they can write through.
template <class Map>
auto& entry(Map& map, std::string_view name, std::string_view what) {
    const auto it = map.find(name);
    if (it == map.end()) throw std::out_of_range(noSuch(what, name));
    return it->second;
}

std::string chapterBox(int number) { return "CheckBox" + std::to_string(number); }

std::string number(int value, const char* format) {
    // The longest int, with its sign and the final zero, takes 12 bytes.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

// Writes straight into the maps instead of using the setters, so the default values neither count
// as changes nor run reactions.
Form::Form() {
    for (const Control& c : controls()) {
        switch (c.kind) {
        case Kind::Text:
        case Kind::List: texts_[c.name] = c.defaultValue; break;
        case Kind::Box:
        case Kind::Option: states_[c.name] = c.defaultValue == "1"; break;
        case Kind::Lines: lines_[c.name] = splitLines(c.defaultValue); break;
        }
    }
    for (const Element& e : kElements) {
        visible_[std::string(e.name)] = e.shown;
        if (!e.caption.empty()) captions_[std::string(e.name)] = e.caption;
    }
    // The panels start out matching the default of the outline type option, the same state
    // runReaction() keeps up when the option is switched later.
    const auto other = states_.find(kOtherEquipmentOption);
    const bool otherMode = other != states_.end() && other->second;
    for (std::string_view panel : kOtherEquipmentPanels) visible_[std::string(panel)] = otherMode;
}

bool Form::has(std::string_view name) const { return findControl(name) != nullptr; }

const std::string& Form::text(std::string_view name) const {
    require(name, {Kind::Text, Kind::List});
    return entry(texts_, name, "unknown input");
}

void Form::setText(std::string_view name, std::string_view value) {
    require(name, {Kind::Text, Kind::List});
    std::string& current = entry(texts_, name, "unknown input");
    // Cleaned before the comparison, so a value that differs only by line breaks counts as no
    // change. No reaction runs here: setting a text from code does not raise kidou.
    std::string clean = withoutLineBreaks(value);
    if (current == clean) return;
    current = std::move(clean);
    changedValue(name);
    notify(name);
}

bool Form::checked(std::string_view name) const {
    require(name, {Kind::Box, Kind::Option});
    return entry(states_, name, "unknown input");
}

void Form::setChecked(std::string_view name, bool on) {
    const Control& c = require(name, {Kind::Box, Kind::Option});
    bool& state = entry(states_, name, "unknown input");
    if (state == on) return;
    state = on;
    changedValue(name);
    notify(name);
    if (c.kind == Kind::Option) {
        if (!on) return;  // an option reacts only when it becomes chosen
        // The partner is switched off directly and not through setChecked(), so it is recorded and
        // reported but runs no reaction of its own.
        if (!c.partner.empty()) {
            bool& partner = entry(states_, c.partner, "unknown input");
            if (partner) {
                partner = false;
                changedValue(c.partner);
                notify(c.partner);
            }
        }
    }
    // Runs last, when the option and its partner both have their final state.
    runReaction(c, reaction::kFlag);
}

const std::vector<std::string>& Form::lines(std::string_view name) const {
    require(name, {Kind::Lines});
    return entry(lines_, name, "unknown input");
}

int Form::lineCount(std::string_view name) const { return int(lines(name).size()); }

const std::string& Form::line(std::string_view name, int index) const {
    const auto& all = lines(name);
    if (index < 0 || index >= int(all.size()))
        throw std::out_of_range(noSuch("no line " + std::to_string(index) + " in", name));
    return all[std::size_t(index)];
}

void Form::clearLines(std::string_view name) { setLines(name, {}); }

void Form::appendLine(std::string_view name, std::string_view line) {
    require(name, {Kind::Lines});
    auto& all = entry(lines_, name, "unknown input");
    // A line break inside the text starts further lines, as in the field itself.
    auto added = splitLines(line);
    // An empty text splits into no lines, yet appending it must still add one empty line.
    if (added.empty()) added.emplace_back();
    replaceRun(name, all, all.size(), 0, std::move(added));
}

namespace {

// Lines without breaks, as every file read and every view gives them, are
// taken as they are: a long field is never held twice.
std::vector<std::string> splitAtBreaks(std::vector<std::string> lines) {
    const bool hasBreaks = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return std::any_of(l.begin(), l.end(), [](char c) { return c == '\r' || c == '\n'; });
    });
    if (!hasBreaks) return lines;
    std::vector<std::string> split;
    for (const std::string& l : lines) {
        auto parts = splitLines(l);
        // An empty entry among the lines stays an empty line, so the lines after it keep their
        // places.
        if (parts.empty()) parts.emplace_back();
        for (auto& part : parts) split.push_back(std::move(part));
    }
    return split;
}

}  // namespace

void Form::setLines(std::string_view name, std::vector<std::string> newLines) {
    require(name, {Kind::Lines});
    auto& all = entry(lines_, name, "unknown input");
    // Replaces the whole field as one run, so setting lines that are already there changes and
    // reports nothing.
    replaceRun(name, all, 0, all.size(), splitAtBreaks(std::move(newLines)));
}

void Form::replaceLines(std::string_view name, std::size_t first, std::size_t count,
                        std::vector<std::string> replacement) {
    require(name, {Kind::Lines});
    auto& all = entry(lines_, name, "unknown input");
    // Compared by subtraction because first + count could wrap around: 2 plus the largest size_t
    // is 1 and would pass as in range. The first test keeps the subtraction from going below zero.
    if (first > all.size() || count > all.size() - first)
        throw std::out_of_range(noSuch("no lines " + std::to_string(first) + " to " + std::to_string(first + count) +
                                           " in", name));
    replaceRun(name, all, first, count, splitAtBreaks(std::move(replacement)));
}

// Only the lines that differ are replaced and recorded as changed.
void Form::replaceRun(std::string_view name, std::vector<std::string>& all, std::size_t first, std::size_t count,
                      std::vector<std::string> replacement) {
    // For A B C D with first 1, count 2 and replacement B X Y, B is the same, so start is 2,
    // removed 1 and added 2. X overwrites C, Y is inserted, and the result is A B X Y D.
    std::size_t same = 0, sameAtEnd = 0;  // lines equal at the run's start and at its end
    const std::size_t size = replacement.size();
    while (same < count && same < size && all[first + same] == replacement[same]) ++same;
    // Lines already matched at the start are left out of both limits, so none is counted twice.
    // Turning one line "a" into "a", "a" gives same 1, sameAtEnd 0 and one added line.
    while (sameAtEnd < count - same && sameAtEnd < size - same &&
           all[first + count - 1 - sameAtEnd] == replacement[size - 1 - sameAtEnd])
        ++sameAtEnd;
    const std::size_t start = first + same;
    const std::size_t removed = count - same - sameAtEnd;
    const std::size_t added = size - same - sameAtEnd;
    if (removed == 0 && added == 0) return;

    // Counts the lines before and after the change that stay as they were. In the example above
    // the head is 2 and the tail 1.
    const Untouched untouched{start, all.size() - start - removed};
    const auto [record, fresh] = changed_.try_emplace(std::string(name), untouched);
    if (!fresh) {
        // Over several edits only the smaller counts still hold: heads of 5 and 2 leave just the
        // first 2 lines untouched by both.
        record->second.head = std::min(record->second.head, untouched.head);
        record->second.tail = std::min(record->second.tail, untouched.tail);
    }

    // Also true when an empty field is filled, as removed and all.size() are then both 0.
    if (removed == all.size() && added == size) {  // all new, as a file read gives it: taken, not copied
        all = std::move(replacement);
        notify(name);
        return;
    }
    // Overwriting the common part first means that the lines behind the run move at most once, by
    // the difference in length.
    const std::size_t kept = std::min(removed, added);  // replaced in place
    auto source = replacement.begin() + std::ptrdiff_t(same);
    std::move(source, source + std::ptrdiff_t(kept), all.begin() + std::ptrdiff_t(start));
    const auto after = all.begin() + std::ptrdiff_t(start + kept);
    if (removed > kept) all.erase(after, after + std::ptrdiff_t(removed - kept));
    else all.insert(after, std::make_move_iterator(source + std::ptrdiff_t(kept)),
                    std::make_move_iterator(source + std::ptrdiff_t(added)));
    notify(name);
}

// ---- the user's events

void Form::keyPress(std::string_view name) {
    // All kinds are accepted, though only a text reacts, so that an unknown name still throws.
    const Control& c = require(name, {Kind::Text, Kind::List, Kind::Box, Kind::Option, Kind::Lines});
    // On a list, F belongs to choosing an entry: typing into it does not count.
    if (c.kind == Kind::Text) runReaction(c, reaction::kFlag);
}

void Form::keyDown(std::string_view name) {
    runReaction(require(name, {Kind::Text, Kind::List, Kind::Box, Kind::Option, Kind::Lines}),
                reaction::kFlagKey);
}

void Form::mouseUp(std::string_view name) {
    runReaction(require(name, {Kind::Text, Kind::List, Kind::Box, Kind::Option, Kind::Lines}),
                reaction::kFlagMouse);
}

void Form::click(std::string_view name) {
    const Control& c = require(name, {Kind::Text, Kind::List, Kind::Box, Kind::Option, Kind::Lines});
    switch (c.kind) {
    case Kind::Text: runReaction(c, reaction::kFlagClick); break;
    case Kind::List: runReaction(c, reaction::kFlag); break;
    // Boxes and options run their reaction inside setChecked(). Clicking an option that is already
    // chosen therefore does nothing.
    case Kind::Box: setChecked(name, !checked(name)); break;
    case Kind::Option: setChecked(name, true); break;
    case Kind::Lines: break;
    }
}

void Form::doubleClick(std::string_view name) {
    runReaction(require(name, {Kind::Text, Kind::List, Kind::Box, Kind::Option, Kind::Lines}),
                reaction::kClear);
}

void Form::runReaction(const Control& control, unsigned event) {
    // Only the reactions are taken from the shared handler. Clearing and the panel switch below
    // still act on the control that got the event.
    const Control* handler = &control;
    if (event == reaction::kFlag)
        for (const auto& [box, shared] : kSharedClickHandlers)
            if (control.name == box) handler = &require(shared, {Kind::Box});

    if (handler->reactions & event) {
        if (event == reaction::kClear) {
            // setText() accepts only texts and lists, so no other kind may carry kClear in its
            // reactions. Clearing leaves kidou as it is.
            setText(control.name, "");
        } else if (kidou != 1) {
            kidou = 1;
            notify("kidou");
        }
    }
    // The outline type switch lays the trade blocks over both outline screens.
    if (event == reaction::kFlag && control.kind == Kind::Option) {
        if (control.name == kOtherEquipmentOption)
            for (std::string_view panel : kOtherEquipmentPanels) setVisible(panel, true);
        if (control.name == kElectricalOption)
            for (std::string_view panel : kOtherEquipmentPanels) setVisible(panel, false);
    }
}

// ---- window handlers

void Form::FormCreate(Date today, const std::string& executablePath,
                      const std::function<void()>& readSettings) {
    if (kidou != 0) {
        kidou = 0;
        notify("kidou");
    }

    strFileName = executablePath;
    const auto slash = executablePath.find_last_of(platform::kPathSeparators);
    // The separator stays at the end, so a file name can be appended directly. A path without a
    // separator gives an empty folder.
    strFilePath = slash == std::string::npos ? std::string() : executablePath.substr(0, slash + 1);

    // Each part of the date is filled only while empty, so a date already entered is kept. Month
    // and day have no leading zero: 5 March gives "3" and "5".
    if (text("Edit90").empty()) setText("Edit90", number(today.year, "%04d"));
    if (text("Edit91").empty()) setText("Edit91", number(today.month, "%d"));
    if (text("Edit92").empty()) setText("Edit92", number(today.day, "%d"));

    // The trade blocks and Edit12 are emptied before readSettings() runs, so whatever it puts into
    // them stays.
    for (const TradeBlock& block : tradeBlocks()) {
        clearLines(block.lines);
        setText(block.name, "");
    }
    setText("Edit12", "");

    Button1Click();

    // A settings file that cannot be read does not stop the window from
    // opening: the last step still runs before the error is passed on.
    std::exception_ptr settingsError;
    // The caller may pass an empty function, and then no settings are read.
    if (readSettings) {
        try {
            readSettings();
        } catch (...) {
            settingsError = std::current_exception();
        }
    }
    setVisible("Panel47", false);
    if (settingsError) std::rethrow_exception(settingsError);
}

void Form::Button1Click() {
    showScreen(Screen::JobInfo);
    setVisible("Label255", false);
    setVisible("Panel47", false);
}

void Form::Button133Click() {
    showScreen(Screen::BasicInfo);

    // The schedule start is taken from the document date while it still
    // holds the placeholder it starts with.
    const Control& start = require("Edit214", {Kind::Text});
    // With 2024, 3 and 5 in the date fields this stores "2024/3/5". From then on the text differs
    // from the default, so later visits leave it alone.
    if (text(start.name) == start.defaultValue)
        setText(start.name, text("Edit90") + "/" + text("Edit91") + "/" + text("Edit92"));
    // Edit134 and Edit135 are always taken, so anything typed into them directly is replaced at
    // the next visit.
    for (const FillIn& f : kFillIns)
        if (f.always || text(f.target).empty()) setText(f.target, text(f.source));

    setVisible("Label255", true);
    setVisible("Panel47", false);
}

void Form::Button129Click() {
    showScreen(Screen::Outline1);
    setVisible("Label255", true);
    // The note is only ever switched on here; Button1Click() and Button133Click() hide it again
    // when the user leaves the outline screens.
    if (otherEquipmentMode()) setVisible("Panel47", true);
}

void Form::Button131Click() {
    showScreen(Screen::Outline2);
    setVisible("Label255", true);
    if (otherEquipmentMode()) setVisible("Panel47", true);
}

void Form::Button132Click() {
    const bool show = !visible("Image18");
    setVisible("Image18", show);
    // The caption names what the next press will do, so it is the opposite of the state just set.
    setCaption("Button132", show ? kCloseChart : kShowChart);
}

void Form::Button134Click() {
    // The caption is the only memory of what the next press does. It starts as kClearAll, so the
    // first press unticks the boxes, and any other caption makes the press do nothing.
    const std::string current = caption("Button134");
    if (current != kClearAll && current != kTickAll) return;
    const bool tick = current == kTickAll;
    // Each box that really changes also runs its reaction, so this can raise kidou just as single
    // clicks would.
    for (int n = kFirstChapterBox; n <= kLastChapterBox; ++n) setChecked(chapterBox(n), tick);
    setCaption("Button134", tick ? kClearAll : kTickAll);
}

// The label takes over the name when the field is left, not at each change of its text.
void Form::Edit1Exit() { setCaption("Label221", text("Edit1")); }

// ---- window state

bool Form::visible(std::string_view element) const {
    return entry(visible_, element, "unknown window element");
}

void Form::setVisible(std::string_view element, bool shown) {
    // Visibility and captions are reported to the observer but not recorded in changed_, which
    // holds input values only.
    bool& current = entry(visible_, element, "unknown window element");
    if (current == shown) return;
    current = shown;
    notify(element);
}

const std::string& Form::caption(std::string_view element) const {
    return entry(captions_, element, "no caption for");
}

void Form::setCaption(std::string_view element, std::string_view text) {
    std::string& current = entry(captions_, element, "no caption for");
    if (current == text) return;
    current = text;
    notify(element);
}

void Form::setProgressPosition(int position) {
    // Position and maximum are reported under the same name, so an observer has to look at both.
    if (progressPosition_ == position) return;
    progressPosition_ = position;
    notify("ProgressBar3");
}

void Form::setProgressMaximum(int maximum) {
    if (progressMaximum_ == maximum) return;
    progressMaximum_ = maximum;
    notify("ProgressBar3");
}

void Form::showScreen(Screen s) {
    if (screen_ == s) return;
    screen_ = s;
    notify("screen");
}

// Keeps a record that is already there. Texts, boxes and options have no lines, so the default
// Untouched is enough for them.
void Form::changedValue(std::string_view name) { changed_.try_emplace(std::string(name)); }

void Form::notify(std::string_view name) {
    // Called directly after the new value is stored, so the observer already reads the new state.
    // Besides inputs and elements it can receive the names "kidou" and "screen".
    if (observer_) observer_(name);
}

}  // namespace krb
