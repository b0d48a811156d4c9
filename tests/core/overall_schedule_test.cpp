// The overall schedule sheet read back from the embedded spreadsheet: the
// calendar tiers, weekday names and colours, the grid and frame, the notes,
// and the start date rules with their failures.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "export/export_run.h"
#include "inputs/form.h"
#include "tests/core/chapter_fixture.h"
#include "workbook/engine.h"

namespace krb {
namespace {

using sheet::ColorIndex, sheet::HorizontalAlignment, sheet::LineStyle;
using workbook::Border;
using workbook::Cell;
using workbook::EngineWorksheet;
using testing::Settings;

// Handed to the fixture as the position the chapter is written at, and expected back from
// progressPosition() once the sheet is finished.
constexpr int kSheetIndex = 12;
// Edit214 holds this text until a start date is known. A successful run replaces it with a date; a
// failed run must leave it in place.
const std::string kPlaceholder = "****/**/**";
const std::string kSaturday = "土", kSunday = "日", kMonth = "月";
// The grid line, compared by style and weight together. The heavier frame and header lines are
// checked by lineStyle alone.
constexpr Border kHairline{LineStyle::Continuous, sheet::BorderWeight::Hairline};
constexpr int kLeft = 0, kRight = 1, kTop = 2, kBottom = 3;  // CellStyle::borders

// The schedule written as chapter 6 on a fresh workbook.
struct Schedule : testing::ChapterSheet {
    // The base constructor already writes the chapter, so an input it rejects throws here, before
    // a test can read a cell.
    explicit Schedule(const Settings& changes) : ChapterSheet("CheckBox47", changes, "6", kSheetIndex) {}
};

std::string column(int number) {
    std::string letters;
    // Letters count from 1 to 26 with no zero, so 1 is taken off before both the remainder and the
    // division. 68 gives 67 % 26 = 15, "P", then 67 / 26 = 2, "B": "BP". Zero or a negative number
    // gives an empty string.
    for (; number > 0; number = (number - 1) / 26) letters.insert(letters.begin(), char('A' + (number - 1) % 26));
    return letters;
}

// Takes the column first, while EngineWorksheet::cell takes the row first: at(3, 4) and cell(4, 3)
// are both C4.
std::string at(int col, int row) { return column(col) + std::to_string(row); }

// The rows of column C that name a month: the first rows of the tiers.
std::vector<int> tierFirstRows(const Schedule& s) {
    std::vector<int> rows;
    // Only Text cells count, because the weekday formula shows the same character on a Monday as
    // the one that ends a month label. The sixth tier of the 2020/5/4 chart has such a Monday in
    // column C. The scan goes past row 52, the last chart row, so a surplus tier below it would
    // show up.
    for (int row = 3; row <= 60; ++row)
        if (s.ws().kind(at(3, row)) == Cell::Kind::Text && s.text(at(3, row)).ends_with(kMonth)) rows.push_back(row);
    return rows;
}

TEST(OverallSchedule, PlaceholderStartsAtTheDocumentMonthAndIsWrittenBack) {
    // Edit214 is left out here, so it still holds the placeholder and the start date has to come
    // from the document's own year and month.
    Schedule s(Settings{{"ComboBox96", "1"}});
    EXPECT_EQ(s.form.text("Edit214"), "2020/5/1");
    EXPECT_EQ(s.form.kidou, 0);

    // The chart starts the day before: 2020/4/30, a date value shown as its day.
    const Cell* first = s.ws().cell(4, 3);
    // The lines below dereference the pointer, so a missing cell has to stop the test here.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind, Cell::Kind::Number);
    // Day serial of 2020/4/30: 2020/1/1 is 43831, and 120 days later is 43951.
    EXPECT_DOUBLE_EQ(first->number, 43951);
    EXPECT_EQ(s.style("C4").numberFormat, "d");
    EXPECT_EQ(s.text("C4"), "30");
    EXPECT_EQ(s.text("D4"), "1");
    // Columns C to BP (3 to 68) hold 66 days, so the last one is 65 days after the first:
    // 2020/7/4.
    EXPECT_DOUBLE_EQ(s.ws().cell(4, 68)->number, 43951 + 65);

    EXPECT_EQ(s.text("C3"), "4" + kMonth);
    // C3 is labelled because a tier starts there, D3 because it is the first of a month. Only the
    // second kind brings a hairline on its left.
    EXPECT_NE(s.style("C3").borders[kLeft], kHairline);
    EXPECT_EQ(s.text("D3"), "5" + kMonth);
    EXPECT_EQ(s.style("D3").borders[kLeft], kHairline);
    EXPECT_EQ(s.text("E3"), "");

    // The weekday keeps its formula; the name is the sheet's own evaluation.
    EXPECT_EQ(s.ws().kind("C5"), Cell::Kind::Formula);
    EXPECT_EQ(s.ws().cell(5, 3)->text, R"x(=CHOOSE(WEEKDAY(C4,1),"日","月","火","水","木","金","土"))x");
    // The last column's formula points at its own date cell, BP4, and not at the C4 of the first
    // column.
    EXPECT_EQ(s.ws().cell(5, 68)->text.find("WEEKDAY(BP4,1)") != std::string::npos, true);
    EXPECT_EQ(s.text("C5"), "木");
    EXPECT_EQ(s.text("D5"), "金");
}

TEST(OverallSchedule, SheetFrameHeadingAndTail) {
    Schedule s({{"Edit214", "2020/5/1"}, {"Edit55", "Site"}, {"Edit84", "R2.5.1"}, {"Edit85", "R3.3.31"},
                {"Edit1", "Company"}, {"ComboBox10", "41"}});
    const EngineWorksheet& ws = s.ws();
    EXPECT_EQ(ws.name(), "6.全体工程表");
    // Row 100 lies far below the chart, so this and the row height show that the defaults cover
    // the sheet and not just the rows in use.
    EXPECT_EQ(s.style("BP100").fontName, "ＭＳ Ｐ明朝");
    EXPECT_DOUBLE_EQ(ws.rowHeight(100), 14.25);
    const workbook::PageSettings& page = ws.page();
    EXPECT_EQ(page.paperSize, sheet::PaperSize::A3);
    EXPECT_EQ(page.orientation, sheet::Orientation::Landscape);
    EXPECT_DOUBLE_EQ(page.topMargin, 0);
    EXPECT_DOUBLE_EQ(page.bottomMargin, 0);
    EXPECT_DOUBLE_EQ(page.leftMargin, 0);
    EXPECT_DOUBLE_EQ(page.rightMargin, 15);
    EXPECT_TRUE(page.centerHorizontally);
    EXPECT_TRUE(page.centerVertically);
    EXPECT_EQ(page.fitToPagesTall, 1);
    EXPECT_EQ(page.fitToPagesWide, 1);
    // The break stands above row 54, clear of the chart's last row, 52.
    EXPECT_EQ(ws.hPageBreaks(), std::set<int>{54});
    // A and BQ are narrow margins around the chart, B holds the work items, and C to BP are the
    // day columns.
    EXPECT_DOUBLE_EQ(ws.columnWidth(1), 1);
    EXPECT_DOUBLE_EQ(ws.columnWidth(2), 11);
    EXPECT_DOUBLE_EQ(ws.columnWidth(3), 2);
    EXPECT_DOUBLE_EQ(ws.columnWidth(68), 2);
    EXPECT_DOUBLE_EQ(ws.columnWidth(69), 1);

    EXPECT_EQ(s.text("C2"), "現場名 【 Site 】 作業所");
    // The period repeats Edit84 and Edit85 exactly as typed. It is independent of Edit214, which
    // sets where the calendar starts.
    EXPECT_EQ(s.text("AB2"), "工期  :  着工【 R2.5.1 】～ 完成【 R3.3.31 】");
    EXPECT_EQ(s.text("BE2"), "Company");
    EXPECT_TRUE(ws.isMerged("B3:B5"));
    EXPECT_EQ(s.text("B3"), "工事項目");
    // B5 is inside the merged B3:B5, so shrinking has to reach the covered cells as well as the
    // top one.
    for (const char* label : {"B3", "B5"}) EXPECT_TRUE(s.style(label).shrinkToFit) << label;
    for (const char* centred : {"B3", "C4", "BP4"})
        EXPECT_EQ(s.style(centred).horizontalAlignment, HorizontalAlignment::Center) << centred;

    // ComboBox10 supplies the heading's fill number. The band runs from A1 to BP1 and stops before
    // the margin column BQ.
    EXPECT_EQ(s.style("A1").fillColor, ColorIndex(41));
    EXPECT_EQ(s.style("BP1").fillColor, ColorIndex(41));
    EXPECT_EQ(s.style("A1").fontColor, ColorIndex::White);
    EXPECT_EQ(s.style("BP1").fontColor, ColorIndex::White);
    EXPECT_NE(s.style("BQ1").fillColor, ColorIndex(41));
    EXPECT_EQ(s.text("BO1"), "  P6");
    EXPECT_EQ(s.text("B1"), "     6.全体工程表");
    EXPECT_TRUE(s.style("B1").bold);
    EXPECT_EQ(s.form.progressPosition(), kSheetIndex);
}

TEST(OverallSchedule, MonthLabelsAtEachTierStartAndEachFirstDay) {
    // Starts 2020/5/19 (the day before 5/20); tier 2 begins 66 days on, 7/24.
    Schedule s({{"Edit214", "2020/05/20"}, {"ComboBox96", "2"}});
    // A start date that is accepted keeps its spelling, leading zero included.
    EXPECT_EQ(s.form.text("Edit214"), "2020/05/20");
    struct Label {
        const char* cell;
        const char* month;
        bool hairline;
    };
    // Columns follow from days since the tier's start. 6/1 is 13 days after 5/19, so column 3 + 13
    // = 16, P; 7/1 is 43 days after, column 46, AT. In tier 2, 8/1 is 8 days after 7/24, column
    // 11, K.
    const Label labels[] = {
        {"C3", "5", false}, {"P3", "6", true}, {"AT3", "7", true},    // tier 1: 5/19, 6/1, 7/1
        {"C28", "7", false}, {"K28", "8", true}, {"AP28", "9", true},  // tier 2: 7/24, 8/1, 9/1
    };
    for (const Label& label : labels) {
        SCOPED_TRACE(label.cell);
        EXPECT_EQ(s.text(label.cell), label.month + kMonth);
        EXPECT_EQ(s.style(label.cell).borders[kLeft] == kHairline, label.hairline);
    }
    // Counting the filled cells in both month rows catches stray labels that the list above would
    // not notice.
    int labelled = 0;
    for (int row : {3, 28})
        for (int col = 3; col <= 68; ++col) labelled += !s.text(at(col, row)).empty();
    EXPECT_EQ(labelled, 6);

    EXPECT_EQ(s.text("C29"), "24");
    EXPECT_DOUBLE_EQ(s.ws().cell(29, 3)->number, 43970 + 66);  // 2020/5/19 + 66
    EXPECT_NE(s.ws().cell(30, 3)->text.find("WEEKDAY(C29,1)"), std::string::npos);
    EXPECT_EQ(s.text("BP29"), "27");  // 9/27, the 132nd day
}

TEST(OverallSchedule, TierStartingOnAFirstDayGetsBothLabelAndHairline) {
    // Starts 2020/6/2, so column C of tier 1 is 6/1; tier 2 begins on 8/6.
    // C3's hairline gives way to the frame drawn later on the same edge.
    Schedule s({{"Edit214", "2020/6/2"}, {"ComboBox96", "2"}});
    struct Label {
        const char* cell;
        const char* text;
        bool hairline;
    };
    // 7/1 is 30 days after 6/1, so column 33, AG. Tier 2 starts on 8/6, making 9/1 26 days on,
    // column 29, AC. C28 is labelled only as a tier start, so it has no hairline.
    const Label labels[] = {
        {"C3", "6月", false}, {"D3", "", false}, {"AG3", "7月", true},
        {"C28", "8月", false}, {"AC28", "9月", true},
    };
    for (const Label& label : labels) {
        SCOPED_TRACE(label.cell);
        EXPECT_EQ(s.text(label.cell), label.text);
        EXPECT_EQ(s.style(label.cell).borders[kLeft] == kHairline, label.hairline);
    }
}

TEST(OverallSchedule, TierLayoutsGridAndFourthNote) {
    struct Case {
        const char* count;
        std::vector<int> firstRows;
        const char* fourthNote;
    };
    // The fourth note moves from D10 to D15 from six tiers on: with seven, row 10 is already the
    // second tier's month row, while row 15 is a work row in both layouts. The last case shows
    // that a leading blank and a plus sign are accepted in the count.
    const Case cases[] = {
        {"1", {3}, "D10"},
        {"2", {3, 28}, "D10"},
        {"3", {3, 19, 36}, "D10"},
        {"4", {3, 15, 27, 40}, "D10"},
        {"5", {3, 13, 23, 33, 43}, "D10"},
        {"6", {3, 11, 19, 27, 35, 43}, "D15"},
        {"7", {3, 10, 17, 24, 31, 38, 45}, "D15"},
        {"9", {3, 10, 17, 24, 31, 38, 45}, "D15"},  // beyond the list: drawn as seven
        {" +3", {3, 19, 36}, "D10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("tiers ") + c.count);
        // 2020/5/4 is a Monday: the running date starts on Sunday 5/3, so
        // column C of tier 1 is a Sunday, and never again in later tiers.
        Schedule s({{"Edit214", "2020/5/4"}, {"ComboBox96", c.count}});
        // The loop below takes its rows from the expected list, so a wrong layout stops the case
        // here instead of failing on every later check.
        ASSERT_EQ(tierFirstRows(s), c.firstRows);
        for (std::size_t t = 0; t < c.firstRows.size(); ++t) {
            const int first = c.firstRows[t];
            // A tier ends just above the next one, and the last tier ends at row 52. Three tiers
            // cover rows 3 to 18, 19 to 35 and 36 to 52.
            const int last = t + 1 < c.firstRows.size() ? c.firstRows[t + 1] - 1 : 52;
            SCOPED_TRACE("tier from row " + std::to_string(first));
            // Day numbers run on from tier to tier.
            EXPECT_DOUBLE_EQ(s.ws().cell(first + 1, 3)->number, 43954 + 66.0 * t);
            // Header lines above the month, day and weekday rows and below the weekday row.
            for (int col : {3, 68}) {
                for (int row : {first, first + 1, first + 2})
                    EXPECT_EQ(s.style(at(col, row)).borders[kTop].lineStyle, LineStyle::HeavyFrame) << at(col, row);
                EXPECT_EQ(s.style(at(col, first + 2)).borders[kBottom].lineStyle, LineStyle::HeavyFrame)
                    << at(col, first + 2);
                EXPECT_EQ(s.style(at(col, first + 1)).horizontalAlignment, HorizontalAlignment::Center)
                    << at(col, first + 1);
                EXPECT_EQ(s.style(at(col, first + 1)).numberFormat, "d") << at(col, first + 1);
            }
            // Column 69 is BQ: the header lines must end at BP and not run into the margin.
            EXPECT_EQ(s.style(at(69, first)).borders[kTop].lineStyle, LineStyle::None);
            // Grid: between work rows and day columns, to the tier's last row.
            EXPECT_EQ(s.style(at(3, first + 4)).borders[kTop], kHairline);
            EXPECT_EQ(s.style(at(68, last)).borders[kTop], kHairline);
            EXPECT_EQ(s.style(at(4, first + 1)).borders[kLeft], kHairline);
            EXPECT_EQ(s.style(at(68, last)).borders[kLeft], kHairline);
            // The first work row's top edge is the heavy line under the weekday row, so the
            // hairlines between work rows begin one row lower.
            EXPECT_NE(s.style(at(3, first + 3)).borders[kTop], kHairline);
            // The Sunday column is shaded from the weekday row to the last row.
            const int sunday = t == 0 ? 3 : 3 + (7 - 66 * int(t) % 7) % 7;
            EXPECT_EQ(s.text(at(sunday, first + 2)), kSunday);
            EXPECT_NE(s.style(at(sunday, first + 1)).fillColor, ColorIndex::Ivory);
            EXPECT_EQ(s.style(at(sunday, first + 2)).fillColor, ColorIndex::Ivory);
            EXPECT_EQ(s.style(at(sunday, last)).fillColor, ColorIndex::Ivory);
            // Shading must stop at the tier's end and leave the next tier's month row, or the row
            // below the chart, unfilled.
            EXPECT_NE(s.style(at(sunday, last + 1)).fillColor, ColorIndex::Ivory);
        }
        EXPECT_EQ(s.text(c.fourthNote), " ※別紙で工程表を作成して添付してもＯＫです。");
        EXPECT_EQ(s.text(c.fourthNote == std::string("D10") ? "D15" : "D10").find(" ※別紙で工程表を作成して添付してもＯＫです。"), std::string::npos);
    }
}

TEST(OverallSchedule, WeekendColoursWithAndWithoutShading) {
    for (const char* shaded : {"1", "0"}) {
        SCOPED_TRACE(std::string("CheckBox59=") + shaded);
        Schedule s({{"Edit214", "2020/5/1"}, {"CheckBox59", shaded}});  // C: Thursday 4/30
        for (int col = 3; col <= 68; ++col) {
            // The expected colours follow the weekday that the sheet itself evaluates. A calendar
            // shifted by a day would still agree with them, which is why E5 and F5 are checked
            // against fixed names after the loop.
            const std::string weekday = s.text(at(col, 5));
            const ColorIndex font = weekday == kSaturday ? ColorIndex::Blue
                                    : weekday == kSunday ? ColorIndex::Red
                                                         : ColorIndex::None;
            const ColorIndex fill =
                weekday == kSunday && shaded == std::string("1") ? ColorIndex::Ivory : ColorIndex::None;
            ASSERT_EQ(s.style(at(col, 5)).fontColor, font) << at(col, 5) << " " << weekday;
            // Row 52 is the last chart row, so a fill found there shows that the shading runs the
            // full height. CheckBox59 changes only this fill; the weekday font colours are the
            // same either way.
            ASSERT_EQ(s.style(at(col, 52)).fillColor, fill) << at(col, 52);
        }
        EXPECT_EQ(s.text("E5"), kSaturday);
        EXPECT_EQ(s.text("F5"), kSunday);
    }
}

TEST(OverallSchedule, NoTierStillWritesHeadingFrameAndNotes) {
    // A count of zero or below is understood as no tiers and does not fail the run, unlike text
    // that is not a number.
    for (const char* count : {"0", "-2"}) {
        SCOPED_TRACE(count);
        Schedule s({{"Edit214", "2020/5/1"}, {"ComboBox96", count}});
        EXPECT_EQ(s.ws().kind("C4"), Cell::Kind::Empty);
        EXPECT_EQ(s.ws().kind("C5"), Cell::Kind::Empty);
        // With no tier there is no grid and no calendar, yet the frame still spans rows 3 to 52
        // and the notes keep their usual rows.
        EXPECT_NE(s.style("C7").borders[kTop], kHairline);
        EXPECT_NE(s.style("D4").borders[kLeft], kHairline);
        for (int col = 3; col <= 68; ++col) ASSERT_EQ(s.style(at(col, 52)).fillColor, ColorIndex::None);
        EXPECT_EQ(s.text("B3"), "工事項目");
        EXPECT_EQ(s.style("B3").borders[kTop].lineStyle, LineStyle::HeavyFrame);
        EXPECT_EQ(s.style("BP3").borders[kTop].lineStyle, LineStyle::HeavyFrame);
        EXPECT_EQ(s.style("B52").borders[kLeft].lineStyle, LineStyle::HeavyFrame);
        EXPECT_EQ(s.style("B52").borders[kRight].lineStyle, LineStyle::HeavyFrame);
        EXPECT_EQ(s.style("BQ3").borders[kLeft].lineStyle, LineStyle::HeavyFrame);
        EXPECT_EQ(s.style("BP52").borders[kBottom].lineStyle, LineStyle::HeavyFrame);
        EXPECT_EQ(s.style("B5").borders[kBottom].lineStyle, LineStyle::HeavyFrame);
        EXPECT_EQ(s.text("D7"), " ※日付は【日付属性の日表示】にしています。　※セルの右下にマウスを持っていき引き伸ばす事で連続コピーが可能です。");
        EXPECT_EQ(s.text("D8"), " ※曜日は【 日付を基に表示 】させています。");
        EXPECT_EQ(s.text("D9"), " ※工期が長すぎる場合は、曜日の行を消して１５日間隔で使う方法をお勧めします。");
        EXPECT_EQ(s.text("D10"), " ※別紙で工程表を作成して添付してもＯＫです。");
    }
}

TEST(OverallSchedule, OnlyUnderstoodInputsReachTheFormAndTheWorkbook) {
    struct Case {
        Settings changes;
        const char* startAfter;  // nullptr: the run fails and Edit214 keeps its text
    };
    // Edit90 and Edit91 matter only while Edit214 holds the placeholder. Their text is joined as
    // typed, so "05" gives "2020/05/1". A count may start with a blank but not end with one, and a
    // date needs a four-digit year, slashes, at most two digits for the month and a day that
    // exists.
    const Case cases[] = {
        {{{"ComboBox96", "7"}}, "2020/5/1"},
        {{{"Edit91", "05"}}, "2020/05/1"},
        {{{"Edit214", "2020/05/01"}}, "2020/05/01"},
        {{{"ComboBox96", "abc"}}, nullptr},
        {{{"ComboBox96", ""}}, nullptr},
        {{{"ComboBox96", "2 "}}, nullptr},
        {{{"Edit90", ""}}, nullptr},
        {{{"Edit91", ""}}, nullptr},
        {{{"Edit91", "13"}}, nullptr},
        {{{"Edit90", "R2"}}, nullptr},
        {{{"Edit214", "2020/2/30"}}, nullptr},
        {{{"Edit214", "1899/12/30"}}, nullptr},  // the chart would start before the date scale
        {{{"Edit214", "9999/12/1"}}, nullptr},   // and run past its end
        {{{"Edit214", "2020-05-01"}}, nullptr},
        {{{"Edit214", "20/5/1"}}, nullptr},
        {{{"Edit214", "2020/5/1/"}}, nullptr},
        {{{"Edit214", "2020/005/1"}}, nullptr},
        {{{"Edit214", "\uFF12\uFF10\uFF12\uFF10/5/1"}}, nullptr},  // full-width digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changes.front().first + "=" + c.changes.front().second);
        auto form = std::make_unique<Form>();
        testing::createForm(*form);
        testing::apply(*form, c.changes);
        // Taken after the changes but before the run, so a rejected Edit214 is compared with the
        // text the case put there.
        const std::string before = form->text("Edit214");
        form->setChecked("CheckBox47", true);
        // Runs the whole export instead of the fixture, because here a failure comes back in the
        // result, with a null workbook, and is not thrown.
        ExportedWorkbook result = Button128Click(*form, workbook::embeddedApplication());
        EXPECT_EQ(result.workbook != nullptr, c.startAfter != nullptr);
        EXPECT_EQ(form->text("Edit214"), c.startAfter ? c.startAfter : before);
        // When Edit90, Edit91 or the tier count is at fault, Edit214 must still show the
        // placeholder: no half-built date may be stored.
        if (!c.startAfter && c.changes.front().first != "Edit214") {
            EXPECT_EQ(before, kPlaceholder);
        }
        if (!c.startAfter) {  // the failure names the input: the tier count, or the start date it came from
            // A bad Edit90 or Edit91 is reported under Edit214, the field the start date belongs
            // to, quoting the text still in it.
            const std::string input = c.changes.front().first == "ComboBox96" ? "ComboBox96" : "Edit214";
            EXPECT_TRUE(result.failure.text.starts_with("sheet 14 \"6.全体工程表\": 全体工程表 ( 開始日 段 ) (" + input +
                                                   ") \"" + form->text(input) + "\": "))
                << result.failure.text;
        }
        // Checked for both outcomes: kidou is 0 after a failed run as well as after a successful
        // one.
        EXPECT_EQ(form->kidou, 0);
    }
}

}  // namespace
}  // namespace krb
