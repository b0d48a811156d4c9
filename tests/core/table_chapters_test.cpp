// The four ruled-table sheets (filings, work division, materials, shop
// drawings) where the order of the calls or the engine's own state tells
// more than a saved workbook: a failing colour number, the progress step,
// the order of an entry's writes and of the ruling steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "inputs/form.h"
#include "tests/core/chapter_fixture.h"
#include "tests/core/export_recording_sheet.h"

namespace krb {
namespace {

using testing::Log;
using testing::Settings;

// Passed to the chapter writer and read back as the form's progress position. It does not pick the
// sheet: the recorded tests write to worksheet 1 whatever this number is.
constexpr int kSheetIndex = 10;

TEST(TableChapters, NonIntegerColourFailsAtTheTailAfterTheBody) {
    // (box, a cell the body wrote, the page label cell)
    struct Case {
        const char *box, *bodyCell, *labelCell;
    };
    // Each body cell is one that is filled before the colour is read. For CheckBox54, B37 holds
    // the last of the thirty drawing numbers, so finding it filled shows that the whole list was
    // written.
    for (const Case& c : {Case{"CheckBox51", "B9", "J1"}, Case{"CheckBox52", "B7", "G1"},
                          Case{"CheckBox53", "B7", "F1"}, Case{"CheckBox54", "B37", "G1"}}) {
        SCOPED_TRACE(c.box);
        testing::ChapterSheet s;
        s.form.setText("ComboBox10", "5.5");
        // The exception does not roll the sheet back: cells written before it keep their text, and
        // the page label, which comes after the colour, stays empty.
        EXPECT_THROW(s.write(c.box, "1", kSheetIndex), sheet::SheetError);
        EXPECT_NE(s.text(c.bodyCell), "");
        EXPECT_EQ(s.text(c.labelCell), "");
        EXPECT_EQ(s.form.progressPosition(), kSheetIndex);  // the progress step comes before the band
    }
}

// Runs a chapter against a sheet that logs each call as a line of text, so tests can compare the
// order of steps that a saved workbook would not show.
class RecordedChapter : public ::testing::Test {
protected:
    void SetUp() override {
        testing::createForm(form);
        // A valid colour number, so that the chapters run to their end; it comes back in the log
        // as InteriorColorIndex 55.
        form.setText("ComboBox10", "55");
    }
    // The settings go on top of the form SetUp made. The log is not emptied, so a second write in
    // one test would add to the first one's calls.
    Log write(const char* box, const Settings& settings) {
        testing::apply(form, settings);
        testing::writeChapter(box, form, sheet, "1", kSheetIndex);
        return testing::callsOn(log, 1);
    }
    // The calls from the first one equal to `first` on, `count` of them.
    static Log from(const Log& calls, const std::string& first, std::size_t count) {
        auto start = std::find(calls.begin(), calls.end(), first);
        // When the first call is not found the result is empty, so the comparison fails and prints
        // what was expected.
        if (start == calls.end()) return {};
        // The count is cut to what is left, so a log that ends early gives a shorter list and not
        // a read past its end.
        return Log(start, start + std::min<std::size_t>(count, calls.end() - start));
    }

