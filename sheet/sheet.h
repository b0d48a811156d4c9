// The spreadsheet application as the sheet writers see it: Application,
// Workbook, Worksheet, Range and their members, named as the application
// names them. The embedded engine in workbook/ implements it; a backend that
// drives a real spreadsheet application could implement it as well.
//
// Every rejected call throws SheetError, as a rejected automation call raises
// an error; callers never check results.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sheet/codes.h"

namespace krb::sheet {

// What was wrong with a value, for a caller that says it in its own words;
// what() says it on the command line.
enum class Fault { Other, NotWholeNumber, NotDate, TooLong };

struct SheetError : std::runtime_error {
    explicit SheetError(const std::string& what, Fault fault = Fault::Other) : std::runtime_error(what), fault(fault) {}
    Fault fault;
};

// A value a cell refused (too long, a formula that is none, ...): what()
// says why; the cell and the value as given come with it, so the export can
// tell the user where the value came from.
struct ValueError : SheetError {
    ValueError(const std::string& why, std::string cell, std::string_view value, Fault fault = Fault::Other)
        : SheetError(why, fault), cell(std::move(cell)), value(value) {}
    std::string cell;   // "C17", or a range "C17:H17"
    std::string value;
};

// A rectangle of cells, 1-based, first <= last.
struct Area {
    int firstRow = 1, firstCol = 1, lastRow = 1, lastCol = 1;
    bool operator==(const Area&) const = default;
};

// Address texts as the writers build them: column letters followed by the
// decimal row ("C" + row).
inline std::string columnLetters(int column) {  // 1 -> "A", 68 -> "BP"
    std::string letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}
inline std::string cellName(int row, int column) { return columnLetters(column) + std::to_string(row); }
inline std::string cellName(int row, std::string_view column) { return std::string(column) + std::to_string(row); }
// The range between two corner cells ("C9", "X13" -> "C9:X13"); a single
// cell is named alone ("C9"), as the application names it.
inline std::string rangeName(std::string_view first, std::string_view last) {
    return first == last ? std::string(first) : std::string(first) + ":" + std::string(last);
}
inline std::string rangeName(const Area& area) {
    return rangeName(cellName(area.firstRow, area.firstCol), cellName(area.lastRow, area.lastCol));
}
inline std::string rangeName(int firstRow, std::string_view firstColumn, int lastRow, std::string_view lastColumn) {
    return rangeName(cellName(firstRow, firstColumn), cellName(lastRow, lastColumn));
}

// A calendar date written to a cell as a date value.
struct CellDate {
    int year = 1900, month = 1, day = 1;
};

class Worksheet;

// The cell-level operations a Range forwards to. Implemented by a worksheet.
class CellOps {
public:
    virtual ~CellOps() = default;
    // Value: a number or date as if typed; any other text as it stands, also
    // one the application would take for a formula ("=x", "+x", "@x"), as if
    // typed after an apostrophe. Values carry the user's texts: never run.
    virtual void setValue(const Area&, std::string_view text) = 0;
    // Formula: the writers' own formulas, "=" first.
    virtual void setFormula(const Area&, std::string_view formula) = 0;
    virtual void setDate(const Area&, CellDate) = 0;
    virtual std::string value(const Area&) const = 0;  // top-left cell, shown as text
    // Whether Value of the top-left cell reads back as a date: a number the
    // cell's format shows as a date (as typed "2020/5/1" becomes one).
    virtual bool holdsDate(const Area&) const = 0;
    virtual void setFontName(const Area&, std::string_view) = 0;
    virtual void setFontSize(const Area&, double points) = 0;
    virtual void setFontBold(const Area&, bool) = 0;
    virtual void setFontColorIndex(const Area&, ColorIndex) = 0;
    virtual void setInteriorColorIndex(const Area&, ColorIndex) = 0;
    virtual void setMergeCells(const Area&, bool) = 0;
    virtual void setShrinkToFit(const Area&, bool) = 0;
    virtual void setHorizontalAlignment(const Area&, HorizontalAlignment) = 0;
    virtual void setVerticalAlignment(const Area&, VerticalAlignment) = 0;
    virtual void setRowHeight(const Area&, double points) = 0;
    virtual void setBorderLineStyle(const Area&, Edge, LineStyle) = 0;
    virtual void setBorderWeight(const Area&, Edge, BorderWeight) = 0;
    virtual void setNumberFormatLocal(const Area&, std::string_view) = 0;
};

class Range;

class Font {
public:
    Font(CellOps& ops, Area area) : ops_(ops), area_(area) {}
    void setName(std::string_view name) const { ops_.setFontName(area_, name); }
    void setSize(double points) const { ops_.setFontSize(area_, points); }
    void setBold(bool on) const { ops_.setFontBold(area_, on); }
    void setColorIndex(ColorIndex index) const { ops_.setFontColorIndex(area_, index); }
private:
    CellOps& ops_;
    Area area_;
};

class Interior {
public:
    Interior(CellOps& ops, Area area) : ops_(ops), area_(area) {}
    void setColorIndex(ColorIndex index) const { ops_.setInteriorColorIndex(area_, index); }
private:
    CellOps& ops_;
    Area area_;
};

// Borders(edge): the given edge of every cell of the range.
class Border {
public:
    Border(CellOps& ops, Area area, Edge edge) : ops_(ops), area_(area), edge_(edge) {}
    void setLineStyle(LineStyle style) const { ops_.setBorderLineStyle(area_, edge_, style); }
    void setWeight(BorderWeight weight) const { ops_.setBorderWeight(area_, edge_, weight); }
private:
    CellOps& ops_;
    Area area_;
    Edge edge_;
};

class Range {
public:
    Range(CellOps& ops, Area area) : ops_(ops), area_(area) {}
    const Area& area() const { return area_; }

