// The embedded spreadsheet application: concrete Application, Workbook and
// Worksheet behind the sheet interface, and a read-only view of what the
// sheet writers wrote.
//
// Tests look at a written sheet without saving it:
//
//   auto app = krb::workbook::createApplication();   // or createApplication(40)
//   auto& book = app->workbooksAdd();
//   ... run the writer on book ...
//   const auto& ws = krb::workbook::inspect(book.worksheets(3));
//   EXPECT_EQ(ws.text("B3"), "工事項目");               // what Value reads back
//   EXPECT_EQ(ws.kind("C6"), Cell::Kind::Formula);
//   EXPECT_EQ(ws.style("B1").fontColor, sheet::ColorIndex::White);  // font, fill, borders ...
//   EXPECT_TRUE(ws.isMerged("B3:B5"));
//   EXPECT_DOUBLE_EQ(ws.rowHeight(4), 16.5);
//   EXPECT_EQ(ws.page().paperSize, sheet::PaperSize::A3);
//   EXPECT_EQ(ws.hPageBreaks(), std::set<int>{54});
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "sheet/sheet.h"
#include "workbook/application.h"
#include "workbook/cell_store.h"
#include "workbook/cell_style.h"
#include "workbook/cell_value.h"
#include "workbook/formula.h"
#include "workbook/typed_value.h"

namespace krb::workbook {

inline constexpr double kDefaultRowHeight = 13.5;
inline constexpr double kDefaultColumnWidth = 8.38;

// One number for a cell's place: row, then column.
inline std::uint64_t cellKey(int row, int column) { return static_cast<std::uint64_t>(row) << 16 | column; }

// Page set-up as it stands; margins in points. The defaults are those of a
// new sheet of the application.
struct PageSettings {
    double topMargin = 54, bottomMargin = 54, leftMargin = 50.4, rightMargin = 50.4;
    bool centerHorizontally = false, centerVertically = false;
    // As in the application, the FitToPages counts are kept but only scale the
    // page while Zoom is False, which the sheet interface never sets: a sheet
    // prints at its Zoom and keeps its manual page breaks.
    int fitToPagesTall = 1, fitToPagesWide = 1;
    bool fitToPages = false;  // FitToPagesTall or FitToPagesWide was set
    int zoom = 100;
    sheet::PaperSize paperSize = sheet::PaperSize::A4;
    sheet::Orientation orientation = sheet::Orientation::Portrait;
    std::optional<sheet::Area> printArea;  // none: the cells in use
};

class EngineApplication;
class EngineWorkbook;

class EnginePageSetup final : public sheet::PageSetup {
public:
    const PageSettings& settings() const { return s_; }
    void setTopMargin(double points) override { s_.topMargin = margin(points); }
    void setBottomMargin(double points) override { s_.bottomMargin = margin(points); }
    void setLeftMargin(double points) override { s_.leftMargin = margin(points); }
    void setRightMargin(double points) override { s_.rightMargin = margin(points); }
    void setCenterHorizontally(bool on) override { s_.centerHorizontally = on; }
    void setCenterVertically(bool on) override { s_.centerVertically = on; }
    void setFitToPagesTall(int pages) override;
    void setFitToPagesWide(int pages) override;
    void setZoom(int percent) override;
    void setPaperSize(sheet::PaperSize) override;
    void setOrientation(sheet::Orientation) override;
    void setPrintArea(const sheet::Area& area) override { s_.printArea = area; }

private:
    static double margin(double points);
    PageSettings s_;
};

class EngineWorksheet final : public sheet::Worksheet {
public:
    EngineWorksheet(EngineWorkbook& book, std::string name);

    // The sheet interface.
    std::string name() const override { return name_; }
    void setName(std::string_view name) override;
    sheet::Area parseArea(std::string_view address) const override;
    sheet::Column& columns(int index) override;
    sheet::PageSetup& pageSetup() override { return pageSetup_; }
    void addVPageBreak(const sheet::Range& at) override;
    void addHPageBreak(const sheet::Range& at) override;
    sheet::Application& application() override;

    void setValue(const sheet::Area&, std::string_view text) override;
    void setFormula(const sheet::Area&, std::string_view formula) override;
    void setDate(const sheet::Area&, sheet::CellDate) override;
    std::string value(const sheet::Area&) const override;
    bool holdsDate(const sheet::Area&) const override;
    void setFontName(const sheet::Area&, std::string_view) override;
    void setFontSize(const sheet::Area&, double points) override;
    void setFontBold(const sheet::Area&, bool) override;
    void setFontColorIndex(const sheet::Area&, sheet::ColorIndex) override;
    void setInteriorColorIndex(const sheet::Area&, sheet::ColorIndex) override;
    void setMergeCells(const sheet::Area&, bool) override;
    void setShrinkToFit(const sheet::Area&, bool) override;
    void setHorizontalAlignment(const sheet::Area&, sheet::HorizontalAlignment) override;
    void setVerticalAlignment(const sheet::Area&, sheet::VerticalAlignment) override;
    void setRowHeight(const sheet::Area&, double points) override;
    void setBorderLineStyle(const sheet::Area&, sheet::Edge, sheet::LineStyle) override;
    void setBorderWeight(const sheet::Area&, sheet::Edge, sheet::BorderWeight) override;
    void setNumberFormatLocal(const sheet::Area&, std::string_view) override;

