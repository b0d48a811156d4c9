// The export run: sheet supply, sheet sequence, progress, and the one place
// that catches every failure.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "export/chapter_table.h"
#include "export/export_run.h"
#include "tests/core/export_recording_sheet.h"

namespace krb {
namespace {

using testing::Log;
using testing::RecordingApplication;
using testing::RecordingBook;

constexpr std::string_view kNote = "※すべて入力例で記入しています、自分で修正して使ってください。";

void tickOnly(Form& form, std::initializer_list<std::string_view> boxes) {
    for (const ChapterRow& row : chapterTable()) form.setChecked(row.box, false);
    for (auto box : boxes) form.setChecked(box, true);
}

RecordingBook& bookOf(const ExportedWorkbook& result) {
    return static_cast<RecordingApplication&>(*result.application).book();
}

std::vector<std::string> sheetNames(RecordingBook& book) {
    std::vector<std::string> names;
    for (int i = 1; i <= book.sheetsCount(); ++i) names.push_back(book.sheet(i).name());
    return names;
}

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
        Form form;
        tickOnly(form, {});
        for (auto box : c.ticked) form.setChecked(box, true);
        Log log;
        ExportedWorkbook result = Button128Click(form, testing::recordingFactory(log));
        ASSERT_NE(result.workbook, nullptr);
        EXPECT_TRUE(result.application->visible());
        auto names = sheetNames(bookOf(result));
        EXPECT_EQ(names.size(), 37u);
        names.resize(c.firstNames.size());
        EXPECT_EQ(names, c.firstNames);
    }
}

TEST(ExportRun, AllSeventeenChaptersUseThirtySixSheets) {
    Form form;
    for (const ChapterRow& row : chapterTable()) form.setChecked(row.box, true);
    Log log;
    ExportedWorkbook result = Button128Click(form, testing::recordingFactory(log));
    ASSERT_NE(result.workbook, nullptr);
    RecordingBook& book = bookOf(result);
    int k = 1;
    for (const ChapterRow& row : chapterTable()) {
        const std::string number = std::to_string(k);
        EXPECT_EQ(book.sheet(2 * k + 1).name(), number);
        EXPECT_EQ(book.sheet(2 * k + 1).cell("C15"), number + "." + std::string(row.title));
        EXPECT_EQ(book.sheet(2 * k + 2).name(), number + "." + std::string(row.title));
        ++k;
    }
    EXPECT_EQ(book.sheet(37).name(), "Sheet37");
    EXPECT_TRUE(testing::callsOn(log, 37).empty());
}

TEST(ExportRun, SuppliesSheetsUpToThirtySevenAndKeepsMore) {
    for (auto [initial, expected] : {std::pair{1, 37}, {3, 37}, {36, 37}, {37, 37}, {40, 40}}) {
        SCOPED_TRACE(initial);
        Form form;
        Log log;
        ExportedWorkbook result = Button128Click(form, testing::recordingFactory(log, initial));
        ASSERT_NE(result.workbook, nullptr);
        EXPECT_EQ(result.workbook->sheetsCount(), expected);
        if (initial > 36) {
            EXPECT_EQ(std::count(log.begin(), log.end(), "sheets.add"), 0);
        }
    }
}

TEST(ExportRun, PendingChapterGetsItsNameAndTail) {
    Form form;
    tickOnly(form, {"CheckBox57"});
    form.setText("ComboBox10", "41");
    Log log;
    ASSERT_NE(Button128Click(form, testing::recordingFactory(log)).workbook, nullptr);
    EXPECT_EQ(testing::callsOn(log, 4), (Log{"Name 1.検査計画", "A1:J1 InteriorColorIndex 41",
                                            "A1:J1 FontColorIndex 2", "J1 Value             P1"}));
}

// Position and maximum of ProgressBar3 after each change, and whether it shows.
struct ProgressTrace {
    std::vector<std::pair<int, int>> steps;
    void follow(Form& form) {
        form.setObserver([this, &form](std::string_view name) {
            if (name == "ProgressBar3") steps.emplace_back(form.progressPosition(), form.progressMaximum());
        });
    }
};

TEST(ExportRun, ProgressMovesThroughCoverContentsAndChapters) {
    Form form;
    tickOnly(form, {"CheckBox42", "CheckBox55", "CheckBox58"});
    ProgressTrace trace;
    trace.follow(form);
    Log log;
    ASSERT_NE(Button128Click(form, testing::recordingFactory(log)).workbook, nullptr);
    const std::vector<std::pair<int, int>> expected = {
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
    ASSERT_NE(Button128Click(form, testing::recordingFactory(log)).workbook, nullptr);
    EXPECT_EQ(trace.steps.front(), (std::pair{1, 3}));
}

TEST(ExportRun, ShowsTheStripWhileRunning) {
    Form form;
    tickOnly(form, {"CheckBox57"});
    bool stripShownDuringCover = false, noteClearedDuringCover = false;
    Log log;
    auto factory = [&]() -> std::unique_ptr<sheet::Application> {
        stripShownDuringCover = form.visible("Panel48") && form.visible("ProgressBar3");
        noteClearedDuringCover = form.caption("Label255").empty();
        return std::make_unique<RecordingApplication>(log, 1);
    };
    ASSERT_NE(Button128Click(form, factory).workbook, nullptr);
    EXPECT_TRUE(stripShownDuringCover);
    EXPECT_TRUE(noteClearedDuringCover);
}

TEST(ExportRun, FailureRestoresTheWindowAndReturnsNothing) {
    struct Case {
        const char* what;
        std::string colour;
        bool factoryFails;
    };
    for (const Case& c : {Case{"letters as the colour number", "abc", false},
                          Case{"the application cannot be created", "55", true}}) {
        SCOPED_TRACE(c.what);
        Form form;
        form.setText("ComboBox10", c.colour);
        form.setText("Edit1", "山田電気");
        Log log;
        sheet::ApplicationFactory factory = testing::recordingFactory(log);
        if (c.factoryFails) factory = []() -> std::unique_ptr<sheet::Application> { throw std::runtime_error("none"); };

        ExportedWorkbook result = Button128Click(form, factory);
        EXPECT_EQ(result.workbook, nullptr);
        EXPECT_EQ(result.application, nullptr);
        EXPECT_EQ(form.progressPosition(), 0);
        EXPECT_FALSE(form.visible("ProgressBar3"));
        EXPECT_FALSE(form.visible("Panel48"));
        EXPECT_EQ(form.caption("Label255"), kNote);
        EXPECT_EQ(std::count(log.begin(), log.end(), "Visible 1"), 0);
    }
}

TEST(ExportRun, LettersAsColourNumberFailAfterTheCoverTexts) {
    Form form;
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
    EXPECT_NE(Button128Click(form, testing::recordingFactory(log)).workbook, nullptr);
}

}  // namespace
}  // namespace krb
