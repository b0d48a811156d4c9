// The object model: sheets and their names, ranges, styles, merges, rows,
// columns, page set-up, the values the application refuses, and saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/core/file_size_limit.h"
#include "workbook/address.h"
#include "workbook/engine.h"

namespace krb::workbook {
namespace {

using sheet::BorderWeight, sheet::ColorIndex, sheet::Edge, sheet::HorizontalAlignment, sheet::LineStyle,
    sheet::Orientation, sheet::PaperSize, sheet::VerticalAlignment;
using sheet::SheetError;

// Continuous lines of each weight, as a cell's border holds them.
constexpr Border kHair{LineStyle::Continuous, BorderWeight::Hairline}, kThin{LineStyle::Continuous, BorderWeight::Thin},
    kMedium{LineStyle::Continuous, BorderWeight::Medium}, kThick{LineStyle::Continuous, BorderWeight::Thick};

struct Book {
    std::unique_ptr<sheet::Application> app = createApplication();
    sheet::Workbook& book = app->workbooksAdd();
    sheet::Worksheet& ws = book.worksheets(1);
    const EngineWorksheet& view = inspect(ws);
};

TEST(WorkbookSheets, AddNameAndIndexLikeTheApplication) {
    Book b;
    EXPECT_FALSE(b.app->visible());
    EXPECT_EQ(b.book.sheetsCount(), 1);
    EXPECT_EQ(b.ws.name(), "Sheet1");
    b.ws.setName("sheet3");
    b.book.sheetsAdd();  // the next number no sheet uses, ignoring case
    b.book.sheetsAdd();
    EXPECT_EQ(b.book.worksheets(2).name(), "Sheet1");
    EXPECT_EQ(b.book.worksheets(3).name(), "Sheet2");
    b.book.sheetsAdd();
    EXPECT_EQ(b.book.worksheets(4).name(), "Sheet4");
    b.book.worksheets(3).setName("表紙");  // a default name given up is handed out again
    b.book.sheetsAdd();
    EXPECT_EQ(b.book.worksheets(5).name(), "Sheet2");
    EXPECT_THROW(b.book.worksheets(6), SheetError);
    EXPECT_THROW(b.book.worksheets(0), SheetError);
    EXPECT_EQ(createApplication(40)->workbooksAdd().sheetsCount(), 40);
    EXPECT_THROW(createApplication(0), SheetError);
}

TEST(WorkbookSheets, NamingRules) {
    Book b;
    b.book.sheetsAdd();
    struct Case {
        std::string name;
        bool accepted;
    } cases[] = {
        {"表紙", true},
        {"1.総則", true},
        {std::string(31, 'a'), true},
        {std::string(32, 'a'), false},
        {"あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこあ", true},  // 31 characters, 93 bytes
        {"あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこあい", false},
        {"", false},
        {"a[b", false}, {"a]b", false}, {"a:b", false}, {"a*b", false},
        {"a?b", false}, {"a/b", false}, {"a\\b", false},
        {"'quoted'", false},
        {"SHEET2", false},  // another sheet's name in other case
        {"Sheet1", true},   // its own name
        {"ｓｈｅｅｔ２", true},  // full-width letters are other characters
        {std::string("\xff\xfe"), false},
    };
    for (const auto& c : cases) {
        if (c.accepted) {
            EXPECT_NO_THROW(b.ws.setName(c.name)) << c.name;
            EXPECT_EQ(b.ws.name(), c.name);
        } else {
            std::string before = b.ws.name();
            EXPECT_THROW(b.ws.setName(c.name), SheetError) << c.name;
            EXPECT_EQ(b.ws.name(), before);
        }
    }
}

// Heights set over overlapping runs of rows: the last set holds, and the
// rows come back once each, in order.
TEST(WorkbookCells, RowHeightsOverOverlappingRuns) {
    Book b;
    b.ws.range("A5:A8").setRowHeight(20);
    b.ws.range("A2").setRowHeight(6);
    b.ws.range("A7:A10").setRowHeight(30);
    b.ws.range("A4:A5").setRowHeight(12);
    const std::vector<std::pair<int, double>> expected = {{2, 6},  {4, 12}, {5, 12}, {6, 20},
                                                          {7, 30}, {8, 30}, {9, 30}, {10, 30}};
    EXPECT_EQ(b.view.rowHeights(), expected);
    EXPECT_EQ(b.view.rowHeight(6), 20);
    EXPECT_EQ(b.view.rowHeight(3), 13.5);
    EXPECT_EQ(b.view.rowHeight(11), 13.5);
}

TEST(WorkbookCells, NewSheetDefaults) {
    Book b;
    const CellStyle& s = b.view.style("Z100");
    EXPECT_EQ(s.fontName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(s.fontSize, 11);
    EXPECT_EQ(b.view.rowHeight(7), 13.5);
    EXPECT_EQ(b.view.columnWidth(7), 8.38);
    EXPECT_EQ(b.ws.range("A1").value(), "");
    EXPECT_EQ(b.view.page().paperSize, PaperSize::A4);
}

TEST(WorkbookCells, ValueFillsTheRangeAndReadsBackShown) {
    Book b;
    b.ws.range("B2", "C3").setValue("1,000");
    for (const char* cell : {"B2", "B3", "C2", "C3"}) {
        EXPECT_EQ(b.view.kind(cell), Cell::Kind::Number) << cell;
        EXPECT_EQ(b.view.text(cell), "1,000") << cell;
    }
    EXPECT_EQ(b.ws.range("B2:C3").value(), "1,000");  // the top-left cell
    EXPECT_EQ(b.view.kind("D2"), Cell::Kind::Empty);

    b.ws.range("E1").setNumberFormatLocal("0%");  // a format given first stays
    b.ws.range("E1").setValue("1,500");
    EXPECT_EQ(b.ws.range("E1").value(), "150000%");

    b.ws.range("E2").setNumberFormatLocal("@");  // a text cell keeps the text
    b.ws.range("E2").setValue("007");
    EXPECT_EQ(b.view.kind("E2"), Cell::Kind::Text);
    EXPECT_EQ(b.ws.range("E2").value(), "007");

    b.ws.range("E3").setValue(sheet::CellDate{2020, 5, 1});
    EXPECT_EQ(b.ws.range("E3").value(), "2020/5/1");
    EXPECT_EQ(b.view.cell(3, 5)->number, 43952);
    b.ws.range("E3").setNumberFormatLocal("d");
    EXPECT_EQ(b.ws.range("E3").value(), "1");
    EXPECT_THROW(b.ws.range("E4").setValue(sheet::CellDate{2020, 2, 30}), SheetError);
    EXPECT_THROW(b.ws.range("E4").setValue(sheet::CellDate{1800, 1, 1}), SheetError);

    b.ws.range("E5").setValue("x");
    b.ws.range("E5").setValue("");  // an empty text empties the cell
    EXPECT_EQ(b.view.kind("E5"), Cell::Kind::Empty);
    EXPECT_THROW(b.ws.range("E6").setFormula("=CHOOSE("), SheetError);
    EXPECT_EQ(b.view.kind("E6"), Cell::Kind::Empty);
    EXPECT_THROW(b.ws.range("E6").setFormula("CHOOSE(1,2)"), SheetError);  // a formula begins with "="

    b.ws.range("E7").setValue("=1+1");  // a value is never a formula
    EXPECT_EQ(b.view.kind("E7"), Cell::Kind::Text);
    EXPECT_EQ(b.ws.range("E7").value(), "=1+1");
}

// A quantity cell of the sheets: "1,000" first, then the input over it. A
// number takes the thousands-separator format; anything else stays as typed.
TEST(WorkbookCells, EntryOverAThousandsNumberKeepsItsFormat) {
    struct Case {
        const char* typed;
        Cell::Kind kind;
        const char* shown;
    } cases[] = {
        {"2500", Cell::Kind::Number, "2,500"},
        {"2,500", Cell::Kind::Number, "2,500"},
        {"1234567.8", Cell::Kind::Number, "1,234,568"},
        {"-12", Cell::Kind::Number, "-12"},
        {"31m", Cell::Kind::Text, "31m"},
        {"10\t", Cell::Kind::Text, "10\t"},  // a list's design default
        {"２５００", Cell::Kind::Number, "2,500"},
        {"約 2,500", Cell::Kind::Text, "約 2,500"},
        {"", Cell::Kind::Empty, ""},
    };
    for (const auto& c : cases) {
        Book b;
        b.ws.range("E32").setValue("1,000");
        b.ws.range("E32").setValue(c.typed);
        EXPECT_EQ(b.view.kind("E32"), c.kind) << c.typed;
        EXPECT_EQ(b.view.text("E32"), c.shown) << c.typed;
        EXPECT_EQ(b.view.style("E32").numberFormat, "#,##0") << c.typed;
    }
}

// Value reads back as a date for a number under a date format only, however
// it got there; a year format over text leaves the text as it stands.
TEST(WorkbookCells, HoldsADateWhereANumberIsShownAsOne) {
    struct Case {
        const char* typed;
        const char* format;  // set after the value, when given
        bool date;
        const char* shown;
    } cases[] = {
        {"2020/5/1", "", true, "2020/5/1"},
        {"2020/12/30", "yyyy", true, "2020"},
        {"2021年3月", "yyyy", true, "2021"},
        {"2020", "", false, "2020"},
        {"2020", "yyyy", true, "1905"},  // a number shown as a date is one
        {"2020/5/1", "0", false, "43952"},
        {"未定", "yyyy", false, "未定"},
        {"", "yyyy", false, ""},
    };
    for (const auto& c : cases) {
        Book b;
        b.ws.range("A1").setValue(c.typed);
        if (*c.format) b.ws.range("A1").setNumberFormatLocal(c.format);
        EXPECT_EQ(b.ws.range("A1").holdsDate(), c.date) << c.typed << " " << c.format;
        EXPECT_EQ(b.ws.range("A1").value(), c.shown) << c.typed << " " << c.format;
    }
}

TEST(WorkbookCells, StylesApplyToEveryCellAndAreShared) {
    Book b;
    b.ws.range("A1:J100").font().setName("ＭＳ 明朝");
    b.ws.range("A1:J100").font().setSize(10);
    b.ws.range("B2").font().setBold(true);
    b.ws.range("B2:B3").font().setColorIndex(ColorIndex::Red);
    b.ws.range("B2:B3").interior().setColorIndex(ColorIndex::Ivory);
    b.ws.range("B3").setHorizontalAlignment(HorizontalAlignment::Center);
    b.ws.range("B3").setVerticalAlignment(VerticalAlignment::Center);
    b.ws.range("B3").setShrinkToFit(true);
    b.ws.range("B3").borders(Edge::Top).setLineStyle(LineStyle::HeavyFrame);
    b.ws.range("B4").borders(Edge::Left).setWeight(BorderWeight::Hairline);

    EXPECT_EQ(b.view.style("J100").fontName, "ＭＳ 明朝");
    EXPECT_EQ(b.view.style("J100").fontSize, 10);
    EXPECT_EQ(b.view.style("J101").fontName, "ＭＳ Ｐゴシック");
    const CellStyle& b2 = b.view.style("B2");
    EXPECT_TRUE(b2.bold);
    EXPECT_EQ(b2.fontColor, ColorIndex::Red);
    EXPECT_EQ(b2.fillColor, ColorIndex::Ivory);
    const CellStyle& b3 = b.view.style("B3");
    EXPECT_FALSE(b3.bold);
    EXPECT_EQ(b3.horizontalAlignment, HorizontalAlignment::Center);
    EXPECT_EQ(b3.verticalAlignment, VerticalAlignment::Center);
    EXPECT_TRUE(b3.shrinkToFit);
    EXPECT_EQ(b3.borders[2], (Border{LineStyle::HeavyFrame, BorderWeight::Thin}));
    EXPECT_EQ(b.view.style("B4").borders[0], kHair);  // a weight alone draws a line
    // 1000 cells share one style id per distinct look
    std::set<StyleId> used;
    b.view.forEachCell([&](int, int, StyleId style, const Cell&) { used.insert(style); });
    EXPECT_EQ(used.size(), 4u);
}

// Neighbouring cells share the edge between them: a line set later on it
// replaces a different line the neighbour holds; the same line stays on both.
TEST(WorkbookCells, SharedEdgeKeepsTheLaterLine) {
    struct Step {
        const char* range;
        Edge edge;
        LineStyle style;
        std::optional<BorderWeight> weight;  // none: LineStyle alone
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<const char*, int>> cleared;  // cell, edge index
        std::vector<std::tuple<const char*, int, Border>> kept;
    };
    constexpr int kLeft = 0, kRight = 1, kTop = 2, kBottom = 3;
    const Case cases[] = {
        {"bottom, then the top below",
         {{"B2", Edge::Bottom, LineStyle::Continuous, {}},
          {"B3", Edge::Top, LineStyle::Continuous, BorderWeight::Medium}},
         {{"B2", kBottom}},
         {{"B3", kTop, kMedium}}},
        {"top, then the bottom above, weight first",
         {{"B3:B5", Edge::Top, LineStyle::Continuous, {}},
          {"B2", Edge::Bottom, LineStyle::Continuous, BorderWeight::Medium}},
         {{"B3", kTop}},
         {{"B2", kBottom, kMedium}, {"B4", kTop, kThin}}},
        {"right, then the left beside it",
         {{"B2", Edge::Right, LineStyle::HeavyFrame, {}},
          {"C2", Edge::Left, LineStyle::Continuous, BorderWeight::Hairline}},
         {{"B2", kRight}},
         {{"C2", kLeft, kHair}}},
        {"left, then the right beside it",
         {{"C2:C3", Edge::Left, LineStyle::Continuous, {}},
          {"B2", Edge::Right, LineStyle::Continuous, BorderWeight::Thick}},
         {{"C2", kLeft}},
         {{"B2", kRight, kThick}, {"C3", kLeft, kThin}}},
        {"inside one range, row by row",
         {{"B2:D3", Edge::Bottom, LineStyle::Continuous, BorderWeight::Hairline},
          {"B2:D4", Edge::Top, LineStyle::Continuous, {}}},
         {{"B2", kBottom}, {"D3", kBottom}},
         {{"C3", kTop, kThin}, {"D4", kTop, kThin}}},
        {"the same line on both sides",
         {{"B2", Edge::Bottom, LineStyle::Continuous, {}}, {"B3", Edge::Top, LineStyle::Continuous, {}}},
         {},
         {{"B2", kBottom, kThin}, {"B3", kTop, kThin}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Book b;
        for (const Step& step : c.steps) {
            sheet::Border border = b.ws.range(step.range).borders(step.edge);
            if (step.weight) border.setWeight(*step.weight);
            border.setLineStyle(step.style);
        }
        for (const auto& [cell, edge] : c.cleared) EXPECT_EQ(b.view.style(cell).borders[edge], Border{}) << cell;
        for (const auto& [cell, edge, line] : c.kept) EXPECT_EQ(b.view.style(cell).borders[edge], line) << cell;
    }
}

TEST(WorkbookCells, RefusesWhatTheApplicationRefuses) {
    Book b;
    auto r = b.ws.range("A1");
    std::function<void()> refused[] = {
        [&] { r.font().setColorIndex(ColorIndex(57)); },
        [&] { r.font().setColorIndex(ColorIndex(-1)); },
        [&] { r.interior().setColorIndex(ColorIndex(100)); },
        [&] { r.font().setSize(0); },
        [&] { r.font().setSize(410); },
        [&] { r.font().setName(""); },
        [&] { r.setRowHeight(409.5); },
        [&] { r.setRowHeight(-1); },
        [&] { b.ws.columns(1).setColumnWidth(255.5); },
        [&] { b.ws.columns(1).setColumnWidth(-0.1); },
        [&] { b.ws.columns(0); },
        [&] { r.setHorizontalAlignment(HorizontalAlignment(0)); },
        [&] { r.setHorizontalAlignment(HorizontalAlignment(8)); },  // distributed is only -4117
        [&] { r.setHorizontalAlignment(HorizontalAlignment(9)); },
        [&] { r.setVerticalAlignment(VerticalAlignment(6)); },
        [&] { r.borders(Edge(0)).setLineStyle(LineStyle::Continuous); },
        [&] { r.borders(Edge(5)).setLineStyle(LineStyle::Continuous); },
        [&] { r.borders(Edge::Left).setLineStyle(LineStyle(2)); },
        [&] { r.borders(Edge::Left).setWeight(BorderWeight(5)); },
        [&] { r.setNumberFormatLocal("\"open"); },
        [&] { b.ws.pageSetup().setZoom(9); },
        [&] { b.ws.pageSetup().setZoom(401); },
        [&] { b.ws.pageSetup().setOrientation(Orientation(3)); },
        [&] { b.ws.pageSetup().setPaperSize(PaperSize(0)); },
        [&] { b.ws.pageSetup().setTopMargin(-1); },
        [&] { b.ws.pageSetup().setFitToPagesTall(-1); },
        [&] { b.ws.range("A1:XFD1048576").font().setBold(true); },
        [&] { sheet::Range(b.ws, {0, 1, 0, 1}).font().setBold(true); },  // ranges made from numbers, off the sheet
        [&] { sheet::Range(b.ws, {1, 1, 1, kMaxColumn + 1}).setValue("x"); },
        [&] { sheet::Range(b.ws, {kMaxRow + 1, 1, kMaxRow + 1, 1}).setMergeCells(true); },
        [&] { sheet::Range(b.ws, {2, 1, 1, 1}).interior().setColorIndex(ColorIndex::Red); },
        [&] { r.setValue("\xff"); },        // not UTF-8: the file could not hold it
        [&] { r.setValue("\xc0\xaf"); },    // an over-long form
        [&] { r.setValue("\xed\xa0\x80"); }, // a lone surrogate
        [&] { r.font().setName("\xe3\x81"); },
        [&] { r.font().setName(std::string(128, 'f')); },
        [&] { r.setValue(std::string(32768, 'x')); },  // more than a cell holds
        [&] { r.setValue(std::string(16384, '\0') ); },  // stored as _x0000_ each: too long for the file
        [&] { r.setFormula("=\"\xef\xbf\xbf\""); },     // a formula the file cannot carry
    };
    for (size_t i = 0; i < std::size(refused); ++i) EXPECT_THROW(refused[i](), SheetError) << "case " << i;
    EXPECT_EQ(b.view.style("A1"), CellStyle{});  // nothing half-applied
    EXPECT_EQ(b.view.kind("A1"), Cell::Kind::Empty);
    EXPECT_EQ(b.view.rowHeight(1), 13.5);

    // Accepted edges of the ranges; colour 0 means automatic / no fill.
    EXPECT_NO_THROW(r.font().setColorIndex(ColorIndex(56)));
    EXPECT_NO_THROW(r.interior().setColorIndex(ColorIndex::None));
    EXPECT_NO_THROW(r.setRowHeight(409));
    EXPECT_NO_THROW(r.setRowHeight(0));
    EXPECT_NO_THROW(b.ws.columns(16384).setColumnWidth(255));
}

// The application's other constants for the same settings are taken, and
// kept as the codes the sheets pass.
TEST(WorkbookCells, TakeTheApplicationsOtherConstants) {
    Book b;
    auto r = b.ws.range("A1");
    r.setHorizontalAlignment(HorizontalAlignment(-4108));  // xlCenter
    r.setVerticalAlignment(VerticalAlignment(-4160));      // xlTop
    r.borders(Edge::Top).setWeight(BorderWeight(-4138));   // xlMedium
    r.font().setColorIndex(ColorIndex::Red);
    r.font().setColorIndex(ColorIndex(-4105));             // automatic
    r.interior().setColorIndex(ColorIndex::Ivory);
    r.interior().setColorIndex(ColorIndex(-4142));         // none
    const CellStyle& s = b.view.style("A1");
    EXPECT_EQ(s.horizontalAlignment, HorizontalAlignment::Center);
    EXPECT_EQ(s.verticalAlignment, VerticalAlignment::Top);
    EXPECT_EQ(s.borders[2], kMedium);
    EXPECT_EQ(s.fontColor, ColorIndex::None);
    EXPECT_EQ(s.fillColor, ColorIndex::None);
}

TEST(WorkbookMerges, KeepTheTopLeftValueAndReplaceOverlaps) {
    Book b;
    b.ws.range("A1:B2").setValue("v");
    b.ws.range("A1:B2").setMergeCells(true);
    EXPECT_EQ(b.view.kind("A1"), Cell::Kind::Text);
    EXPECT_EQ(b.view.kind("B2"), Cell::Kind::Empty);  // merging keeps the top-left value only
    b.ws.range("A1:B2").setValue("w");
    EXPECT_EQ(b.view.text("A1"), "w");
    EXPECT_EQ(b.view.kind("A2"), Cell::Kind::Empty);

    b.ws.range("D1:E2").setMergeCells(true);
    b.ws.range("E2:F3").setMergeCells(true);  // overlaps D1:E2, which it replaces
    EXPECT_EQ(b.view.merges().size(), 2u);
    EXPECT_TRUE(b.view.isMerged("A1:B2"));
    EXPECT_TRUE(b.view.isMerged("E2:F3"));
    EXPECT_FALSE(b.view.isMerged("D1:E2"));

    b.ws.range("H1").setMergeCells(true);  // one cell is no merged area
    b.ws.range("A2").setMergeCells(false);  // unmerges the whole area it touches
    EXPECT_FALSE(b.view.isMerged("A1:B2"));
    EXPECT_EQ(b.view.merges().size(), 1u);
}

TEST(WorkbookPage, SetUpBreaksAndFitting) {
    Book b;
    auto& page = b.ws.pageSetup();
    page.setZoom(85);
    page.setFitToPagesTall(2);
    page.setFitToPagesWide(1);
    // The counts are kept, but a page with a Zoom prints at that zoom.
    EXPECT_EQ(b.view.page().fitToPagesTall, 2);
    EXPECT_EQ(b.view.page().fitToPagesWide, 1);
    EXPECT_TRUE(b.view.page().fitToPages);
    EXPECT_EQ(b.view.page().zoom, 85);

    b.ws.addHPageBreak(b.ws.range("A54"));
    b.ws.addHPageBreak(b.ws.range("B54:C60"));  // the same row once
    b.ws.addHPageBreak(b.ws.range("A1"));       // above the first row: nothing to break
    b.ws.addVPageBreak(b.ws.range("L1"));
    EXPECT_EQ(b.view.hPageBreaks(), std::set<int>{54});
    EXPECT_EQ(b.view.vPageBreaks(), std::set<int>{12});

    b.ws.application().setCutCopyMode(false);
    EXPECT_FALSE(inspect(*b.app).cutCopyMode());
}

class WorkbookSave : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("kanrobe_engine_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(WorkbookSave, WritesAFileAndNoLeftovers) {
    Book b;
    b.ws.range("A1").setFormula("=CHOOSE(WEEKDAY(A2),\"x\")");
    auto path = dir / "out.xlsx";
    b.book.saveCopyAs(path.string());
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    auto perms = std::filesystem::status(path).permissions();
    EXPECT_NE(perms & std::filesystem::perms::group_read, std::filesystem::perms::none);  // not a private temp file
}

// A refused value names its cell and keeps the value, so the export can say
// which input it came from.
TEST(WorkbookCells, RefusedValueNamesItsCell) {
    Book b;
    const std::string longText(40000, 'x');
    try {
        b.ws.range("B2:C3").setValue(longText);
        FAIL() << "an over-long text was taken";
    } catch (const sheet::ValueError& e) {
        EXPECT_EQ(e.cell, "B2:C3");
        EXPECT_EQ(e.value, longText);
        EXPECT_STREQ(e.what(), "a cell holds at most 32767 characters, not 40000");
    }
    EXPECT_NO_THROW(b.ws.range("A1").setValue(std::string(32767, 'x')));
    EXPECT_NO_THROW(b.ws.range("A2").setValue(std::string(16383, 'x') + "\xf0\x9f\x98\x80"));  // a pair: 2 units
    EXPECT_THROW(b.ws.range("A3").setValue(std::string(32766, 'x') + "\xf0\x9f\x98\x80"), sheet::ValueError);
}

TEST_F(WorkbookSave, FailureLeavesTheOldFileAndSaysWhy) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit for a process";
#else
    auto path = dir / "out.xlsx";
    std::ofstream(path) << "good";
    Book b;
    for (int row = 1; row <= 2000; ++row) sheet::Range(b.ws, {row, 1, row, 1}).setValue("text " + std::to_string(row));

    std::string message;
    try {
        const testing::FileSizeLimit limit(4096);
        b.book.saveCopyAs(path.string());
    } catch (const SheetError& e) {
        message = e.what();
    }

    EXPECT_EQ(message, "Cannot write " + path.string() + ": File too large");
    std::ifstream in(path);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "good");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    EXPECT_THROW(b.book.saveCopyAs((dir / "missing" / "x.xlsx").string()), SheetError);
#endif
}

}  // namespace
}  // namespace krb::workbook
