#include "inputs/form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace krb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr Date kToday{2024, 7, 5};

// A window as it stands after creation without a settings file.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override { form.FormCreate(kToday, "/opt/kanrobe/kanrobe"); }
    Form form;
};

std::vector<std::string> chapterBoxes() {
    std::vector<std::string> out;
    for (int n = 42; n <= 58; ++n) out.push_back("CheckBox" + std::to_string(n));
    return out;
}

TEST_F(FormTest, CreationFillsTheDateEmptiesStandingDataAndShowsTheJobScreen) {
    EXPECT_EQ(form.kidou, 0);
    EXPECT_EQ(form.strFileName, "/opt/kanrobe/kanrobe");
    EXPECT_EQ(form.strFilePath, "/opt/kanrobe/");
    EXPECT_EQ(form.FileName, "");
    EXPECT_EQ(form.text("Edit90"), "2024");
    EXPECT_EQ(form.text("Edit91"), "7");
    EXPECT_EQ(form.text("Edit92"), "5");
    EXPECT_EQ(form.text("Edit12"), "");
    EXPECT_EQ(form.text("Edit55"), "〇〇〇〇新築電気設備工事");
    for (const TradeBlock& b : tradeBlocks()) {
        EXPECT_EQ(form.text(b.name), "") << b.name;
        EXPECT_EQ(form.lineCount(b.lines), 0) << b.lines;
    }
    EXPECT_EQ(form.screen(), Screen::JobInfo);
    EXPECT_FALSE(form.navigationEnabled(Screen::JobInfo));
    EXPECT_TRUE(form.navigationEnabled(Screen::Outline2));
    for (const char* hidden : {"Label255", "Panel47", "Panel20", "Panel21", "Image18", "Panel48", "ProgressBar3"})
        EXPECT_FALSE(form.visible(hidden)) << hidden;
    EXPECT_EQ(form.caption("Label221"), "会社名");
    EXPECT_EQ(form.caption("Button134"), "全消去");
    EXPECT_EQ(form.caption("Button132"), "色表示");
    EXPECT_EQ(form.caption("Label255"), "※すべて入力例で記入しています、自分で修正して使ってください。");
}

TEST(FormCreate, YearHasFourDigitsAndMonthAndDayNoLeadingZero) {
    Form form;
    form.FormCreate({987, 12, 31}, "kanrobe");
    EXPECT_EQ(form.text("Edit90"), "0987");
    EXPECT_EQ(form.text("Edit91"), "12");
    EXPECT_EQ(form.text("Edit92"), "31");
    EXPECT_EQ(form.strFilePath, "");  // no folder part: the current folder
}

TEST(FormCreate, SettingsAreReadAfterTheStandingDataIsEmptied) {
    Form form;
    form.FormCreate(kToday, "/opt/kanrobe/kanrobe", [&form] {
        EXPECT_EQ(form.text("Edit12"), "");
        EXPECT_EQ(form.screen(), Screen::JobInfo);
        form.setText("Edit12", "山田");
        form.appendLine("Memo2", "空調機");
        form.setChecked("RadioButton2", true);
    });
    EXPECT_EQ(form.text("Edit12"), "山田");
    EXPECT_THAT(form.lines("Memo2"), ElementsAre("空調機"));
    // Panel47 is hidden last even in other-equipment mode; the trade blocks stay shown.
    EXPECT_FALSE(form.visible("Panel47"));
    EXPECT_TRUE(form.visible("Panel20"));
    EXPECT_EQ(form.kidou, 0);
}

TEST(FormCreate, BrokenSettingsStillLeaveAFinishedWindow) {
    Form form;
    form.setChecked("RadioButton2", true);
    EXPECT_THROW(form.FormCreate(kToday, "/x/kanrobe", [] { throw std::runtime_error("short file"); }),
                 std::runtime_error);
    EXPECT_FALSE(form.visible("Panel47"));
    EXPECT_EQ(form.screen(), Screen::JobInfo);
    EXPECT_EQ(form.text("Edit90"), "2024");
}

enum class Event { KeyPress, KeyDown, MouseUp, Click, DoubleClick };

void raise(Form& form, const std::string& name, Event event) {
    switch (event) {
    case Event::KeyPress: form.keyPress(name); break;
    case Event::KeyDown: form.keyDown(name); break;
    case Event::MouseUp: form.mouseUp(name); break;
    case Event::Click: form.click(name); break;
    case Event::DoubleClick: form.doubleClick(name); break;
    }
}

