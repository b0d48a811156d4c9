#include "app/window/screen_builder.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <map>

#include "app/window/field_views.h"
#include "app/window/qt_text.h"
#include "app/window/window_style.h"

namespace krb::window {
namespace {

// Inputs placed on the line of a box whose caption leaves room for them, and
// boxes placed just above such a line.
enum class Placement { OnLineOf, LineBefore };
struct Placed {
    std::string_view control, anchor;
    Placement how;
};
constexpr std::array<Placed, 3> kPlacements{{
    {"Edit214", "CheckBox47", Placement::OnLineOf},
    {"ComboBox96", "CheckBox47", Placement::OnLineOf},
    {"CheckBox59", "CheckBox47", Placement::LineBefore},
}};

// Frames of the organisation chart and the basic information columns that
// stand beside or under another frame rather than in the order of the rows.
enum class GroupPlacement { Under, Beside };
struct GroupPlaced {
    std::string_view group, anchor;
    GroupPlacement how;
};
constexpr std::array<GroupPlaced, 5> kGroupPlacements{{
    {"ProjectOutline", "GroupBox16", GroupPlacement::Under},  // 工事概要 under 総則
    {"GroupBox38", "GroupBox33", GroupPlacement::Beside},     // A-2 beside A-1
    {"GroupBox39", "GroupBox35", GroupPlacement::Beside},     // B-2 beside B-1
    {"GroupBox40", "GroupBox36", GroupPlacement::Beside},     // E-1, lower on the right
    {"GroupBox41", "GroupBox37", GroupPlacement::Beside},     // F-1
}};

// Notes that stand after a row of their frame (the row of `after`), or at
// the frame's foot when `after` is empty, rather than under its heading.
struct NotePlaced {
    std::string_view group, after;
};
constexpr std::array<NotePlaced, 6> kNotePlacements{{
    {"GroupBox42", ""},                   // the red notes at the foot of the chapter selection
    {"Substation", "ComboBox28"},         // under the transformers
    {"Power", "CheckBox14"},              // the section box, then its note
    {"Lighting", "CheckBox17"},
    {"EmergencyLighting", "CheckBox30"},
    {"ExitLights", "CheckBox31"},
}};

// Captions other than plain black: of one input, or of every input of a frame.
struct CaptionLook {
    std::string_view owner;
    bool navy, bold;
};
constexpr std::array<CaptionLook, 2> kCaptionLooks{{
    {"ComboBox10", true, true},       // 色No.
    {"ProjectOutline", false, true},  // the captions of 工事概要
}};

// Frames that keep their natural width beside others that share the rest:
// the chapter selection is a column of boxes.
constexpr std::array<std::string_view, 1> kNaturalWidthFrames{"GroupBox42"};

// Fields whose text is bold.
constexpr std::array<std::string_view, 1> kBoldFields{"Edit121"};

// The outline type switch is a cream strip on its green screen.
constexpr std::string_view kCreamStrip = "Panel17";

const GroupPlaced* groupPlacementOf(std::string_view group) {
    for (const GroupPlaced& p : kGroupPlacements)
        if (p.group == group) return &p;
    return nullptr;
}

const Placed* placementOf(std::string_view control) {
    for (const Placed& p : kPlacements)
        if (p.control == control) return &p;
    return nullptr;
}

bool inTradeBlock(std::string_view name) {
    for (const TradeBlock& b : tradeBlocks())
        if (b.box == name || b.name == name || b.lines == name) return true;
    return false;
}

bool onScreen(const Control& control) { return !control.hidden && !inTradeBlock(control.name); }

bool within(const Control& control, std::string_view group);

// A frame with neither heading, notes nor inputs of its own is left out (the
// trade blocks have panels of their own).
bool showsSomething(const Group& group) {
    if (!group.heading.empty() || !group.notes.empty()) return true;
    for (const Control& c : controls())
        if (onScreen(c) && within(c, group.name)) return true;
    return false;
}

std::size_t indexOf(const Control& control) { return std::size_t(&control - controls().data()); }

const Group* findGroup(std::string_view name) {
    for (const Group& g : groups())
        if (g.name == name) return &g;
    return nullptr;
}

bool hasSubframes(const Group& group) {
    for (const Group& g : groups())
        if (g.parent == group.name) return true;
    return false;
}

bool within(const Control& control, std::string_view group) {
    for (const Group* g = findGroup(control.group); g; g = findGroup(g->parent))
        if (g->name == group) return true;
    return false;
}

QLabel* caption(const Control& control, QWidget* parent) {
    auto* label = new QLabel(qt(control.label), parent);
    const QColor colour = style::tileColour(control.tile);
    if (colour.isValid()) {
        style::setTile(label, colour, Qt::white, false, 6);
        return label;
    }
    for (const CaptionLook& look : kCaptionLooks)
        if (look.owner == control.name || look.owner == control.group)
            style::setText(label, look.navy ? style::kNavy : QColor(Qt::black), look.bold);
    return label;
}

// The bold box that begins a section of an outline column.
bool isSectionBox(const Control& control) {
    const bool outline = control.screen == Screen::Outline1 || control.screen == Screen::Outline2;
    if (control.kind != Kind::Box || !outline) return false;
    const Group* section = findGroup(control.group);
    const Group* column = section ? findGroup(section->parent) : nullptr;
    const Group* screenFrame = column ? findGroup(column->parent) : nullptr;
    if (!screenFrame || !screenFrame->parent.empty()) return false;
    for (const Control& c : controls())
        if (c.group == control.group) return &c == &control;
    return false;
}

void setBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

// "全体工程表 ( 開始日 … 段 )": the text before and after the run of blanks.
QStringList aroundBlanks(const QString& text) {
    return text.split(QRegularExpression("[ \u3000]{2,}"), Qt::SkipEmptyParts);
}

}  // namespace

struct ScreenBuilder::Item {
    const Control* control = nullptr;
    const Group* group = nullptr;
    std::size_t order = 0;
    bool sameRow() const { return control ? control->sameRow : group->sameRow; }
};

ScreenBuilder::ScreenBuilder(FormBinding& binding, ScreenExtras extras)
    : binding_(binding), extras_(std::move(extras)) {}

std::vector<ScreenBuilder::Item> ScreenBuilder::itemsOf(Screen screen, std::string_view container) const {
    std::vector<Item> items;
    if (!container.empty())
        for (const Control& c : controls())
            if (c.screen == screen && c.group == container && onScreen(c) && !placementOf(c.name))
                items.push_back({&c, nullptr, indexOf(c)});
    // A frame stands where its first input stands; one without inputs right
    // after the frame before it.
    for (Item& item : items) item.order *= 2;
    std::size_t previous = 0;
    for (const Group& g : groups()) {
        if (g.screen != screen || g.parent != container || !showsSomething(g)) continue;
        std::size_t order = previous + 1;
        for (const Control& c : controls())
            if (c.screen == screen && within(c, g.name)) {
                order = 2 * indexOf(c);
                break;
            }
        items.push_back({nullptr, &g, order});
        previous = order;
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    return items;
}

QWidget* ScreenBuilder::build(Screen screen, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    addRows(itemsOf(screen, ""), page);
    layout->addStretch(1);
    return page;
}

QWidget* ScreenBuilder::frame(const Group& group, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(qt(group.name));
    style::setFrame(box, group.name == kCreamStrip ? style::kCream : style::frameColour(group.screen));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(3, 1, 3, 1);
    layout->setSpacing(1);

    QWidget* heading = extras_.heading ? extras_.heading(group, box) : nullptr;
    if (!heading && !group.heading.empty()) {
        const QColor tile = group.parent.empty() ? style::headingTile(group.screen) : QColor();
        auto* label = new QLabel(qt(group.heading), box);
        if (tile.isValid())
            style::setTile(label, tile, Qt::white, true, 8);
        else
            style::setText(label, style::kNavy, true);
        heading = label;
    }
    // On the outline screens a heading begins the frame's first row, as a caption.
    const bool inlineHeading = heading && style::inlineHeadings(group.screen);
    if (heading && !inlineHeading) layout->addWidget(heading, 0, Qt::AlignLeft);
    const QColor noteColour = group.screen == Screen::BasicInfo ? style::kRed : style::kGreen;
    std::vector<QLabel*> notes;
    for (const std::string& note : group.notes) {
        auto* label = new QLabel(qt(note), box);
        style::setText(label, noteColour);
        notes.push_back(label);
    }
    const auto placed = std::find_if(kNotePlacements.begin(), kNotePlacements.end(),
                                     [&](const NotePlaced& p) { return p.group == group.name; });
    if (placed == kNotePlacements.end())
        for (QLabel* note : notes) layout->addWidget(note);
    if (QWidget* top = extras_.top ? extras_.top(group, box) : nullptr) layout->addWidget(top, 0, Qt::AlignLeft);
    addRows(itemsOf(group.screen, group.name), box, inlineHeading ? heading : nullptr);
    // The first row of a screen's frame is its top strip (the trade blocks leave it free).
    if (group.parent.empty())
        if (QLayoutItem* first = layout->itemAt(heading && !inlineHeading ? 1 : 0); first && first->widget())
            first->widget()->setProperty("topStrip", true);
    if (placed != kNotePlacements.end()) {
        int at = layout->count();
        QWidget* row = placed->after.empty() ? nullptr : box->findChild<QWidget*>(qt(placed->after));
        while (row && row->parentWidget() != box) row = row->parentWidget();
        if (row) at = layout->indexOf(row) + 1;
        for (QLabel* note : notes) layout->insertWidget(at++, note);
    }
    return box;
}

void ScreenBuilder::addControl(const Control& control, QWidget* row, bool firstInRow, bool& stretchy) {
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    const bool captioned = control.kind == Kind::Box || control.kind == Kind::Option;
    if (!captioned && !control.label.empty()) {
        QLabel* label = caption(control, row);
        if (firstInRow) label->setProperty("leadingLabel", true);
        layout->addWidget(label);
    }
    QWidget* view = createFieldView(control, binding_, row);
    if (!captioned) style::setFieldLook(view, control.screen);
    if (isSectionBox(control) ||
        std::find(kBoldFields.begin(), kBoldFields.end(), control.name) != kBoldFields.end())
        setBold(view);

    // A caption that leaves room for inputs: they stand between its two halves.
    std::vector<const Control*> inline_;
    for (const Placed& p : kPlacements)
        if (p.anchor == control.name && p.how == Placement::OnLineOf)
            if (const Control* c = findControl(p.control)) inline_.push_back(c);
    const QStringList halves = inline_.empty() ? QStringList() : aroundBlanks(qt(control.label));
    if (auto* box = qobject_cast<QCheckBox*>(view); box && halves.size() == 2) {
        box->setText(halves[0]);
        layout->addWidget(box);
        for (const Control* c : inline_) {
            QWidget* field = createFieldView(*c, binding_, row);
            style::setFieldLook(field, c->screen);
            layout->addWidget(field);
        }
        layout->addWidget(new QLabel(halves[1], row));
    } else {
        layout->addWidget(view, captioned ? 0 : 1);
        stretchy = stretchy || !captioned;
    }
    if (!control.unit.empty()) layout->addWidget(new QLabel(qt(control.unit), row));
    if (QWidget* extra = extras_.afterControl ? extras_.afterControl(control.name, row) : nullptr)
        layout->addWidget(extra);
}

void ScreenBuilder::addRows(std::vector<Item> items, QWidget* container, QWidget* lead) {
    // Boxes placed just above another's line.
    for (const Placed& p : kPlacements) {
        if (p.how != Placement::LineBefore) continue;
        const Control* moved = findControl(p.control);
        const auto anchor = std::find_if(items.begin(), items.end(),
                                         [&](const Item& i) { return i.control && i.control->name == p.anchor; });
        if (moved && anchor != items.end()) items.insert(anchor, Item{moved, nullptr, 0});
    }

    auto* layout = static_cast<QBoxLayout*>(container->layout());
    // A heading begins the first row only when that row is a strip of small
    // frames or inputs; above columns of frames it stands on its own.
    if (lead && !items.empty() && items.front().group && hasSubframes(*items.front().group)) {
        auto* heading = new QWidget(container);
        auto* headingLayout = new QHBoxLayout(heading);
        headingLayout->setContentsMargins(0, 0, 0, 0);
        lead->setParent(heading);
        headingLayout->addWidget(lead);
        headingLayout->addStretch(1);
        layout->addWidget(heading);
        lead = nullptr;
    }
    QWidget* row = nullptr;
    bool stretchy = false;
    std::map<std::string_view, QWidget*> rowOf, cellOf;  // where each frame stands
    auto newRow = [&] {
        if (row && !stretchy) static_cast<QHBoxLayout*>(row->layout())->addStretch(1);
        row = new QWidget(container);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(4);
        layout->addWidget(row);
        stretchy = false;
        if (lead) {
            lead->setParent(row);
            rowLayout->addWidget(lead);
            lead = nullptr;
        }
    };
    auto newCell = [&](QWidget* inRow, const Group& group) {
        auto* cell = new QWidget(inRow);
        auto* cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->setSpacing(layout->spacing());
        cellLayout->addStretch(1);
        const bool natural = std::find(kNaturalWidthFrames.begin(), kNaturalWidthFrames.end(), group.name) !=
                             kNaturalWidthFrames.end();
        static_cast<QHBoxLayout*>(inRow->layout())->addWidget(cell, natural ? 0 : 1);
        return cell;
    };
    bool lastWasFrame = false;
    for (const Item& item : items) {
        if (item.control) {
            const bool first = !row || !item.sameRow() || lastWasFrame;
            if (first) newRow();
            addControl(*item.control, row, first, stretchy);
            lastWasFrame = false;
            continue;
        }
        const Group& group = *item.group;
        QWidget* cell = nullptr;
        const GroupPlaced* placed = groupPlacementOf(group.name);
        if (placed && cellOf.count(placed->anchor)) {
            cell = placed->how == GroupPlacement::Under ? cellOf[placed->anchor] : newCell(rowOf[placed->anchor], group);
        } else {
            if (!row || !item.sameRow()) newRow();
            cell = newCell(row, group);
            stretchy = true;
        }
        auto* cellLayout = static_cast<QVBoxLayout*>(cell->layout());
        cellLayout->insertWidget(cellLayout->count() - 1, frame(group, cell));  // above the closing stretch
        cellOf[group.name] = cell;
        rowOf[group.name] = cell->parentWidget();
        lastWasFrame = true;
    }
    if (row && !stretchy) static_cast<QHBoxLayout*>(row->layout())->addStretch(1);

    // The leading labels of one frame share a width, so their fields line up.
    int width = 0;
    QList<QLabel*> leading;
    for (QWidget* r : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        for (QLabel* l : r->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->property("leadingLabel").toBool()) leading << l;
    for (QLabel* l : leading) width = std::max(width, l->sizeHint().width());
    for (QLabel* l : leading) l->setMinimumWidth(width);
}

}  // namespace krb::window
