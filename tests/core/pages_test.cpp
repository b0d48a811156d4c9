// Printed pages laid out from small sheets of the engine, measured with a
// stand-in font: where pages break, where text stands in its cell, when it
// shrinks, wraps or runs on, and which lines are ruled.
#include <gtest/gtest.h>

#include <memory>

#include "pages/cell_text.h"
#include "pages/page_spans.h"
#include "pages/sheet_pages.h"
#include "workbook/engine.h"

namespace krb::pages {
namespace {

using sheet::BorderWeight, sheet::Edge, sheet::HorizontalAlignment, sheet::LineStyle, sheet::VerticalAlignment;

// Half an em for ASCII, a whole em for the rest; lines of 0.8 + 0.2 em.
class StandInMetrics final : public FontMetrics {
public:
    double advance(const Face&, char32_t c) const override { return c < 0x80 ? 0.5 : 1.0; }
    double ascent(const Face&) const override { return 0.8; }
    double descent(const Face&) const override { return 0.2; }
};
const StandInMetrics kMetrics;
// A column nobody sized: 8 5/8 digits of 11 pt half-em digits (5.5 pt, held
// as 194 hundredths of a millimetre), held as 1673 hundredths.
constexpr double kColumn = 1673 * 72 / 2540.0;

struct Sheet {
    std::unique_ptr<sheet::Application> app = workbook::createApplication();
    sheet::Worksheet& ws = app->workbooksAdd().worksheets(1);
    const workbook::EngineWorksheet& view = workbook::inspect(ws);
    std::vector<Page> pages() const { return sheetPages(view, kMetrics); }
};

std::vector<std::string> texts(const Page& page) {
    std::vector<std::string> out;
    for (const TextRun& run : page.texts) out.push_back(run.text);
    return out;
}

TEST(PageSpans, BreakAtManualBreaksAndBeforeWhatDoesNotFit) {
    struct Case {
        std::vector<double> sizes;
        std::set<int> breaks;
        double room;
        std::vector<Span> spans;
    } cases[] = {
        {{0, 10, 10, 10}, {}, 30, {{1, 3}}},                    // exactly full
        {{0, 10, 10, 10}, {}, 25, {{1, 2}, {3, 3}}},            // the third does not fit
        {{0, 10, 10, 10, 10}, {3}, 100, {{1, 2}, {3, 4}}},       // a manual break starts a page
        {{0, 50, 10}, {}, 20, {{1, 1}, {2, 2}}},                 // too tall for any page: alone
        {{0, 10, 10, 10}, {1}, 100, {{1, 3}}},                   // a break above the first row does nothing
    };
    for (const Case& c : cases) EXPECT_EQ(pageSpans(c.sizes, c.breaks, c.room), c.spans);
}

TEST(CellText, StandsWhereItsAlignmentPutsIt) {
    const Box cell{100, 200, 60, 30};  // the text "ab": 11 pt wide, lines of 10 pt at 10 pt
    const double pad = kCellPadding;
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        bool number;
        double x, baseline;
    } cases[] = {
        {HorizontalAlignment::General, VerticalAlignment::Bottom, false, 100 + pad, 230 - pad - 2},
        {HorizontalAlignment::General, VerticalAlignment::Bottom, true, 160 - pad - 10, 230 - pad - 2},
        {HorizontalAlignment::Left, VerticalAlignment::Top, true, 100 + pad, 200 + pad + 8},
        {HorizontalAlignment::Right, VerticalAlignment::Center, false, 160 - pad - 10, 215 - 5 + 8},
        {HorizontalAlignment::Center, VerticalAlignment::Center, false, 130 - 5, 215 - 5 + 8},
    };
    for (const Case& c : cases) {
        CellText text{"ab", {"ＭＳ Ｐゴシック"}, 10, 0, c.horizontal, c.vertical, c.number, false};
        const auto runs = placeText(text, cell, cell, kMetrics);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_NEAR(runs[0].x, c.x, 1e-9) << int(c.horizontal);
        EXPECT_NEAR(runs[0].baseline, c.baseline, 1e-9) << int(c.vertical);
    }
}

TEST(CellText, ShrinksToItsCellOnlyWhenItDoesNotFit) {
    const Box cell{0, 0, 20 + 2 * kCellPadding, 20};
    CellText text{"工事名称", {"ＭＳ Ｐゴシック"}, 10, 0, HorizontalAlignment::Center, VerticalAlignment::Center,
                  false, true};
    EXPECT_DOUBLE_EQ(placeText(text, cell, cell, kMetrics)[0].size, 5);  // 40 pt into 20
    text.text = "工";
    EXPECT_DOUBLE_EQ(placeText(text, cell, cell, kMetrics)[0].size, 10);
}

TEST(CellText, JustifiedTextWrapsWithoutStartingALineWithAClosingMark) {
    const Box cell{0, 0, 40 + 2 * kCellPadding, 100};  // four ideographs a line
    CellText text{"本工事は、電気設備", {"ＭＳ Ｐ明朝"}, 10, 0, HorizontalAlignment::Justify,
                  VerticalAlignment::Top, false, true};
    const auto runs = placeText(text, cell, cell, kMetrics);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "本工事");  // 、 goes down with は
    EXPECT_EQ(runs[1].text, "は、電気");
    EXPECT_EQ(runs[2].text, "設備");
    EXPECT_DOUBLE_EQ(runs[1].baseline - runs[0].baseline, 10);  // a line apart
    EXPECT_DOUBLE_EQ(runs[0].size, 10);                         // wrapped text does not shrink
}