    Log log;
    Form form;
    // The members are built in the order they are declared: the application needs the log, and the
    // sheet is taken from the application.
    testing::RecordingApplication app{log, 1};
    sheet::Worksheet& sheet = app.workbooksAdd().worksheets(1);
};

TEST_F(RecordedChapter, FilingEntryWritesTheDateLabelAfterTheSubmitter) {
    const Log calls = write("CheckBox51", {{"RadioButton24", "0"}, {"RadioButton25", "1"}, {"Edit63", "北斗"}});
    // H11 is written after E12 although it lies a row higher, so the calls do not simply run down
    // the sheet.
    EXPECT_EQ(from(calls, "C11 Value ■電力申請書類(低圧)", 8),
              (Log{"C11 Value ■電力申請書類(低圧)", "G11 Value 【申請届】", "C12 Value 　　提  出  者 :", "E12 Value 北斗",
                   "H11 Value     提出予定日 :", "H11 FontColorIndex 3", "C13 Value     部      数 :",
                   "E13 Value  1 部"}));
}

TEST_F(RecordedChapter, RedMarkTakesItsColourBeforeItsValue) {
    Settings none;
    // Of the boxes listed only 5 is ticked; those not listed keep the state createForm gave them.
    for (int box : {4, 5, 11, 12, 13, 14, 17, 21, 22, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41})
        none.emplace_back("CheckBox" + std::to_string(box), box == 5 ? "1" : "0");
    const Log calls = write("CheckBox52", none);
    // Only E11 gets a colour, and gets it before its mark; the marks in E9 and E13 follow their
    // labels with no colour call between.
    EXPECT_EQ(from(calls, "B9 Value 1", 9),
              (Log{"B9 Value 1", "C9 Value 受変電設備工事", "E9 Value 〇", "B11 Value 2", "C11 Value 梁鉄筋の開口補強",
                   "E11 FontColorIndex 3", "E11 Value 〇", "B12 Value 3", "C12 Value 天井下地の開口補強"}));
    EXPECT_EQ(from(calls, "C13 Value 照明器具の天井ボード開口", 2),
              (Log{"C13 Value 照明器具の天井ボード開口", "E13 Value 〇"}));
}

// The ruling of the materials table, down to the last listed material.
TEST_F(RecordedChapter, MaterialsRulingInItsStepsOrder) {
    Settings everything = {{"ComboBox58", "x"}, {"ComboBox59", "x"}};
    // With these boxes ticked the table runs down to row 27, the row its rules and its last
    // material share.
    for (int box = 4; box <= 41; ++box) everything.emplace_back("CheckBox" + std::to_string(box), "1");
    const Log calls = write("CheckBox53", everything);
    // The rules already reach row 27 before the first name is written in B10, so the length of the
    // table must be known before the list is filled.
    EXPECT_EQ(from(calls, "B7:F7 Borders3 LineStyle 12", 11),
              (Log{"B7:F7 Borders3 LineStyle 12", "A7:A27 Borders2 LineStyle 12", "G7:G27 Borders1 LineStyle 12",
                   "B8:F27 HorizontalAlignment 3", "B8:F27 Borders3 LineStyle 1", "C7:F27 Borders1 LineStyle 1",
                   "B27:F27 Borders4 LineStyle 12", "B9:F9 Borders3 LineStyle 12", "D8:F8 Borders3 LineStyle 1",
                   "B10 Value  気中開閉器", "B11 Value  受変電設備"}));
    // This alignment must follow the ruling: it replaces the value 3 set on B8:F27 from row 10
    // down.
    EXPECT_EQ(from(calls, "B27 Value  電 線 管", 2), (Log{"B27 Value  電 線 管", "B10:F100 HorizontalAlignment 6"}));
}

// The whole sheet: it reads nothing from the job but the site name.
TEST_F(RecordedChapter, ShopDrawingScheduleInItsStepsOrder) {
    // The list is compared with the whole log, so one call added, dropped or moved in the chapter
    // fails the test.
    Log expected = {"Name 1.施工図作成予定表", "A1:J100 FontName ＭＳ 明朝", "A1:A100 RowHeight 16.5",
                    "A7 RowHeight 28.5", "B8:G8 HorizontalAlignment 3", "B9:B48 HorizontalAlignment 3",
                    "C9:C48 HorizontalAlignment 6", "D9:G48 HorizontalAlignment 3",
                    "PageSetup TopMargin 0", "PageSetup BottomMargin 0", "PageSetup RightMargin 0",
                    "PageSetup LeftMargin 0", "I1 VPageBreak", "A49 HPageBreak",
                    "Columns(1) ColumnWidth 6", "Columns(2) ColumnWidth 5", "Columns(3) ColumnWidth 32",
                    "Columns(4) ColumnWidth 5", "Columns(5) ColumnWidth 11", "Columns(6) ColumnWidth 11",
                    "Columns(7) ColumnWidth 11", "Columns(8) ColumnWidth 2", "PageSetup Zoom 100",
                    "PageSetup CenterHorizontally 1", "PageSetup PaperSize 9", "PageSetup Orientation 1",
                    "B4 Value 1.施工図作成予定表", "B4 Bold 1", "B6 Value 現場名 【 北斗 】 作業所"};
    for (const char* header : {"B7 No.", "C7 図面名称", "D7 縮尺", "E7 作成予定日", "F7 提出完了日", "G7 確認完了日"}) {
        // The first two characters are the cell and the text starts after the space: "C7 図面名称"
        // gives C7 and, from offset 3, 図面名称.
        const std::string cell = std::string(header).substr(0, 2);
        expected.push_back(cell + " HorizontalAlignment 3");
        expected.push_back(cell + " Value " + (header + 3));
    }
    for (const char* rule : {"B7:G8 Borders3 LineStyle 12", "A7:A46 Borders2 LineStyle 12",
                             "H7:H46 Borders1 LineStyle 12", "B9:G46 HorizontalAlignment 3", "B9:G46 Borders3 Weight 1",
                             "B9:G46 Borders3 LineStyle 1", "C7:G46 Borders1 LineStyle 1",
                             "B46:G46 Borders4 LineStyle 12"})
        expected.push_back(rule);
    // The numbers run from E-1 in B8 to E-30 in B37, while the rules go on to row 46 and leave
    // nine blank rows.
    for (int k = 1; k <= 30; ++k) expected.push_back("B" + std::to_string(7 + k) + " Value E-" + std::to_string(k));
    // The coloured band comes after the body, the order on which the failing colour test above
    // relies.
    for (const char* tail : {"A1:H1 InteriorColorIndex 55", "A1:H1 FontColorIndex 2", "G1 Value           P1",
                             "B6:H6 MergeCells 1", "B6:H6 ShrinkToFit 1", "PageSetup PrintArea A1:H100"})
        expected.push_back(tail);

    EXPECT_EQ(write("CheckBox54", {{"Edit55", "北斗"}}), expected);
    // The progress step is no call on the sheet, so it is checked on the form.
    EXPECT_EQ(form.progressPosition(), kSheetIndex);
}

}  // namespace
}  // namespace krb
