// The site chapters (temporary works plan, general and heavy equipment
// delivery plans) read back from the embedded spreadsheet: the printed page
// each sets up, the year heads as the sheet shows them, and the colour number
// each reads for its own band.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/core/chapter_fixture.h"
#include "tests/core/export_recording_sheet.h"
#include "workbook/engine.h"

namespace krb {
namespace {

using testing::ChapterSheet;

TEST(SiteChapters, PortraitA4PagesWithoutMargins) {
    const struct {
        const char* box;
        std::vector<double> widths;  // columns A, B, ...
        std::set<int> rowBreaks;
        int columnBreak;
        bool fittedWide;
        const char* typeface;
    } cases[] = {
        {"CheckBox48", {6, 10, 8, 8, 8, 8, 8, 8, 8, 8, 3}, {49}, 12, true, "ＭＳ 明朝"},
        {"CheckBox49", {6, 1, 1, 16, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2}, {49, 97}, 23, false,
         "ＭＳ Ｐ明朝"},
        {"CheckBox50", {6, 10, 8, 8, 8, 8, 8, 8, 8, 8, 3}, {49, 97}, 12, false, "ＭＳ 明朝"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ChapterSheet s(c.box, {});
        const workbook::PageSettings& page = s.ws().page();
        EXPECT_EQ(page.paperSize, sheet::PaperSize::A4);
        EXPECT_EQ(page.orientation, sheet::Orientation::Portrait);
        EXPECT_EQ(page.zoom, 100);
        EXPECT_TRUE(page.centerHorizontally);
        EXPECT_FALSE(page.centerVertically);
        EXPECT_EQ(page.fitToPages, c.fittedWide);
        for (double margin : {page.topMargin, page.bottomMargin, page.leftMargin, page.rightMargin})
            EXPECT_EQ(margin, 0);
        EXPECT_EQ(s.ws().hPageBreaks(), c.rowBreaks);
        EXPECT_EQ(s.ws().vPageBreaks(), std::set<int>{c.columnBreak});
        for (int column = 1; column <= int(c.widths.size()); ++column)
            EXPECT_EQ(s.ws().columnWidth(column), c.widths[column - 1]) << column;
        // The prepared rows: a hundred of them, in the sheet's typeface.
        EXPECT_EQ(s.ws().rowHeight(100), 16.5);
        EXPECT_EQ(s.ws().rowHeight(101), workbook::kDefaultRowHeight);
        EXPECT_EQ(s.style("A100").fontName, c.typeface);
        EXPECT_NE(s.style("A101").fontName, c.typeface);
    }
}

// The two drawing sheets share their geometry but not their step order: the
// temporary works plan sets its widths before its breaks and is fitted one
// page wide right after the zoom.
TEST(SiteChapters, DrawingSheetsSetUpInTheirOwnOrder) {
    const testing::Log widths = {"Columns(1) ColumnWidth 6",  "Columns(2) ColumnWidth 10", "Columns(3) ColumnWidth 8",
                                 "Columns(4) ColumnWidth 8",  "Columns(5) ColumnWidth 8",  "Columns(6) ColumnWidth 8",
                                 "Columns(7) ColumnWidth 8",  "Columns(8) ColumnWidth 8",  "Columns(9) ColumnWidth 8",
                                 "Columns(10) ColumnWidth 8", "Columns(11) ColumnWidth 3"};
    const testing::Log breaks = {"L1 VPageBreak", "A49 HPageBreak"};
    struct Case {
        const char* box;
        const char* name;
        std::vector<testing::Log> middle;  // after the margins, before the centring
    };
    const Case cases[] = {
        {"CheckBox48", "3.仮設計画", {widths, breaks, {"PageSetup Zoom 100", "PageSetup FitToPagesWide 1"}}},
        {"CheckBox50", "3.機器搬入計画(重量物)", {breaks, {"A97 HPageBreak"}, widths, {"PageSetup Zoom 100"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        testing::Log expected = {std::string("Name ") + c.name,
                                 "A1:J100 FontName ＭＳ 明朝",
                                 "A1:A100 RowHeight 16.5",
                                 "I8:I100 HorizontalAlignment 6",
                                 "PageSetup TopMargin 0",
                                 "PageSetup BottomMargin 0",
                                 "PageSetup RightMargin 0",
                                 "PageSetup LeftMargin 0"};
        for (const testing::Log& part : c.middle) expected.insert(expected.end(), part.begin(), part.end());
        for (const char* call : {"PageSetup CenterHorizontally 1", "PageSetup PaperSize 9", "PageSetup Orientation 1"})
            expected.push_back(call);

        testing::Log log;
        testing::RecordingApplication app{log, 1};
        Form form;
        testing::createForm(form);
        testing::writeChapter(c.box, form, app.workbooksAdd().worksheets(1), "3", 8);
        testing::Log calls = testing::callsOn(log, 1);
        ASSERT_GE(calls.size(), expected.size());
        calls.resize(expected.size());
        EXPECT_EQ(calls, expected);
    }
}

// The chart's two year heads, merged over the months of each year, as the
// sheet shows them.
TEST(SiteChapters, YearHeadsShowTheYearOfEachDateOrTheTextAsTyped) {
    const struct {
        const char *start, *completion, *startShown, *completionShown;
    } cases[] = {
        {"2020/5/1", "2020/12/30", "2020", "2020"},
        {"2020/10/1", "2021/3/31", "2020", "2021"},
        {"2020年10月1日", "2021/3", "2020", "2021"},
        {"未定", "12/30", "未定", "12/30"},
        {"2020", "", "2020", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start + std::string(" ") + c.completion);
        ChapterSheet s("CheckBox49", {{"Edit84", c.start}, {"Edit85", c.completion}});
        EXPECT_EQ(s.text("E102"), c.startShown);
        EXPECT_EQ(s.text("Q102"), c.completionShown);
        EXPECT_TRUE(s.ws().isMerged("E102:P102"));
        EXPECT_TRUE(s.ws().isMerged("Q102:U102"));
        EXPECT_EQ(s.style("E102").horizontalAlignment, sheet::HorizontalAlignment::Center);
        EXPECT_TRUE(s.style("Q102").shrinkToFit);
    }
}

TEST(SiteChapters, ColourNumberThatIsNotAnIntegerFailsTheChapter) {
    for (const char* box : {"CheckBox48", "CheckBox49", "CheckBox50"})
        for (const char* colour : {"1.5", "abc", ""})
            EXPECT_THROW(ChapterSheet(box, {{"ComboBox10", colour}}), sheet::SheetError) << box << " " << colour;
}

}  // namespace
}  // namespace krb
