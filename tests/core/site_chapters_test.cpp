// The site chapters (temporary works plan, general and heavy equipment
// delivery plans) read back from the embedded spreadsheet: the printed page
// each sets up, the year heads as the sheet shows them, and the colour number
// each reads for its own band.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/core/chapter_fixture.h"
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
        EXPECT_EQ(page.paperSize, 9);
        EXPECT_EQ(page.orientation, 1);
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
        EXPECT_EQ(s.style("E102").horizontalAlignment, 3);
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
