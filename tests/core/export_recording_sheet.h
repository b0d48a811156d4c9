// A spreadsheet application that records every call the export makes, one
// line per call ("3 C15:H15 MergeCells 1"), numbered by worksheet index, so
// tests can check what was written and in which order.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sheet/sheet.h"
#include "workbook/address.h"

namespace krb::testing {

using Log = std::vector<std::string>;

// Default stream output drops trailing zeros, so 16.5 stays "16.5" and 9.0 becomes "9". A bool
// passed in turns into "1" or "0".
inline std::string formatNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

inline std::string areaText(const sheet::Area& a) { return sheet::rangeName(a); }

// Page and column keep a reference to the sheet before its class is complete, so their members
// that call it are defined below RecordingSheet.
class RecordingSheet;

// All setters but setPrintArea pass their value as a double through put, so flags, counts and
// enumerators are logged as plain numbers, such as "PageSetup CenterVertically 1".
class RecordingPage : public sheet::PageSetup {
public:
    explicit RecordingPage(RecordingSheet& sheet) : sheet_(sheet) {}
    void setTopMargin(double v) override { put("TopMargin", v); }
    void setBottomMargin(double v) override { put("BottomMargin", v); }
    void setLeftMargin(double v) override { put("LeftMargin", v); }
    void setRightMargin(double v) override { put("RightMargin", v); }
    void setCenterHorizontally(bool v) override { put("CenterHorizontally", v); }
    void setCenterVertically(bool v) override { put("CenterVertically", v); }
    void setFitToPagesTall(int v) override { put("FitToPagesTall", v); }
    void setFitToPagesWide(int v) override { put("FitToPagesWide", v); }
    void setZoom(int v) override { put("Zoom", v); }
    void setPaperSize(sheet::PaperSize v) override { put("PaperSize", int(v)); }
    void setOrientation(sheet::Orientation v) override { put("Orientation", int(v)); }
    void setPrintArea(const sheet::Area& a) override;

private:
    void put(const std::string& member, double v);
    RecordingSheet& sheet_;
};

class RecordingColumn : public sheet::Column {
public:
    RecordingColumn(RecordingSheet& sheet, int index) : sheet_(sheet), index_(index) {}
    void setColumnWidth(double characters) override;

private:
    RecordingSheet& sheet_;
    int index_;
};

// Does two jobs: it appends a line to the shared log for each change, and keeps the last text per
// cell for cell() and value(). Its page_ member refers back to it, so a sheet must not be copied
// or moved; the book therefore holds sheets through unique_ptr.
class RecordingSheet : public sheet::Worksheet {
public:
    RecordingSheet(sheet::Application& app, Log& log, int index)
        : app_(app), log_(log), index_(index), name_("Sheet" + std::to_string(index)), page_(*this) {}

    // Puts the worksheet index in front of every line; callsOn relies on that prefix to pick out
    // one sheet's calls.
    void put(const std::string& call) { log_.push_back(std::to_string(index_) + " " + call); }
    void put(const sheet::Area& a, const std::string& call) { put(areaText(a) + " " + call); }

    // The value last written to a cell (a range writes its top-left cell), "" when none.
    std::string cell(const std::string& address) const { return value(parseArea(address)); }

    std::string name() const override { return name_; }
    // Only a rename is logged. The initial name, "Sheet" plus the index, is set in the constructor
    // and leaves no line.
    void setName(std::string_view name) override {
        name_ = name;
        put("Name " + name_);
    }
    sheet::Area parseArea(std::string_view address) const override { return workbook::parseAddress(address); }
    // Makes a new column object on each call and keeps it until the sheet is destroyed, so
    // references handed out earlier stay valid while the vector grows. Nothing is logged until a
    // width is set.
    sheet::Column& columns(int index) override {
        columns_.push_back(std::make_unique<RecordingColumn>(*this, index));
        return *columns_.back();
    }
    sheet::PageSetup& pageSetup() override { return page_; }
    void addVPageBreak(const sheet::Range& at) override { put(at.area(), "VPageBreak"); }
    void addHPageBreak(const sheet::Range& at) override { put(at.area(), "HPageBreak"); }
    sheet::Application& application() override { return app_; }