    // Inspection: addresses as in Range ("C4"; an area means its top-left cell).
    const Cell* cell(int row, int column) const;  // what it holds; none when it holds nothing
    Cell::Kind kind(std::string_view address) const;
    std::string text(std::string_view address) const;  // as Value reads back
    CellValue result(int row, int column) const;       // the value, formulas computed
    const CellStyle& style(std::string_view address) const;
    const CellStyle& style(int row, int column) const;
    StyleId styleId(int row, int column) const;
    const std::vector<sheet::Area>& merges() const { return merges_; }
    bool isMerged(std::string_view area) const;  // exactly this merged area
    double rowHeight(int row) const;
    double columnWidth(int column) const;
    const std::vector<std::pair<int, double>>& rowHeights() const { return rowHeights_; }  // in row order
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const PageSettings& page() const { return pageSetup_.settings(); }
    const std::set<int>& hPageBreaks() const { return hBreaks_; }  // rows that start a page
    const std::set<int>& vPageBreaks() const { return vBreaks_; }  // columns that start a page
    bool isStored(int row, int column) const { return cells_.find(row, column); }
    bool empty() const { return cells_.empty(); }
    // Every stored cell, in row then column order: visit(row, column, style,
    // what it holds), the last empty for a cell that only has a look.
    template <class Visit>
    void forEachCell(Visit visit) const {
        static const Cell kNothing;
        cells_.forEach([&](int row, const CellStore::Slot& slot) {
            const Cell* held = cells_.content(slot);
            visit(row, int(slot.column), slot.style, held ? *held : kNothing);
        });
    }
    const EngineWorkbook& workbook() const { return book_; }

    void setColumnWidth(int column, double characters);

private:
    template <class Change>
    void restyle(const sheet::Area&, Change change);
    void yieldSharedEdges(const sheet::Area&, int edge);
    const sheet::Area* mergeAt(int row, int column) const;
    template <class Store>
    void forEachValueCell(const sheet::Area&, Store store);
    template <class Store>
    void store(const sheet::Area&, std::string_view given, Store storeIt);
    void storeValue(const sheet::Area&, std::string_view text);
    void storeFormula(const sheet::Area&, std::string_view formula);
    void storeEntry(CellStore::Slot&, const TypedEntry& entry, std::string_view typed,
                    std::shared_ptr<const Formula> formula = nullptr);
    CellValue computed(int row, int column, int depth) const;

    EngineWorkbook& book_;
    std::string name_;
    CellStore cells_;
    std::vector<sheet::Area> merges_;
    // Set row by row over long runs, so kept flat rather than a node per row.
    std::vector<std::pair<int, double>> rowHeights_;
    std::map<int, double> columnWidths_;
    std::map<int, std::unique_ptr<sheet::Column>> columns_;
    EnginePageSetup pageSetup_;
    std::set<int> hBreaks_, vBreaks_;
    // The formula cells being computed, innermost last, against cycles: a
    // chain is short, so a list searched in turn.
    mutable std::vector<std::uint64_t> evaluating_;
};

class EngineWorkbook final : public sheet::Workbook {
public:
    EngineWorkbook(EngineApplication& app, int sheets);

    int sheetsCount() const override { return static_cast<int>(sheets_.size()); }
    void sheetsAdd() override;
    sheet::Worksheet& worksheets(int n) override { return sheet(n); }
    void saveCopyAs(const std::string& path) override;

    EngineWorksheet& sheet(int n);  // from 1
    const EngineWorksheet& sheet(int n) const;
    StyleTable& styles() { return styles_; }
    FormulaShapes& formulaShapes() { return formulaShapes_; }
    const StyleTable& styles() const { return styles_; }
    EngineApplication& application() { return app_; }
    // Throws unless `name` may name `sheet` (the application's naming rules).
    void checkSheetName(std::string_view name, const EngineWorksheet* sheet) const;
    // Keeps the index of names current when a sheet is renamed.
    void sheetRenamed(std::string_view from, std::string_view to);

private:
    EngineApplication& app_;
    std::vector<std::unique_ptr<EngineWorksheet>> sheets_;
    // Every sheet's name key, so a name is looked up in constant time, and the
    // lowest k for which "Sheet<k>" may be free: adding sheets takes linear time.
    std::unordered_set<std::u32string> nameKeys_;
    int firstFreeDefault_ = 1;
    StyleTable styles_;
    FormulaShapes formulaShapes_;
};

class EngineApplication final : public sheet::Application {
public:
    explicit EngineApplication(int sheetsInNewWorkbook = 1);

    sheet::Workbook& workbooksAdd() override;
    void setVisible(bool on) override { visible_ = on; }
    bool visible() const override { return visible_; }
    void setCutCopyMode(bool on) override { cutCopyMode_ = on; }
    bool cutCopyMode() const { return cutCopyMode_; }
    int workbooksCount() const { return static_cast<int>(workbooks_.size()); }

private:
    int sheetsInNewWorkbook_;
    bool visible_ = false;
    bool cutCopyMode_ = false;
    std::vector<std::unique_ptr<EngineWorkbook>> workbooks_;
};

// The engine behind an interface object; throws sheet::SheetError when it
// belongs to another implementation.
const EngineWorksheet& inspect(const sheet::Worksheet&);
const EngineWorkbook& inspect(const sheet::Workbook&);
const EngineApplication& inspect(const sheet::Application&);

}  // namespace krb::workbook