struct EventCase {
    std::string name;
    Event event;
    int kidou;      // the flag afterwards
    bool emptied;   // the field's text is gone
};

TEST_F(FormTest, EachEventRaisesExactlyTheReactionOfItsRow) {
    const EventCase cases[] = {
        {"Edit55", Event::KeyPress, 1, false},
        {"Edit55", Event::DoubleClick, 0, true},
        {"Edit55", Event::KeyDown, 0, false},
        {"Edit122", Event::DoubleClick, 0, false},
        {"Edit122", Event::KeyPress, 1, false},
        {"Edit84", Event::KeyPress, 0, false},
        {"Edit84", Event::KeyDown, 0, false},
        {"Edit84", Event::MouseUp, 1, false},
        {"Edit126", Event::KeyDown, 1, false},
        {"Edit126", Event::KeyPress, 0, false},
        {"Edit214", Event::Click, 1, false},
        {"Edit214", Event::KeyPress, 0, false},
        {"Edit109", Event::KeyPress, 0, false},
        {"Edit109", Event::KeyDown, 0, false},
        {"Edit109", Event::MouseUp, 0, false},
        {"Edit109", Event::Click, 0, false},
        {"Edit109", Event::DoubleClick, 0, true},
        {"Edit110", Event::KeyPress, 0, false},
        {"Edit110", Event::KeyDown, 0, false},
        {"Edit110", Event::MouseUp, 0, false},
        {"Edit110", Event::Click, 0, false},
        {"Edit110", Event::DoubleClick, 0, true},
        {"Edit214", Event::DoubleClick, 0, false},
        {"Edit29", Event::KeyPress, 0, false},      // the power company has no reaction
        {"Edit172", Event::KeyDown, 1, false},
        {"Edit172", Event::KeyPress, 0, false},
        {"Edit170", Event::KeyPress, 1, false},
        {"ComboBox16", Event::Click, 0, false},
        {"ComboBox10", Event::Click, 0, false},
        {"CheckBox42", Event::Click, 1, false},
        {"CheckBox15", Event::Click, 0, false},     // frame boxes of power and lighting
        {"RadioButton25", Event::Click, 0, false},  // service options set no flag
        {"RadioButton27", Event::Click, 1, false},
        {"RadioButton2", Event::Click, 0, false},   // the outline type switch sets none either
        {"Memo2", Event::KeyPress, 0, false},
        {"ComboBox96", Event::Click, 1, false},
        {"ComboBox96", Event::KeyPress, 0, false},  // typing into a list does not count
        {"ComboBox15", Event::Click, 0, false},
        {"ComboBox17", Event::Click, 1, false},
        {"CheckBox59", Event::Click, 0, false},
        {"CheckBox81", Event::Click, 1, false},
        {"CheckBox1", Event::Click, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form fresh;
        const bool holdsText = findControl(c.name)->kind == Kind::Text || findControl(c.name)->kind == Kind::List;
        const std::string before = holdsText ? fresh.text(c.name) : "";
        raise(fresh, c.name, c.event);
        EXPECT_EQ(fresh.kidou, c.kidou);
        if (holdsText) {
            EXPECT_EQ(fresh.text(c.name), c.emptied ? "" : before);
        }
    }
}

TEST_F(FormTest, TradeBlocksNeverSetTheFlag) {
    const Event all[] = {Event::KeyPress, Event::KeyDown, Event::MouseUp, Event::Click};
    for (const TradeBlock& b : tradeBlocks()) {
        for (Event e : all) {
            raise(form, std::string(b.name), e);
            raise(form, std::string(b.lines), e);
            raise(form, std::string(b.box), e);
        }
        form.setChecked(b.box, true);
        form.setText(b.name, "空調設備");
        form.appendLine(b.lines, "空調機");
    }
    EXPECT_EQ(form.kidou, 0);
}

TEST_F(FormTest, ProgramChangesOfBoxesReactOnlyWhenTheStateChanges) {
    form.setChecked("CheckBox42", true);  // already ticked
    EXPECT_EQ(form.kidou, 0);
    form.setChecked("CheckBox59", false);  // no reaction of its own
    EXPECT_EQ(form.kidou, 0);
    form.setChecked("CheckBox42", false);
    EXPECT_EQ(form.kidou, 1);
    EXPECT_FALSE(form.checked("CheckBox42"));

    // The divider page box, wired to the click handler of CheckBox44, reacts
    // to a program change as well, and leaves CheckBox44 itself alone.
    Form other;
    other.setChecked("CheckBox81", false);
    EXPECT_EQ(other.kidou, 1);
    EXPECT_TRUE(other.checked("CheckBox44"));
}

TEST_F(FormTest, TextSetByTheProgramRaisesNothingAndLosesItsLineBreaks) {
    form.setText("Edit55", "新\r\n築\n工\r事");
    EXPECT_EQ(form.text("Edit55"), "新築工事");
    form.setText("ComboBox16", "12\t");
    EXPECT_EQ(form.text("ComboBox16"), "12\t");
    form.setText("ComboBox10", "not a colour");  // any text, chosen or typed
    EXPECT_EQ(form.text("ComboBox10"), "not a colour");
    EXPECT_EQ(form.kidou, 0);
}

TEST_F(FormTest, ChoosingAnOptionClearsItsPartnerAndReactsOnlyWhenChosen) {
    form.setChecked("RadioButton26", false);  // unchosen: no reaction, partner untouched
    EXPECT_EQ(form.kidou, 0);
    EXPECT_FALSE(form.checked("RadioButton27"));

    form.setChecked("RadioButton27", true);
    EXPECT_TRUE(form.checked("RadioButton27"));
    EXPECT_FALSE(form.checked("RadioButton26"));
    EXPECT_EQ(form.kidou, 1);

    form.click("RadioButton24");  // already chosen
    form.click("RadioButton25");
    EXPECT_FALSE(form.checked("RadioButton24"));
    EXPECT_TRUE(form.checked("RadioButton25"));
}

TEST_F(FormTest, OutlineTypeSwitchShowsTradeBlocksAndKeepsEveryValue) {
    form.setText("ComboBox17", "3φ3W  22,000V");
    form.setChecked("CheckBox7", true);
    form.setText("Edit4", "空調設備");
    form.setChecked("CheckBox1", true);
    form.setLines("Memo25", {"ポンプ", "給水管"});
    form.kidou = 0;
    // Every value except the switch itself, as text.
    const auto values = [this] {
        std::vector<std::string> out;
        for (const Control& c : controls()) {
            if (c.name == "RadioButton1" || c.name == "RadioButton2") continue;
            if (c.kind == Kind::Text || c.kind == Kind::List) out.push_back(form.text(c.name));
            if (c.kind == Kind::Box || c.kind == Kind::Option) out.push_back(form.checked(c.name) ? "1" : "0");
            for (const std::string& l : c.kind == Kind::Lines ? form.lines(c.name) : std::vector<std::string>{})
                out.push_back(l);
        }
        return out;
    };
    const std::vector<std::string> before = values();

    form.setChecked("RadioButton2", true);
    EXPECT_FALSE(form.checked("RadioButton1"));
    for (const char* panel : {"Panel20", "Panel21", "Panel47"}) EXPECT_TRUE(form.visible(panel)) << panel;
    EXPECT_TRUE(form.otherEquipmentMode());

    form.click("RadioButton1");
    for (const char* panel : {"Panel20", "Panel21", "Panel47"}) EXPECT_FALSE(form.visible(panel)) << panel;
    EXPECT_EQ(form.kidou, 0);
    EXPECT_TRUE(form.checked("CheckBox7"));
    EXPECT_EQ(values(), before);
    form.click("RadioButton2");
    EXPECT_EQ(values(), before);
    EXPECT_THAT(form.lines("Memo25"), ElementsAre("ポンプ", "給水管"));
}

TEST_F(FormTest, NavigationShowsOneScreenAndTheNotes) {
    struct Case {
        void (Form::*button)();
        Screen screen;
        bool otherMode;
        bool label255, panel47;
    };
    const Case cases[] = {
        {&Form::Button1Click, Screen::JobInfo, true, false, false},
        {&Form::Button133Click, Screen::BasicInfo, true, true, false},
        {&Form::Button129Click, Screen::Outline1, false, true, false},
        {&Form::Button129Click, Screen::Outline1, true, true, true},
        {&Form::Button131Click, Screen::Outline2, false, true, false},
        {&Form::Button131Click, Screen::Outline2, true, true, true},
    };
    for (const auto& c : cases) {
        Form f;
        f.FormCreate(kToday, "/opt/kanrobe/kanrobe");
        f.setChecked(c.otherMode ? "RadioButton2" : "RadioButton1", true);
        f.setVisible("Panel47", false);
        (f.*c.button)();
        EXPECT_EQ(f.screen(), c.screen);
        EXPECT_FALSE(f.navigationEnabled(c.screen));
        EXPECT_EQ(f.visible("Label255"), c.label255);
        EXPECT_EQ(f.visible("Panel47"), c.panel47);
    }
}

TEST_F(FormTest, FillInTakesAlwaysFieldsEveryVisitAndEmptyFieldsOnce) {
    form.setText("Edit12", "施工一郎");
    form.Button133Click();
    EXPECT_EQ(form.text("Edit134"), "□□□□株式会社");
    EXPECT_EQ(form.text("Edit135"), "〇〇〇〇株式会社");
    EXPECT_EQ(form.text("Edit136"), "〇〇監太");
    EXPECT_EQ(form.text("Edit137"), "〇〇建作");
    EXPECT_EQ(form.text("Edit138"), "施工一郎");
    EXPECT_EQ(form.text("Edit184"), "施工一郎");
    EXPECT_EQ(form.text("Edit211"), "0000-000-0002");
    EXPECT_EQ(form.text("Edit212"), "0000-000-0003");
    EXPECT_EQ(form.text("Edit213"), "000-000-0000");
    EXPECT_EQ(form.kidou, 0);

    form.Button1Click();
    form.setText("Edit61", "新元請株式会社");
    form.setText("Edit176", "新代理人");
    form.Button133Click();
    EXPECT_EQ(form.text("Edit134"), "新元請株式会社");
    EXPECT_EQ(form.text("Edit137"), "〇〇建作");
}

TEST_F(FormTest, FillInOfTheScheduleStart) {
    const std::pair<std::string, std::string> cases[] = {
        {"****/**/**", "2024/7/5"},
        {"2020/5/1", "2020/5/1"},
        {"", ""},
        {"****/**/** ", "****/**/** "},
    };
    for (const auto& [held, expected] : cases) {
        form.setText("Edit214", held);
        form.Button133Click();
        EXPECT_EQ(form.text("Edit214"), expected) << held;
    }
    // The date fields are joined as typed, not read as numbers.
    form.setText("Edit91", "07");
    form.setText("Edit92", " 5");
    form.setText("Edit214", "****/**/**");
    form.Button133Click();
    EXPECT_EQ(form.text("Edit214"), "2024/07/ 5");
}

TEST_F(FormTest, CheckAllPressedTwiceTicksEveryChapterAgain) {
    form.setChecked("CheckBox59", false);
    form.setChecked("CheckBox81", false);
    form.kidou = 0;
    form.Button134Click();
    EXPECT_EQ(form.caption("Button134"), "全チェック");
    for (const auto& box : chapterBoxes()) EXPECT_FALSE(form.checked(box)) << box;
    EXPECT_EQ(form.kidou, 1);

    form.Button134Click();
    EXPECT_EQ(form.caption("Button134"), "全消去");
    for (const auto& box : chapterBoxes()) EXPECT_TRUE(form.checked(box)) << box;
    EXPECT_EQ(form.kidou, 1);
    EXPECT_FALSE(form.checked("CheckBox59"));
    EXPECT_FALSE(form.checked("CheckBox81"));
}

TEST_F(FormTest, ColourChartToggleAndCompanyHeading) {
    form.Button132Click();
    EXPECT_TRUE(form.visible("Image18"));
    EXPECT_EQ(form.caption("Button132"), "閉じる");
    form.Button132Click();
    EXPECT_FALSE(form.visible("Image18"));
    EXPECT_EQ(form.caption("Button132"), "色表示");

    form.setText("Edit1", "関東電設株式会社");
    EXPECT_EQ(form.caption("Label221"), "会社名");
    form.Edit1Exit();
    EXPECT_EQ(form.caption("Label221"), "関東電設株式会社");
}

TEST_F(FormTest, LinesFields) {
    EXPECT_EQ(form.lineCount("Memo3"), 0);
    form.appendLine("Memo3", "空調機");
    form.appendLine("Memo3", "");
    form.appendLine("Memo3", "換気扇\r\n排煙機");
    EXPECT_THAT(form.lines("Memo3"), ElementsAre("空調機", "", "換気扇", "排煙機"));
    EXPECT_EQ(form.line("Memo3", 2), "換気扇");
    EXPECT_THROW(form.line("Memo3", 4), std::out_of_range);
    EXPECT_THROW(form.line("Memo3", -1), std::out_of_range);
    form.setLines("Memo3", {"a", "b\nc"});
    EXPECT_THAT(form.lines("Memo3"), ElementsAre("a", "b", "c"));
    form.clearLines("Memo3");
    EXPECT_EQ(form.lineCount("Memo3"), 0);
}

// A run of lines replaced in place: only what differs counts as changed, and
// the record says which lines at each end no change has touched since the mark.
TEST_F(FormTest, ReplacingARunOfLines) {
    form.setLines("Memo3", {"a", "b", "c", "d", "e"});
    form.markUnchanged();
    int heard = 0;
    form.setObserver([&heard](std::string_view) { ++heard; });

    form.replaceLines("Memo3", 1, 2, {"b", "C"});  // the same "b": only "c" changed
    EXPECT_THAT(form.lines("Memo3"), ElementsAre("a", "b", "C", "d", "e"));
    EXPECT_EQ(form.changedSinceMark().at("Memo3").head, 2u);
    EXPECT_EQ(form.changedSinceMark().at("Memo3").tail, 2u);

    form.replaceLines("Memo3", 4, 1, {"x\ny", "z"});  // a break inside a line starts another
    EXPECT_THAT(form.lines("Memo3"), ElementsAre("a", "b", "C", "d", "x", "y", "z"));
    form.replaceLines("Memo3", 0, 2, {});
    EXPECT_THAT(form.lines("Memo3"), ElementsAre("C", "d", "x", "y", "z"));
    EXPECT_EQ(form.changedSinceMark().at("Memo3").head, 0u);
    EXPECT_EQ(form.changedSinceMark().at("Memo3").tail, 0u);

    form.replaceLines("Memo3", 1, 1, {"d"});  // no change, no news
    EXPECT_EQ(heard, 3);
    EXPECT_THROW(form.replaceLines("Memo3", 4, 2, {}), std::out_of_range);
    EXPECT_THROW(form.replaceLines("Memo3", 6, 0, {}), std::out_of_range);

    form.setText("Edit55", form.text("Edit55") + "x");
    form.setChecked("RadioButton2", true);  // and clears its partner
    form.setText("Edit90", form.text("Edit90"));  // the same text: no change
    EXPECT_EQ(form.changedSinceMark().size(), 4u);
    EXPECT_EQ(form.changedSinceMark().count("RadioButton1"), 1u);
    form.markUnchanged();
    EXPECT_TRUE(form.changedSinceMark().empty());
}

TEST_F(FormTest, UnknownNamesAndWrongKindsAreRejectedByName) {
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::out_of_range& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(message([&] { form.text("Edit999"); }), HasSubstr("Edit999"));
    EXPECT_THAT(message([&] { form.setText("CheckBox42", "1"); }), HasSubstr("CheckBox42"));
    EXPECT_THAT(message([&] { form.checked("Edit55"); }), HasSubstr("Edit55"));
    EXPECT_THAT(message([&] { form.lines("Edit55"); }), HasSubstr("Edit55"));
    EXPECT_THAT(message([&] { form.click("Button999"); }), HasSubstr("Button999"));
    EXPECT_THAT(message([&] { form.visible("Panel999"); }), HasSubstr("Panel999"));
    EXPECT_FALSE(form.has("Edit999"));
    EXPECT_TRUE(form.has("Memo25"));
}

TEST_F(FormTest, ObserverHearsEveryChange) {
    std::vector<std::string> heard;
    form.setObserver([&heard](std::string_view name) { heard.emplace_back(name); });
    form.setText("Edit55", "x");
    form.setText("Edit55", "x");  // no change, no news
    form.keyPress("Edit55");
    form.Button129Click();
    form.setChecked("RadioButton2", true);
    EXPECT_THAT(heard, ElementsAre("Edit55", "kidou", "screen", "Label255", "RadioButton2", "RadioButton1",
                                   "Panel20", "Panel21", "Panel47"));
}

}  // namespace
}  // namespace krb
