// The cover, the contents and the divider page: every call in its order.
#include <gtest/gtest.h>

#include "chapters/chapter_table.h"
#include "export/contents.h"
#include "export/cover.h"
#include "export/divider_page.h"
#include "tests/core/export_recording_sheet.h"

namespace krb {
namespace {

using testing::Log;
using testing::RecordingApplication;
using testing::RecordingSheet;

// One worksheet of a fresh recording application; ProgressBar3's position is
// logged in line with the calls.
struct Page {
    // Declared first because members are built in this order: app keeps a reference to this log,
    // and the observer below appends to it. The observer also holds this Page's address, so a Page
    // must stay where it was built.
    Log log;
    Form form;
    RecordingApplication app{log, 1};
    // The cast holds because RecordingBook::worksheets hands out its own RecordingSheet objects.
    // The sheet belongs to the book inside app, so a second workbooksAdd on the same app would
    // leave this reference dangling.
    RecordingSheet& sheet = static_cast<RecordingSheet&>(app.workbooksAdd().worksheets(1));
    std::string lastProgress;
    Page() {
        // This text is the colour number that comes back as "InteriorColorIndex 55" in the cover
        // and contents logs.
        form.setText("ComboBox10", "55");
        // A notification that leaves both position and maximum unchanged adds no line. The first
        // one for the bar is logged whatever its numbers, since lastProgress starts empty.
        form.setObserver([this](std::string_view name) {
            if (name != "ProgressBar3") return;
            const std::string now =
                "progress " + std::to_string(form.progressPosition()) + "/" + std::to_string(form.progressMaximum());
            if (now != lastProgress) log.push_back(lastProgress = now);
        });
    }
};

// The run of page setup calls that cover and contents share, on worksheet 1. The divider page
// makes some of these calls in another order and none for FitToPages, Zoom, PaperSize or
// Orientation, so its test spells out its own list.
const Log kSinglePageFrame = {
    "1 PageSetup TopMargin 0", "1 PageSetup BottomMargin 0", "1 PageSetup RightMargin 0",
    "1 PageSetup LeftMargin 0", "1 PageSetup CenterHorizontally 1", "1 PageSetup CenterVertically 1",
    "1 PageSetup FitToPagesTall 1", "1 PageSetup FitToPagesWide 1", "1 K1 VPageBreak", "1 A49 HPageBreak",
    "1 Columns(1) ColumnWidth 6", "1 Columns(2) ColumnWidth 8", "1 Columns(3) ColumnWidth 8",
    "1 Columns(4) ColumnWidth 8", "1 Columns(5) ColumnWidth 8", "1 Columns(6) ColumnWidth 8",
    "1 Columns(7) ColumnWidth 8", "1 Columns(8) ColumnWidth 8", "1 Columns(9) ColumnWidth 8",
    "1 Columns(10) ColumnWidth 16", "1 PageSetup Zoom 100", "1 PageSetup PaperSize 9",
    "1 PageSetup Orientation 1",
};

// Joins the parts in the order given, so an expected log can mix literal lines with the shared
// blocks.
Log concat(std::initializer_list<Log> parts) {
    Log all;
    for (const Log& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The calls that format one merged text cell, up to but not including its Value. A null font
// leaves out the FontName line: textBlock("C43:H43", nullptr, "12") gives five lines starting with
// "1 C43:H43 MergeCells 1".
Log textBlock(const std::string& range, const char* font, const char* size) {
    Log calls;
    if (font) calls.push_back("1 " + range + " FontName " + font);
    for (const std::string& call : Log{"MergeCells 1", "FontSize " + std::string(size), "HorizontalAlignment 3",
                                       "VerticalAlignment 2", "ShrinkToFit 1"})
        calls.push_back("1 " + range + " " + call);
    return calls;
}

// The progress lines sit in the same log as the sheet calls, so the test also fixes when the bar
// moves: step 5 comes before the date is written to C40, step 6 after it.
TEST(Cover, WritesEveryStepInOrder) {
    Page page;
    page.form.setText("Edit55", "○○ビル新築工事");
    page.form.setText("Edit122", "電気設備工事");
    page.form.setText("Edit90", "2020");
    page.form.setText("Edit91", "5");
    page.form.setText("Edit92", "1");
    page.form.setText("Edit1", "山田電気株式会社");
    writeCover(page.sheet, page.form);

    // The C15 lines are written out because a RowHeight call stands between MergeCells and
    // FontSize, which textBlock does not produce. The input texts differ in padding: C25 gets a
    // blank on both sides, C40 two before and one after, C17 and C43 none.
    const Log expected = concat({
        {"1 Name 表紙", "1 A1:J50 FontName ＭＳ Ｐ明朝", "1 A1:A50 RowHeight 16.5"},
        kSinglePageFrame,
        {"progress 1/100", "1 C15:H15 FontName ＭＳ 明朝", "1 C15:H15 MergeCells 1", "1 C15:H15 RowHeight 22.5",
         "1 C15:H15 FontSize 20", "1 C15:H15 HorizontalAlignment 3", "1 C15:H15 VerticalAlignment 2",
         "1 C15:H15 ShrinkToFit 1", "1 C15:H15 Value 施 工 計 画 書", "progress 2/100"},
        textBlock("C17:H17", "ＭＳ 明朝", "12"),
        {"1 C17:H17 Value ○○ビル新築工事", "progress 3/100"},
        textBlock("C25:H25", "ＭＳ 明朝", "12"),
        {"1 C25:H25 Value  電気設備工事 ", "progress 4/100"},
        textBlock("C40:H40", "ＭＳ 明朝", "9"),
        {"progress 5/100", "1 C40:H40 Value   2020年5月1日 ", "progress 6/100"},
        textBlock("C43:H43", nullptr, "12"),
        {"1 C43:H43 Value 山田電気株式会社", "1 J1:J48 InteriorColorIndex 55", "1 PageSetup PrintArea A1:J48",
         "CutCopyMode 0"},
    });
    EXPECT_EQ(page.log, expected);
}

// Only an empty text or exactly one ordinary blank leaves C17 empty; two blanks or one full-width
// blank are written as they are.
TEST(Cover, TextsForEmptyAndBlankInputs) {
    struct Case {
        const char* edit55;
        const char* c17;
    };
    for (const Case& c : {Case{"", ""}, Case{" ", ""}, Case{"  ", "  "}, Case{"　", "　"}, Case{"A", "A"}}) {
        SCOPED_TRACE(c.edit55);
        Page page;
        page.form.setText("Edit55", c.edit55);
        // With these four inputs empty, the fixed parts remain: the two padding blanks in C25, and
        // the year, month and day signs with their padding in C40.
        for (auto name : {"Edit122", "Edit90", "Edit91", "Edit92"}) page.form.setText(name, "");
        writeCover(page.sheet, page.form);
        EXPECT_EQ(page.sheet.cell("C17"), c.c17);
        EXPECT_EQ(page.sheet.cell("C25"), "  ");
        EXPECT_EQ(page.sheet.cell("C40"), "  年月日 ");
    }
}

TEST(Contents, WritesFrameThenEntriesThenProgressThenBand) {
    Page page;
    // Sets every box explicitly, so the result does not depend on the ticks a new form starts
    // with. CheckBox43 is the table's second row.
    for (const ChapterRow& row : chapterTable()) page.form.setChecked(row.box, row.box == "CheckBox43");
    const ChapterNumbers numbers = writeContents(page.sheet, page.form);

    const Log expected = concat({
        {"1 Name 目 次", "1 A1:J100 FontName ＭＳ 明朝", "1 A1:A100 RowHeight 16.5",
         "1 I8:I100 HorizontalAlignment 6"},
        kSinglePageFrame,
        {"1 E5 Value     目   次", "1 E5 Bold 1", "1 D10 Value 1.工事概要", "1 I10 Value P1", "progress 0/1",
         "1 J1:J48 InteriorColorIndex 55"},
    });
    EXPECT_EQ(page.log, expected);
    EXPECT_EQ(numbers.tickedCount, 1);
    // Numbers are indexed by table row, not by ticked position: the second row holds "1" because
    // the first chapter is unticked.
    EXPECT_EQ(numbers.number[1], "1");
    EXPECT_EQ(page.form.progressMaximum(), 1);
    EXPECT_TRUE(page.form.visible("ProgressBar3"));
}

// Entry n stands in row 8 + 2(n - 1) when the first chapter is ticked, so 17 entries end in row
// 40. Without the first chapter the list starts in row 10, and its 16 entries end in row 40 too.
TEST(Contents, EntriesStandTwoRowsApart) {
    struct Case {
        const char* what;
        std::vector<std::string_view> unticked;  // all others ticked
        std::vector<std::pair<std::string, std::string>> cells;  // cell, value ("" for empty)
        int ticked;
    };
    const std::vector<Case> cases = {
        {"all", {}, {{"D8", "1.総則"}, {"I8", "P1"}, {"D10", "2.工事概要"}, {"D40", "17.引渡計画"}, {"I40", "P17"}}, 17},
        {"without the general provisions", {"CheckBox42"},
         {{"D8", ""}, {"I8", ""}, {"D10", "1.工事概要"}, {"I10", "P1"}, {"D40", "16.引渡計画"}, {"I40", "P16"}}, 16},
        {"gaps close up", {"CheckBox43", "CheckBox44", "CheckBox45"},
         {{"D8", "1.総則"}, {"D10", "2.施工管理体制"}, {"I10", "P2"}, {"D34", "14.引渡計画"}, {"D36", ""}}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page page;
        for (const ChapterRow& row : chapterTable())
            page.form.setChecked(row.box, std::find(c.unticked.begin(), c.unticked.end(), row.box) == c.unticked.end());
        const ChapterNumbers numbers = writeContents(page.sheet, page.form);
        // A cell that was never written reads as "", so an empty expected value checks that no
        // entry landed there.
        for (const auto& [cell, value] : c.cells) EXPECT_EQ(page.sheet.cell(cell), value) << cell;
        EXPECT_EQ(numbers.tickedCount, c.ticked);
        // Ties both results together for each table row: a number is present exactly when the box
        // is ticked.
        for (std::size_t i = 0; i < chapterTable().size(); ++i)
            EXPECT_EQ(numbers.number[i].empty(), !page.form.checked(chapterTable()[i].box));
    }
}

TEST(Contents, NoChapterLeavesOnlyTheHeading) {
    Page page;
    for (const ChapterRow& row : chapterTable()) page.form.setChecked(row.box, false);
    const ChapterNumbers numbers = writeContents(page.sheet, page.form);
    EXPECT_EQ(numbers.tickedCount, 0);
    EXPECT_EQ(page.form.progressMaximum(), 0);
    // Counts every setValue line, even one writing an empty text, because the recorder always puts
    // a blank after "Value".
    const auto values = std::count_if(page.log.begin(), page.log.end(),
                                      [](const std::string& line) { return line.find(" Value ") != std::string::npos; });
    EXPECT_EQ(values, 1);  // E5
}

TEST(DividerPage, WritesItsEightStepsInOrder) {
    Page page;
    // Replaces the 55 set by Page, so the last expected line shows that the colour is read from
    // the form.
    page.form.setText("ComboBox10", "10");
    writeDividerPage(page.sheet, page.form, "3", "工事監理体制");
    // The number serves twice, as the sheet name "3" and as the prefix in C15. No progress line
    // appears, so writing a divider does not move the bar.
    const Log expected = {
        "1 K1 VPageBreak", "1 A49 HPageBreak", "1 A1:A50 RowHeight 16.5",
        "1 Columns(1) ColumnWidth 6", "1 Columns(2) ColumnWidth 8", "1 Columns(3) ColumnWidth 8",
        "1 Columns(4) ColumnWidth 8", "1 Columns(5) ColumnWidth 8", "1 Columns(6) ColumnWidth 8",
        "1 Columns(7) ColumnWidth 8", "1 Columns(8) ColumnWidth 8", "1 Columns(9) ColumnWidth 8",
        "1 Columns(10) ColumnWidth 16", "1 PageSetup CenterHorizontally 1", "1 PageSetup CenterVertically 1",
        "1 Name 3", "1 C15:H15 MergeCells 1", "1 C15:H15 FontName ＭＳ 明朝", "1 C15:H15 RowHeight 16.5",
        "1 C15:H15 HorizontalAlignment 3", "1 C15:H15 Value 3.工事監理体制", "1 PageSetup TopMargin 0",
        "1 PageSetup BottomMargin 0", "1 PageSetup RightMargin 0", "1 PageSetup LeftMargin 0",
        "1 J1:J48 InteriorColorIndex 10",
    };
    EXPECT_EQ(page.log, expected);
}

}  // namespace
}  // namespace krb
