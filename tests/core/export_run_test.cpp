// The export run: sheet supply, sheet sequence, progress, and the one place
// that catches every failure.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <stdexcept>
#include <utility>

#include "chapters/chapter_table.h"
#include "export/export_run.h"
#include "tests/core/export_recording_sheet.h"
#include "workbook/engine.h"

namespace krb {
namespace {

using testing::Log;
using testing::RecordingApplication;

constexpr std::string_view kNote = "※すべて入力例で記入しています、自分で修正して使ってください。";

// The form as the window holds it after start: a document date of 2020/5/1.
struct StartedForm : Form {
    // Passes a fixed date, so the date handed to the form does not change with the day the tests
    // run.
    StartedForm() { FormCreate(Date{2020, 5, 1}, "/nonexistent/kanrobe"); }
};

// Clears every chapter box first, so ticks the started form already has do not leak into the case.
// An empty list leaves no chapter ticked.
void tickOnly(Form& form, std::initializer_list<std::string_view> boxes) {
    for (const ChapterRow& row : chapterTable()) form.setChecked(row.box, false);
    for (auto box : boxes) form.setChecked(box, true);
}

// A factory for the real workbook engine, used where a test looks at the finished book;
// testing::recordingFactory serves where the order of calls matters.
sheet::ApplicationFactory engine(int sheetsInNewWorkbook = 1) {
    return [sheetsInNewWorkbook] { return workbook::createApplication(sheetsInNewWorkbook); };
}

// Dereferences the workbook, so callers first assert that the run returned one.
const workbook::EngineWorkbook& bookOf(const ExportedWorkbook& result) { return workbook::inspect(*result.workbook); }

std::vector<std::string> sheetNames(const workbook::EngineWorkbook& book) {
    std::vector<std::string> names;
    for (int i = 1; i <= book.sheetsCount(); ++i) names.push_back(book.sheet(i).name());
    return names;
}

// Cover and contents take sheets 1 and 2; the k-th ticked chapter then takes sheet 2k + 1 for its
// divider and 2k + 2 for itself. With two chapters ticked, sheets 3 to 6 are renamed and the next
// one keeps its name "Sheet7".
TEST(ExportRun, SheetSequenceFollowsTheTickedChapters) {
    struct Case {
        const char* what;
        std::vector<std::string_view> ticked;  // empty: none
        bool all;
        std::vector<std::string> firstNames;
    };
    const std::vector<Case> cases = {
        {"no chapter", {}, false, {"表紙", "目 次", "Sheet3"}},
        {"only the inspection plan", {"CheckBox57"}, false, {"表紙", "目 次", "1", "1.検査計画", "Sheet5"}},
        {"first and last", {"CheckBox42", "CheckBox58"}, false,
         {"表紙", "目 次", "1", "1.総則", "2", "2.引渡計画", "Sheet7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedForm form;
        tickOnly(form, {});
        for (auto box : c.ticked) form.setChecked(box, true);
        ExportedWorkbook result = Button128Click(form, engine());
        ASSERT_NE(result.workbook, nullptr);
        EXPECT_TRUE(result.application->visible());
        auto names = sheetNames(bookOf(result));
        // The full count is checked before names is cut down to the leading part that the case
        // lists.
        EXPECT_EQ(names.size(), 37u);
        names.resize(c.firstNames.size());
        EXPECT_EQ(names, c.firstNames);
    }
}

// Two opening sheets plus 17 pairs make 36, so even the longest run leaves sheet 37 unnamed and
// empty.
TEST(ExportRun, AllSeventeenChaptersUseThirtySixSheets) {
    StartedForm form;
    for (const ChapterRow& row : chapterTable()) form.setChecked(row.box, true);
    ExportedWorkbook result = Button128Click(form, engine());
    ASSERT_NE(result.workbook, nullptr);
    const workbook::EngineWorkbook& book = bookOf(result);
    int k = 1;
    for (const ChapterRow& row : chapterTable()) {
        const std::string number = std::to_string(k);
        // The divider carries the bare number as its name and the chapter sheet the number with
        // the title. For k = 17 these are sheets 35 and 36.
        EXPECT_EQ(book.sheet(2 * k + 1).name(), number);
        EXPECT_EQ(book.sheet(2 * k + 1).text("C15"), number + "." + std::string(row.title));
        EXPECT_EQ(book.sheet(2 * k + 2).name(), number + "." + std::string(row.title));
        ++k;
    }
    EXPECT_EQ(book.sheet(37).name(), "Sheet37");
    EXPECT_TRUE(book.sheet(37).empty());
}

// 37 is a minimum, not a fixed size: a book starting with 1, 3 or 36 sheets is filled up to it,
// while one with 40 keeps all 40.
TEST(ExportRun, SuppliesSheetsUpToThirtySevenAndKeepsMore) {
    for (auto [initial, expected] : {std::pair{1, 37}, {3, 37}, {36, 37}, {37, 37}, {40, 40}}) {
        SCOPED_TRACE(initial);
        StartedForm form;
        ExportedWorkbook result = Button128Click(form, engine(initial));
        ASSERT_NE(result.workbook, nullptr);
        EXPECT_EQ(result.workbook->sheetsCount(), expected);
    }
}

TEST(ExportRun, ChapterSheetIsNamedFirstAndEndsWithItsTail) {
    StartedForm form;
    tickOnly(form, {"CheckBox57"});
    form.setText("ComboBox10", "41");
    Log log;
    ASSERT_NE(Button128Click(form, testing::recordingFactory(log)).workbook, nullptr);
    // With a single chapter ticked its sheet is the fourth, after cover, contents and divider.
    const Log calls = testing::callsOn(log, 4);
    // One naming call and three tail calls; this also keeps end() - 3 below within the log.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls.front(), "Name 1.検査計画");
    EXPECT_EQ(Log(calls.end() - 3, calls.end()),
              (Log{"A1:J1 InteriorColorIndex 41", "A1:J1 FontColorIndex 2", "J1 Value             P1"}));
}

// Every chapter, ticked alone: its sheet is named first and carries the tail
// of its chapter, the band repeated on further pages.
TEST(ExportRun, EveryChapterIsNamedAndHasItsOwnTail) {
    // Builds the line for the page label with the given number of blanks before it: label("G1", 7)
    // is "G1 Value ", seven blanks and "P1".
    auto label = [](std::string cell, int blanks) { return cell + " Value " + std::string(blanks, ' ') + "P1"; };
    // The tails differ in the width of the band, in whether the whole band or just the label's
    // cell gets the font colour, and in the label's padding. Repeated bands lie 48 rows apart, in
    // rows 1, 49 and 97.
    const std::map<std::string_view, Log> tails = {
        {"CheckBox42", {"A1:J1 InteriorColorIndex 41", "J1 FontColorIndex 2", label("J1", 19)}},
        {"CheckBox43", {"A1:J1 InteriorColorIndex 41", "J1 FontColorIndex 2", label("J1", 20)}},
        {"CheckBox44", {"A1:J1 InteriorColorIndex 41", "J1 FontColorIndex 2", label("J1", 20)}},
        {"CheckBox45", {"A1:Y1 InteriorColorIndex 41", "Y1 FontColorIndex 2", label("Y1", 0)}},
        {"CheckBox46", {"A1:Y1 InteriorColorIndex 41", "Y1 FontColorIndex 2", label("Y1", 0)}},
        {"CheckBox47", {"A1:BP1 InteriorColorIndex 41", "A1:BP1 FontColorIndex 2", label("BO1", 2)}},
        {"CheckBox48", {"A1:K1 InteriorColorIndex 41", "A49:K49 InteriorColorIndex 41", "A1:K1 FontColorIndex 2",
                        label("K1", 0)}},
        {"CheckBox49", {"A1:V1 InteriorColorIndex 41", "A49:V49 InteriorColorIndex 41",
                        "A97:V97 InteriorColorIndex 41", "A1:V1 FontColorIndex 2", label("V1", 0)}},
        {"CheckBox50", {"A1:K1 InteriorColorIndex 41", "A49:K49 InteriorColorIndex 41", "A1:K1 FontColorIndex 2",
                        label("K1", 0)}},
        {"CheckBox51", {"A1:K1 InteriorColorIndex 41", "A1:K1 FontColorIndex 2", label("J1", 12)}},
        {"CheckBox52", {"A1:H1 InteriorColorIndex 41", "A1:H1 FontColorIndex 2", label("G1", 7)}},
        {"CheckBox53", {"A1:G1 InteriorColorIndex 41", "A1:G1 FontColorIndex 2", label("F1", 17)}},
        {"CheckBox54", {"A1:H1 InteriorColorIndex 41", "A1:H1 FontColorIndex 2", label("G1", 10)}},
        {"CheckBox55", {"A1:J1 InteriorColorIndex 41", "A1:J1 FontColorIndex 2", label("J1", 11)}},
        {"CheckBox56", {"A1:Y1 InteriorColorIndex 41", "A1:Y1 FontColorIndex 2", label("X1", 3)}},
        {"CheckBox57", {"A1:J1 InteriorColorIndex 41", "A1:J1 FontColorIndex 2", label("J1", 12)}},
        {"CheckBox58", {"A1:J1 InteriorColorIndex 41", "A1:J1 FontColorIndex 2", label("J1", 12)}},
    };
    for (const ChapterRow& row : chapterTable()) {
        SCOPED_TRACE(row.box);
        // A chapter in the table without an entry here fails with its box named, before tails.at
        // could throw.
        ASSERT_TRUE(tails.contains(row.box));
        StartedForm form;
        tickOnly(form, {row.box});
        form.setText("ComboBox10", "41");
        Log log;
        ASSERT_NE(Button128Click(form, testing::recordingFactory(log)).workbook, nullptr);
        const Log calls = testing::callsOn(log, 4);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "Name 1." + std::string(row.title));
        const Log& tail = tails.at(row.box);
        // The tail has to appear as one unbroken run, but calls may follow it; the test above
        // checks for one chapter that nothing does.
        EXPECT_NE(std::search(calls.begin(), calls.end(), tail.begin(), tail.end()), calls.end());
    }
}

// Position and maximum of ProgressBar3 after each change, and whether it shows.
struct ProgressTrace {
    std::vector<std::pair<int, int>> steps;
    // The observer keeps the addresses of both trace and form, so the trace has to live as long as
    // the form can still notify it.
    void follow(Form& form) {
        form.setObserver([this, &form](std::string_view name) {
            const std::pair now{form.progressPosition(), form.progressMaximum()};
            // Drops repeats, so a notification that changes neither number, for instance when only
            // visibility changes, adds no step.
            if (name == "ProgressBar3" && (steps.empty() || steps.back() != now)) steps.push_back(now);
        });
    }
};

// Three ticked chapters make the maximum 3. It is set while the position still stands at the
// cover's 6, which gives the step {6, 3} before the position returns to 0. The chapters then
// report sheet indexes 4, 6 and 8, which pass the maximum and are kept as given.
TEST(ExportRun, ProgressMovesThroughCoverContentsAndChapters) {
    StartedForm form;
    tickOnly(form, {"CheckBox42", "CheckBox55", "CheckBox58"});
    ProgressTrace trace;
    trace.follow(form);
    ASSERT_NE(Button128Click(form, engine()).workbook, nullptr);
    const std::vector<std::pair<int, int>> expected = {
        {0, 100},                                                    // the strip shown
        {1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100},  // the cover's six steps
        {6, 3},  {0, 3},                                             // the contents: maximum, then position
        {4, 3},  {6, 3},   {8, 3},                                   // each chapter sheet's index
        {0, 3},                                                      // the end
    };
    EXPECT_EQ(trace.steps, expected);
    EXPECT_FALSE(form.visible("ProgressBar3"));
    EXPECT_FALSE(form.visible("Panel48"));
    EXPECT_EQ(form.caption("Label255"), kNote);

    // The maximum stays, so the next run's cover moves against it.
    trace.steps.clear();
    ASSERT_NE(Button128Click(form, engine()).workbook, nullptr);
    ASSERT_GE(trace.steps.size(), 2u);
    // The first step of this run is the strip shown at position 0; the second is the cover's first
    // move, now 1 of 3 instead of 1 of 100.
    EXPECT_EQ(trace.steps[1], (std::pair{1, 3}));
}

TEST(ExportRun, ShowsTheStripWhileRunning) {
    StartedForm form;
    tickOnly(form, {"CheckBox57"});
    bool stripShownDuringCover = false, noteClearedDuringCover = false;
    // The factory is called inside Button128Click before there is a sheet to write on, so it can
    // look at the window in the middle of a run.
    auto factory = [&] {
        stripShownDuringCover = form.visible("Panel48") && form.visible("ProgressBar3");
        noteClearedDuringCover = form.caption("Label255").empty();
        return workbook::createApplication();
    };
    ASSERT_NE(Button128Click(form, factory).workbook, nullptr);
    EXPECT_TRUE(stripShownDuringCover);
    EXPECT_TRUE(noteClearedDuringCover);
}

// One case fails while the cover is being written, the other before an application exists. Both
// must end alike: no workbook, no application, the bar at 0, the strip hidden and the note back.
TEST(ExportRun, FailureRestoresTheWindowAndReturnsNothing) {
    struct Case {
        const char* what;
        std::string colour;
        bool factoryFails;
    };
    for (const Case& c : {Case{"letters as the colour number", "abc", false},
                          Case{"the application cannot be created", "55", true}}) {
        SCOPED_TRACE(c.what);
        StartedForm form;
        form.setText("ComboBox10", c.colour);
        form.setText("Edit1", "山田電気");
        Log log;
        sheet::ApplicationFactory factory = testing::recordingFactory(log);
        // The return type has to be spelled out: a body that only throws would be deduced as void
        // and would not fit the factory type.
        if (c.factoryFails) factory = []() -> std::unique_ptr<sheet::Application> { throw std::runtime_error("none"); };

        ExportedWorkbook result = Button128Click(form, factory);
        EXPECT_EQ(result.workbook, nullptr);
        EXPECT_EQ(result.application, nullptr);
        EXPECT_EQ(form.progressPosition(), 0);
        EXPECT_FALSE(form.visible("ProgressBar3"));
        EXPECT_FALSE(form.visible("Panel48"));
        EXPECT_EQ(form.caption("Label255"), kNote);
        // The application is made visible only on success, so a failed run must not leave this
        // line in the log.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Visible 1"), 0);
    }
}

// The line under the fixed message: the sheet and, when an input's value was
// at fault, its caption, name and value.
TEST(ExportRun, FailureNamesTheSheetAndTheInputAtFault) {
    // Longer than the 32767 characters a cell can hold, so writing it fails.
    const std::string longName(40000, 'x');
    const struct {
        std::vector<std::pair<std::string, std::string>> changes;
        std::string failure;
    } cases[] = {
        {{{"ComboBox10", "abc"}}, "sheet 1 \"表紙\": 色No. (ComboBox10) \"abc\": not a whole number"},
        {{{"ComboBox10", "99"}}, "sheet 1 \"表紙\": 色No. (ComboBox10) \"99\": not a colour index: 99"},
        {{{"Edit55", longName}},
         "sheet 1 \"表紙\", cell C17:H17: 工 事 名 (Edit55) \"" + std::string(40, 'x') +
             "…\" (40000 characters): a cell holds at most 32767 characters, not 40000"},
        {{{"RadioButton2", "1"}, {"CheckBox1", "1"}, {"Edit4", "空調"}, {"Memo2", longName}},
         "sheet 4 \"1.設備概要\", cell E8: その他設備用 1 (Memo2) \"" + std::string(40, 'x') +
             "…\" (40000 characters): a cell holds at most 32767 characters, not 40000"},
    };
    for (const auto& c : cases) {
        StartedForm form;
        // Ticked alone, this chapter gets number 1 and sheet 4, which is what the last case
        // expects in its failure text.
        tickOnly(form, {"CheckBox44"});
        // The start of the name picks the setter: Memo boxes take lines, Edit and ComboBox inputs
        // take text, and the rest are ticked when the value is "1".
        for (const auto& [name, value] : c.changes) {
            if (name.starts_with("Memo")) form.setLines(name, {value});
            else if (name.starts_with("Edit") || name.starts_with("ComboBox")) form.setText(name, value);
            else form.setChecked(name, value == "1");
        }
        const ExportedWorkbook result = Button128Click(form, engine());
        EXPECT_EQ(result.workbook, nullptr);
        EXPECT_EQ(result.failure.text, c.failure);
        EXPECT_EQ(failureMessage(result), std::string(kExportFailedMessage) + "\n" + c.failure);
    }
}

// The colour is first needed for the band, after all cover texts. The log for sheet 1 therefore
// ends with the C43 text, and the contents sheet is never started.
TEST(ExportRun, LettersAsColourNumberFailAfterTheCoverTexts) {
    StartedForm form;
    form.setText("ComboBox10", "abc");
    form.setText("Edit1", "山田電気");
    Log log;
    EXPECT_EQ(Button128Click(form, testing::recordingFactory(log)).workbook, nullptr);
    const Log cover = testing::callsOn(log, 1);
    ASSERT_FALSE(cover.empty());
    EXPECT_EQ(cover.back(), "C43:H43 Value 山田電気");
    EXPECT_TRUE(testing::callsOn(log, 2).empty());

    // The user can start again at once.
    form.setText("ComboBox10", "55");
    // Uses the same form as the failed run, so anything that run left behind and that blocks a new
    // start would show here.
    EXPECT_NE(Button128Click(form, engine()).workbook, nullptr);
}

}  // namespace
}  // namespace krb
