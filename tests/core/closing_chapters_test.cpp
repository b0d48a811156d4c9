// The safety management, emergency contact, inspection plan and handover
// plan sheets as the spreadsheet sees them written: the set-up calls in
// their order, the emergency chart's boxes drawn in the order that decides
// the lines they share, and the colour number read at the tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/core/chapter_fixture.h"
#include "tests/core/export_recording_sheet.h"
#include "workbook/engine.h"

namespace krb {
namespace {

using testing::Log;
using workbook::Border;

constexpr int kSheetIndex = 8;
constexpr int kLeft = 0, kTop = 2, kBottom = 3;  // CellStyle::borders

// Every call of one chapter written as chapter 3 on a recording sheet.
struct Recorded {
    Log log;
    Form form;
    testing::RecordingApplication app{log, 1};
    sheet::Worksheet& sheet = app.workbooksAdd().worksheets(1);

    explicit Recorded(std::string_view box) {
        testing::createForm(form);
        form.setText("ComboBox10", "55");
        form.setText("Edit55", "北斗ビル");
        testing::writeChapter(box, form, sheet, "3", kSheetIndex);
    }
    Log calls() const { return testing::callsOn(log, 1); }
    // The `count` calls from the first that equals `first`.
    Log from(const std::string& first, std::size_t count) const {
        const Log all = calls();
        auto start = std::find(all.begin(), all.end(), first);
        if (start == all.end()) return {};
        return Log(start, start + std::min<std::ptrdiff_t>(count, all.end() - start));
    }
};

struct Layout {
    const char* fontRange;
    const char* typeface;
    const char* rowHeight;
    std::vector<const char*> justified;
    const char* columnBreak;
    std::vector<const char*> rowBreaks;
    std::vector<const char*> widths;  // of columns 1, 2, ...
};

Log setUpCalls(const std::string& name, const Layout& layout) {
    Log calls = {"Name " + name, std::string(layout.fontRange) + " FontName " + layout.typeface,
                 std::string("A1:A100 RowHeight ") + layout.rowHeight};
    for (const char* range : layout.justified) calls.push_back(std::string(range) + " HorizontalAlignment 6");
    for (const char* call :
         {"PageSetup TopMargin 0", "PageSetup BottomMargin 0", "PageSetup RightMargin 0", "PageSetup LeftMargin 0"})
        calls.push_back(call);
    calls.push_back(std::string(layout.columnBreak) + " VPageBreak");
    for (const char* row : layout.rowBreaks) calls.push_back(std::string(row) + " HPageBreak");
    for (std::size_t i = 0; i < layout.widths.size(); ++i)
        calls.push_back("Columns(" + std::to_string(i + 1) + ") ColumnWidth " + layout.widths[i]);
    for (const char* call : {"PageSetup Zoom 100", "PageSetup CenterHorizontally 1", "PageSetup PaperSize 9",
                             "PageSetup Orientation 1"})
        calls.push_back(call);
    return calls;
}

const std::vector<const char*> kTextColumns = {"6", "8", "8", "8", "8", "8", "8", "8", "8", "15"};
const Layout kTextLayout{"A1:J100", "ＭＳ 明朝", "16.5", {}, "K1", {"A49"}, kTextColumns};
const Layout kJustifiedTextLayout{"A1:J100", "ＭＳ 明朝", "16.5", {"I8:I100"}, "K1", {"A49"}, kTextColumns};
const Layout kChartLayout{"A1:Y100", "ＭＳ Ｐ明朝", "19.5", {}, "Z1", {"A49", "A97"},
                          {"6", "1", "2", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3",
                           "2", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3"}};

TEST(ClosingChapters, SetUpInOrderThenTheTitle) {
    struct Case {
        const char* box;
        std::string name;
        const Layout& layout;
        Log then;
    };
    const Case cases[] = {
        {"CheckBox55", "3.安全管理", kTextLayout, {"B4 Value 3.安全管理", "B4 Bold 1"}},
        {"CheckBox56", "3.緊急連絡体制", kChartLayout,
         {"B4 Value 3.緊急連絡体制", "B4 Bold 1", "B6 Value 現場名 【 北斗ビル 】 作業所"}},
        {"CheckBox57", "3.検査計画", kJustifiedTextLayout, {"B5 Value 3.検査計画", "B5 Bold 1"}},
        {"CheckBox58", "3.引渡計画", kTextLayout, {"B5 Value 3.引渡計画", "B5 Bold 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Log expected = setUpCalls(c.name, c.layout);
        expected.insert(expected.end(), c.then.begin(), c.then.end());
        Log calls = Recorded(c.box).calls();
        ASSERT_GE(calls.size(), expected.size());
        calls.resize(expected.size());
        EXPECT_EQ(calls, expected);
    }
}

// The colour number is read at the tail: the body is written, then the run
// fails before the band.
TEST(ClosingChapters, NonIntegerColourNumberFailsAtTheTail) {
    const std::pair<const char*, const char*> lastCells[] = {
        {"CheckBox55", "B44"}, {"CheckBox56", "E39"}, {"CheckBox57", "C34"}, {"CheckBox58", "C41"}};
    for (const auto& [box, lastCell] : lastCells) {
        for (const char* colour : {"5.5", "abc", ""}) {
            SCOPED_TRACE(std::string(box) + " " + colour);
            testing::ChapterSheet s;
            s.form.setText("ComboBox10", colour);
            EXPECT_THROW(s.write(box, "1", kSheetIndex), sheet::SheetError);
            EXPECT_NE(s.text(lastCell), "");
            EXPECT_EQ(s.style("A1").fillColor, sheet::ColorIndex::None);
        }
    }
}

TEST(EmergencyContacts, AccidentBoxWrittenThenFramed) {
    EXPECT_EQ(Recorded("CheckBox56").from("C8:N9 MergeCells 1", 10),
              (Log{"C8:N9 MergeCells 1", "C8:N9 HorizontalAlignment 3", "C8:N9 FontSize 16",
                   "C8:N9 Value 災害・事故発生   【発見者】", "C8:N9 InteriorColorIndex 14", "C8:N9 FontColorIndex 2",
                   "C8:N9 Borders1 LineStyle 12", "C8:N9 Borders2 LineStyle 12", "C8:N9 Borders3 LineStyle 12",
                   "C8:N9 Borders4 LineStyle 12"}));
}

// Rules between the rows first, then the heavier edges; for a manager box
// the rules reach the row below it, whose top the bottom edge then takes.
TEST(EmergencyContacts, BoxFramesDrawRulesBeforeEdges) {
    const Recorded r("CheckBox56");
    auto frame = [](const std::string& rules, const std::string& top, const std::string& left,
                    const std::string& whole, const std::string& bottom) {
        return Log{rules + " Borders3 LineStyle 1", top + " Borders3 Weight 3", top + " Borders3 LineStyle 1",
                   left + " Borders1 Weight 3", left + " Borders1 LineStyle 1", whole + " Borders2 Weight 3",
                   whole + " Borders2 LineStyle 1", bottom + " Borders4 Weight 3", bottom + " Borders4 LineStyle 1"};
    };
    EXPECT_EQ(r.from("E12:L16 Borders3 LineStyle 1", 9), frame("E12:L16", "E12:L12", "E12:E15", "E12:L15", "E15:L15"));
    EXPECT_EQ(r.from("O12:V16 Borders3 LineStyle 1", 9), frame("O12:V16", "O12:V12", "O12:O15", "O12:V15", "O15:V15"));
    EXPECT_EQ(r.from("O33:V34 Borders3 LineStyle 1", 9), frame("O33:V34", "O33:V33", "O33:O34", "O33:V34", "O34:V34"));
    // The contact's name is made red after it is written.
    EXPECT_EQ(r.from("O18:V18 MergeCells 1", 5),
              (Log{"O18:V18 MergeCells 1", "O18:V18 HorizontalAlignment 3", "O18:V18 ShrinkToFit 1",
                   "O18:V18 Value 〇〇〇病院", "O18:V18 FontColorIndex 3"}));
}

TEST(EmergencyContacts, LaterBottomEdgeWinsOverTheRuleBelowTheManagerBoxes) {
    testing::ChapterSheet s("CheckBox56", {{"ComboBox10", "55"}});
    const Border medium{sheet::LineStyle::Continuous, sheet::BorderWeight::Medium},
        thin{sheet::LineStyle::Continuous, sheet::BorderWeight::Thin};
    for (const char* column : {"E", "L", "O", "V"}) {
        SCOPED_TRACE(column);
        const std::string c = column;
        EXPECT_EQ(s.style(c + "15").borders[kBottom], medium);
        EXPECT_EQ(s.style(c + "16").borders[kTop], Border{});
        EXPECT_EQ(s.style(c + "15").borders[kTop], thin);  // the rules between the rows stay
    }
    // The connector down from the contractor's box starts at that edge.
    EXPECT_EQ(s.style("I16").borders[kLeft], (Border{sheet::LineStyle::Continuous, sheet::BorderWeight::Thick}));
}

}  // namespace
}  // namespace krb