TEST(CellText, LatinWordsStayWholeAndJustifiedLinesFillTheCell) {
    const Box cell{0, 0, 55 + 2 * kCellPadding, 100};  // eleven letters a line
    CellText text{"cable tray and conduit", {"ＭＳ Ｐ明朝"}, 10, 0, HorizontalAlignment::Justify,
                  VerticalAlignment::Top, false, false};
    const auto runs = placeText(text, cell, cell, kMetrics);
    ASSERT_EQ(texts(Page{"", 0, 0, {}, {}, runs}), (std::vector<std::string>{"cable", "tray", "and conduit"}));
    EXPECT_DOUBLE_EQ(runs[1].x + 4 * 5, cell.right() - kCellPadding);  // "tray" ends where the line does
    EXPECT_DOUBLE_EQ(runs[2].x, kCellPadding);  // the last line is not spread
}

TEST(SheetPages, TextRunsOnOverEmptyCellsOnlyAsTheApplicationLetsIt) {
    struct Case {
        const char* name;
        HorizontalAlignment alignment;
        bool neighbour, merge, shrink;
        double clipLeft, clipRight;  // in columns from A's left edge
    } cases[] = {
        {"left runs right", HorizontalAlignment::Left, false, false, false, 2, 4},
        {"up to a cell with content", HorizontalAlignment::Left, true, false, false, 2, 3},
        {"right runs left", HorizontalAlignment::Right, false, false, false, 1, 3},
        {"centred both ways", HorizontalAlignment::Center, false, false, false, 1, 4},
        {"a merged area keeps it", HorizontalAlignment::Left, false, true, false, 2, 3},
        {"shrunk text does not run", HorizontalAlignment::Left, false, false, true, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s;
        s.ws.range("C2").setValue("工事工事工事");  // 66 pt in a 47.4 pt column
        s.ws.range("C2").setHorizontalAlignment(c.alignment);
        s.ws.range("A1").setValue("x");
        s.ws.range("F3").setValue("x");  // the used range goes to F
        if (c.neighbour) s.ws.range("D2").setValue("y");
        if (c.merge) s.ws.range("C2:C3").setMergeCells(true);
        if (c.shrink) s.ws.range("C2").setShrinkToFit(true);
        const auto pages = s.pages();
        ASSERT_EQ(pages.size(), 1u);
        const double a = pages[0].texts[0].x - kCellPadding;  // A's left edge, from A1's text
        const TextRun* run = nullptr;
        for (const TextRun& t : pages[0].texts)
            if (t.text == "工事工事工事") run = &t;
        ASSERT_NE(run, nullptr);
        EXPECT_NEAR(run->clip.left, a + c.clipLeft * kColumn, 1e-6);
        EXPECT_NEAR(run->clip.right(), a + c.clipRight * kColumn, 1e-6);
    }
}

TEST(SheetPages, PagesBreakDownThenOverAndBlankPagesAreLeftOut) {
    Sheet s;
    s.ws.pageSetup().setTopMargin(0);
    s.ws.pageSetup().setBottomMargin(0);
    s.ws.range("A1:A200").setRowHeight(99);   // 8 rows a page of 841.89 pt
    s.ws.range("A1").setValue("first");
    s.ws.range("A9").setValue("second");     // page 2
    s.ws.range("A30").setValue("fourth");    // page 4; page 3 holds nothing
    s.ws.range("A40").interior().setColorIndex(sheet::ColorIndex::Grey);  // a fill alone prints no page
    s.ws.addHPageBreak(s.ws.range("A5"));
    s.ws.range("M1").setValue("over");       // the second column of pages
    const auto pages = s.pages();
    std::vector<std::vector<std::string>> got;
    for (const Page& p : pages) got.push_back(texts(p));
    EXPECT_EQ(got, (std::vector<std::vector<std::string>>{{"first"}, {"second"}, {"fourth"}, {"over"}}));
    EXPECT_DOUBLE_EQ(pages[1].texts[0].baseline, 5 * 99 - kCellPadding - 2.2);  // A9 is the fifth row of page 2
}

// A print area bounds the pages: what lies outside prints nowhere, and a
// text running on is cut at its edge instead of making pages of its own.
TEST(SheetPages, APrintAreaIsAllThatPrints) {
    Sheet s;
    s.ws.range("A1").setValue("above");
    s.ws.range("B2").setValue("inside, with a long tail that runs on past the area's last column");
    s.ws.range("M2").setValue("beside");
    s.ws.range("B300").setValue("below");
    s.ws.pageSetup().setPrintArea({2, 2, 10, 3});
    const auto pages = s.pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(texts(pages[0]), std::vector<std::string>{"inside, with a long tail that runs on past the area's last column"});
    EXPECT_LE(pages[0].texts[0].clip.width, 2 * kColumn + 0.01);  // B and C, no further
}

TEST(SheetPages, RowsPrintInWholePixelsOfTheScreen) {
    // 38 points are 50 2/3 pixels: the row prints as 50 of them, 37.5 points.
    auto baseline = [](double firstRows) {
        Sheet s;
        s.ws.range("A1:A2").setRowHeight(firstRows);
        s.ws.range("A3").setValue("工");
        return s.pages().at(0).texts.at(0).baseline;
    };
    EXPECT_DOUBLE_EQ(baseline(38), baseline(37.5));
    EXPECT_DOUBLE_EQ(baseline(38) - baseline(36), 2 * 1.5);
}

TEST(SheetPages, PaperZoomMarginsAndCentringAsThePageSetUpHasThem) {
    Sheet s;
    auto& setup = s.ws.pageSetup();
    setup.setPaperSize(sheet::PaperSize::A3);
    setup.setOrientation(sheet::Orientation::Landscape);
    setup.setZoom(50);
    setup.setLeftMargin(10);
    setup.setTopMargin(20);
    setup.setCenterHorizontally(true);
    s.ws.range("A1").setValue("工");
    s.ws.range("A1").setRowHeight(39);
    const auto pages = s.pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_DOUBLE_EQ(pages[0].width, 1190.55);
    EXPECT_DOUBLE_EQ(pages[0].height, 841.89);
    const TextRun& run = pages[0].texts[0];
    EXPECT_DOUBLE_EQ(run.size, 5.5);  // 11 pt at half size
    const double left = 10 + (1190.55 - 10 - 50.4 - kColumn / 2) / 2;
    EXPECT_NEAR(run.x, left + kCellPadding / 2, 1e-9);  // the room around text shrinks with the page
    EXPECT_NEAR(run.baseline, 20 + 19.5 - kCellPadding / 2 - 1.1, 1e-9);
}

TEST(SheetPages, EachEdgeIsRuledOnceWithTheHeavierBorderAndNoneInsideAMerge) {
    Sheet s;
    s.ws.range("A1").setValue("x");
    auto rule = [&](const char* range, Edge edge, BorderWeight weight) {
        s.ws.range(range).borders(edge).setLineStyle(LineStyle::Continuous);
        s.ws.range(range).borders(edge).setWeight(weight);
    };
    rule("A1:C1", Edge::Bottom, BorderWeight::Thin);
    rule("B2", Edge::Top, BorderWeight::Thick);  // the same edge as B1's bottom
    rule("A3:B4", Edge::Left, BorderWeight::Thin);
    rule("B3:B4", Edge::Right, BorderWeight::Medium);  // held by the merge's right cells, not its top left
    s.ws.range("A3:B4").setMergeCells(true);      // B3's and B4's left edges are inside
    const auto pages = s.pages();
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::tuple<double, double, double, double, double>> lines;
    for (const Line& l : pages[0].lines) lines.emplace_back(l.x1, l.y1, l.x2, l.y2, l.width);
    const double x0 = 50.4, y0 = 54, row = 13.5;
    EXPECT_EQ(lines, (decltype(lines){
                         {x0, y0 + row, x0 + kColumn, y0 + row, 0.75},                         // A1
                         {x0 + kColumn, y0 + row, x0 + 2 * kColumn, y0 + row, 2.5},            // B1/B2: thick
                         {x0 + 2 * kColumn, y0 + row, x0 + 3 * kColumn, y0 + row, 0.75},       // C1
                         {x0, y0 + 2 * row, x0, y0 + 4 * row, 0.75},                           // the merge's left
                         {x0 + 2 * kColumn, y0 + 2 * row, x0 + 2 * kColumn, y0 + 4 * row, 1.75},  // and right
                     }));
}

}  // namespace
}  // namespace krb::pages