    // Stores the text under the range's top-left cell: writing C15:H15 fills the entry for row 15,
    // column 3. A second write replaces the stored text, while the log keeps both lines.
    void setValue(const sheet::Area& a, std::string_view text) override {
        values_[{a.firstRow, a.firstCol}] = text;
        put(a, "Value " + std::string(text));
    }
    // Shares the map with plain texts, so cell() returns the formula as written, not a computed
    // result.
    void setFormula(const sheet::Area& a, std::string_view formula) override {
        values_[{a.firstRow, a.firstCol}] = formula;
        put(a, "Formula " + std::string(formula));
    }
    // Leaves a line such as "Date 2020/5/1" but stores nothing; value() for that cell stays as it
    // was before.
    void setDate(const sheet::Area& a, sheet::CellDate d) override {
        put(a, "Date " + std::to_string(d.year) + "/" + std::to_string(d.month) + "/" + std::to_string(d.day));
    }
    // Looks up the top-left cell alone, so an inner cell of a written block, such as D15 of
    // C15:H15, reads as "".
    std::string value(const sheet::Area& a) const override {
        auto it = values_.find({a.firstRow, a.firstCol});
        return it == values_.end() ? std::string() : it->second;
    }
    bool holdsDate(const sheet::Area&) const override { return false; }  // it keeps texts only
    void setFontName(const sheet::Area& a, std::string_view v) override { put(a, "FontName " + std::string(v)); }
    void setFontSize(const sheet::Area& a, double v) override { put(a, "FontSize " + formatNumber(v)); }
    void setFontBold(const sheet::Area& a, bool v) override { put(a, "Bold " + formatNumber(v)); }
    void setFontColorIndex(const sheet::Area& a, sheet::ColorIndex v) override {
        put(a, "FontColorIndex " + formatNumber(int(v)));
    }
    void setInteriorColorIndex(const sheet::Area& a, sheet::ColorIndex v) override {
        put(a, "InteriorColorIndex " + formatNumber(int(v)));
    }
    void setMergeCells(const sheet::Area& a, bool v) override { put(a, "MergeCells " + formatNumber(v)); }
    void setShrinkToFit(const sheet::Area& a, bool v) override { put(a, "ShrinkToFit " + formatNumber(v)); }
    void setHorizontalAlignment(const sheet::Area& a, sheet::HorizontalAlignment v) override {
        put(a, "HorizontalAlignment " + formatNumber(int(v)));
    }
    void setVerticalAlignment(const sheet::Area& a, sheet::VerticalAlignment v) override {
        put(a, "VerticalAlignment " + formatNumber(int(v)));
    }
    void setRowHeight(const sheet::Area& a, double v) override { put(a, "RowHeight " + formatNumber(v)); }
    // The edge's number follows "Borders" without a blank, so each edge and property gives its own
    // line.
    void setBorderLineStyle(const sheet::Area& a, sheet::Edge e, sheet::LineStyle v) override {
        put(a, "Borders" + std::to_string(int(e)) + " LineStyle " + formatNumber(int(v)));
    }
    void setBorderWeight(const sheet::Area& a, sheet::Edge e, sheet::BorderWeight v) override {
        put(a, "Borders" + std::to_string(int(e)) + " Weight " + formatNumber(int(v)));
    }
    void setNumberFormatLocal(const sheet::Area& a, std::string_view v) override {
        put(a, "NumberFormatLocal " + std::string(v));
    }

private:
    sheet::Application& app_;
    Log& log_;
    int index_;
    std::string name_;
    RecordingPage page_;
    std::vector<std::unique_ptr<RecordingColumn>> columns_;
    // Keyed by row, then column, of the top-left cell.
    std::map<std::pair<int, int>, std::string> values_;
};

inline void RecordingPage::put(const std::string& member, double v) {
    sheet_.put("PageSetup " + member + " " + formatNumber(v));
}

inline void RecordingPage::setPrintArea(const sheet::Area& a) { sheet_.put("PageSetup PrintArea " + areaText(a)); }

inline void RecordingColumn::setColumnWidth(double characters) {
    sheet_.put("Columns(" + std::to_string(index_) + ") ColumnWidth " + formatNumber(characters));
}

class RecordingBook : public sheet::Workbook {
public:
    // The starting sheets go straight through addSheet and leave no line; "sheets.add" in the log
    // therefore counts only sheets requested later.
    RecordingBook(sheet::Application& app, Log& log, int sheets) : app_(app), log_(log) {
        for (int i = 0; i < sheets; ++i) addSheet();
    }
    int sheetsCount() const override { return int(sheets_.size()); }
    void sheetsAdd() override {
        addSheet();
        log_.push_back("sheets.add");
    }
    sheet::Worksheet& worksheets(int n) override { return sheet(n); }
    // Sheet numbers start at 1. Zero, a negative number or one past the count throws SheetError
    // instead of indexing outside the vector.
    RecordingSheet& sheet(int n) {
        if (n < 1 || n > sheetsCount()) throw sheet::SheetError("no sheet " + std::to_string(n));
        return *sheets_[n - 1];
    }
    // Saving leaves neither a file nor a line in the log.
    void saveCopyAs(const std::string&) override {}

private:
    // The index is worked out before the new sheet is stored, so the first sheet of an empty book
    // gets 1 and is called "Sheet1".
    void addSheet() { sheets_.push_back(std::make_unique<RecordingSheet>(app_, log_, sheetsCount() + 1)); }
    sheet::Application& app_;
    Log& log_;
    std::vector<std::unique_ptr<RecordingSheet>> sheets_;
};

class RecordingApplication : public sheet::Application {
public:
    RecordingApplication(Log& log, int sheetsInNewWorkbook) : log_(log), sheets_(sheetsInNewWorkbook) {}
    // Holds one book at a time: a second call destroys the first book together with its sheets,
    // and any reference to them.
    sheet::Workbook& workbooksAdd() override {
        book_ = std::make_unique<RecordingBook>(*this, log_, sheets_);
        return *book_;
    }
    void setVisible(bool on) override {
        visible_ = on;
        log_.push_back("Visible " + formatNumber(on));
    }
    bool visible() const override { return visible_; }
    // Valid only after workbooksAdd; before that there is no book to refer to.
    RecordingBook& book() { return *book_; }
    void setCutCopyMode(bool on) override { log_.push_back("CutCopyMode " + formatNumber(on)); }

private:
    Log& log_;
    int sheets_;
    bool visible_ = false;
    std::unique_ptr<RecordingBook> book_;
};

// A factory for Button128Click; the log outlives the application.
inline sheet::ApplicationFactory recordingFactory(Log& log, int sheetsInNewWorkbook = 1) {
    // The log is captured by reference and the sheet count by value. Each call of the factory
    // makes a separate application writing to that same log.
    return [&log, sheetsInNewWorkbook] { return std::make_unique<RecordingApplication>(log, sheetsInNewWorkbook); };
}

// The calls made on one worksheet, without its index.
inline Log callsOn(const Log& log, int sheetIndex) {
    // The blank in the prefix keeps sheet 1 from also matching sheets 10 to 19. Lines without an
    // index, such as "Visible 1" or "sheets.add", are left out for every sheet.
    const std::string prefix = std::to_string(sheetIndex) + " ";
    Log calls;
    for (const auto& line : log)
        if (line.starts_with(prefix)) calls.push_back(line.substr(prefix.size()));
    return calls;
}

}  // namespace krb::testing