    void setValue(std::string_view text) const { ops_.setValue(area_, text); }
    void setValue(CellDate date) const { ops_.setDate(area_, date); }
    void setFormula(std::string_view formula) const { ops_.setFormula(area_, formula); }
    std::string value() const { return ops_.value(area_); }
    bool holdsDate() const { return ops_.holdsDate(area_); }
    Font font() const { return {ops_, area_}; }
    Interior interior() const { return {ops_, area_}; }
    Border borders(Edge edge) const { return {ops_, area_, edge}; }
    void setMergeCells(bool on) const { ops_.setMergeCells(area_, on); }
    void setShrinkToFit(bool on) const { ops_.setShrinkToFit(area_, on); }
    void setHorizontalAlignment(HorizontalAlignment code) const { ops_.setHorizontalAlignment(area_, code); }
    void setVerticalAlignment(VerticalAlignment code) const { ops_.setVerticalAlignment(area_, code); }
    void setRowHeight(double points) const { ops_.setRowHeight(area_, points); }
    void setNumberFormatLocal(std::string_view format) const { ops_.setNumberFormatLocal(area_, format); }

private:
    CellOps& ops_;
    Area area_;
};

// Page set-up of one worksheet. Margins in points.
class PageSetup {
public:
    virtual ~PageSetup() = default;
    virtual void setTopMargin(double) = 0;
    virtual void setBottomMargin(double) = 0;
    virtual void setLeftMargin(double) = 0;
    virtual void setRightMargin(double) = 0;
    virtual void setCenterHorizontally(bool) = 0;
    virtual void setCenterVertically(bool) = 0;
    virtual void setFitToPagesTall(int) = 0;
    virtual void setFitToPagesWide(int) = 0;
    virtual void setZoom(int percent) = 0;
    virtual void setPaperSize(PaperSize) = 0;
    virtual void setOrientation(Orientation) = 0;
    // PrintArea: only these cells print, whatever runs on past them.
    virtual void setPrintArea(const Area&) = 0;
};

class Application;

// Columns(i): only its width is used.
class Column {
public:
    virtual ~Column() = default;
    virtual void setColumnWidth(double characters) = 0;
};

class Worksheet : public CellOps {
public:
    virtual std::string name() const = 0;
    virtual void setName(std::string_view name) = 0;  // the application's naming rules

    // One address ("A1:J50", "k1") or two cell texts ("C15", "H15").
    virtual Area parseArea(std::string_view address) const = 0;
    Range range(std::string_view address) { return {*this, parseArea(address)}; }
    Range range(std::string_view first, std::string_view last);

    virtual Column& columns(int index) = 0;  // from 1
    virtual PageSetup& pageSetup() = 0;
    // Manual breaks: left of the range's first column / above its first row.
    virtual void addVPageBreak(const Range& at) = 0;
    virtual void addHPageBreak(const Range& at) = 0;
    virtual Application& application() = 0;
};

class Workbook {
public:
    virtual ~Workbook() = default;
    virtual int sheetsCount() const = 0;     // sheets.count
    virtual void sheetsAdd() = 0;            // sheets.add: one more worksheet
    virtual Worksheet& worksheets(int n) = 0;  // from 1; above the count is an error
    // Saves a copy of the workbook as an .xlsx file (our platform's stand-in
    // for the user saving it in the application). The file at path is
    // replaced only once the new one is complete.
    virtual void saveCopyAs(const std::string& path) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual Workbook& workbooksAdd() = 0;
    virtual void setVisible(bool) = 0;
    virtual bool visible() const = 0;
    virtual void setCutCopyMode(bool) = 0;
};

// Creates a new, invisible instance of the spreadsheet application.
using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

inline Range Worksheet::range(std::string_view first, std::string_view last) {
    Area a = parseArea(first), b = parseArea(last);
    return {*this, Area{std::min(a.firstRow, b.firstRow), std::min(a.firstCol, b.firstCol),
                        std::max(a.lastRow, b.lastRow), std::max(a.lastCol, b.lastCol)}};
}

}  // namespace krb::sheet
