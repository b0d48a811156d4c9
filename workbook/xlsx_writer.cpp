#include "workbook/xlsx_writer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <vector>

#include <xlsxwriter.h>

#include "storage/replace_file.h"
#include "workbook/address.h"
#include "workbook/engine.h"
#include "workbook/stored_text.h"
#include "workbook/xlsx_format.h"

namespace krb::workbook {
namespace {

void check(lxw_error error, const std::string& what) {
    if (error != LXW_NO_ERROR) throw sheet::SheetError(what + ": " + lxw_strerror(error));
}

// The library's breaks: zero-based rows or columns, ending in 0; the file
// format holds at most 1023.
template <class Index>
std::vector<Index> breakList(const std::set<int>& starts) {
    std::vector<Index> list;
    for (int start : starts)
        if (list.size() < 1023) list.push_back(static_cast<Index>(start - 1));
    list.push_back(0);
    return list;
}

// A column width in characters as the library must be given it. The file
// stores a width in digits of the normal font plus 5 pixels of padding, and a
// reader shows it in whole pixels; our normal font, 11 pt "ＭＳ Ｐゴシック",
// has 8-pixel digits, so a width of 6 is 53 pixels (stored 6.625, shown 6).
// The library assumes 7-pixel digits and can only store m/7 for whole m, so
// this picks the m that a reader shows in the same pixels.
double libraryColumnWidth(double characters) {
    constexpr int kDigit = 8, kPadding = 5;
    auto pixelsOfCharacters = [&](double c) {
        return c < 1 ? static_cast<int>(c * (kDigit + kPadding) + 0.5) : static_cast<int>(c * kDigit + 0.5) + kPadding;
    };
    auto pixelsOfStored = [&](int m) {  // stored width trunc(m / 7 * 256) / 256, shown by a reader
        int units = static_cast<int>(m * 256.0 / 7);
        return (units + 128 / kDigit) * kDigit / 256;
    };
    int target = pixelsOfCharacters(characters);
    int best = 0;
    for (int m = std::max(0, target * 7 / kDigit - 2); m <= target * 7 / kDigit + 3; ++m)
        if (std::abs(pixelsOfStored(m) - target) < std::abs(pixelsOfStored(best) - target)) best = m;
    // The library stores trunc(round(w * 12) / 7) below a width of 1, (round(w * 7) + 5) / 7 from 1 on.
    return best < 12 ? best / 12.0 : (best - 5) / 7.0;
}

class SheetWriter {
public:
    SheetWriter(lxw_worksheet* out, const EngineWorksheet& sheet, FormatCache& formats)
        : out_(out), sheet_(sheet), formats_(formats) {}

    void write() {
        worksheet_set_default_row(out_, kDefaultRowHeight, LXW_FALSE);
        writeColumns();
        for (const auto& [row, height] : sheet_.rowHeights())
            check(worksheet_set_row(out_, row - 1, height, nullptr), row, 1);
        writeMerges();
        sheet_.forEachCell([this](int row, int column, StyleId style, const Cell& cell) {
            writeCell(row, column, style, cell);
        });
        writePageSetup();
    }

private:
    // The place is named only when the library refused a call.
    void check(lxw_error error, int row, int column) const {
        if (error != LXW_NO_ERROR)
            workbook::check(error, "sheet \"" + sheet_.name() + "\" " + workbook::cellName(row, column));
    }

    void writeColumns() {
        const auto& widths = sheet_.columnWidths();
        for (auto it = widths.begin(); it != widths.end();) {  // one entry per run of equal widths
            auto end = std::next(it);
            int last = it->first;
            while (end != widths.end() && end->first == last + 1 && end->second == it->second) last = (end++)->first;
            check(worksheet_set_column(out_, it->first - 1, last - 1, libraryColumnWidth(it->second), nullptr),
                  1, it->first);
            it = end;
        }
    }

    // The library writes the merged area's cells itself; each cell is then
    // written again with its own content and look.
    void writeMerges() {
        for (const sheet::Area& m : sheet_.merges()) {
            check(worksheet_merge_range(out_, m.firstRow - 1, m.firstCol - 1, m.lastRow - 1, m.lastCol - 1, "",
                                        formats_(sheet_.styleId(m.firstRow, m.firstCol))),
                  m.firstRow, m.firstCol);
            for (int r = m.firstRow; r <= m.lastRow; ++r)
                for (int c = m.firstCol; c <= m.lastCol; ++c)
                    if (!sheet_.isStored(r, c))
                        check(worksheet_write_blank(out_, r - 1, c - 1, formats_(kDefaultStyle)), r, c);
        }
    }

    void writeCell(int row, int column, StyleId style, const Cell& cell) {
        lxw_format* format = formats_(style);
        lxw_row_t r = row - 1;
        lxw_col_t c = column - 1;
        lxw_error error = LXW_NO_ERROR;
        switch (cell.kind) {
            case Cell::Kind::Empty: error = worksheet_write_blank(out_, r, c, format); break;
            case Cell::Kind::Text:
                error = worksheet_write_string(out_, r, c, storedText(cell.text).c_str(), format);
                break;
            case Cell::Kind::Number: error = worksheet_write_number(out_, r, c, cell.number, format); break;
            case Cell::Kind::Formula: {
                CellValue v = sheet_.result(row, column);
                error = v.kind == CellValue::Kind::Number
                            ? worksheet_write_formula_num(out_, r, c, cell.text.c_str(), format, v.number)
                            : worksheet_write_formula_str(out_, r, c, cell.text.c_str(), format,
                                                          storedText(v.text).c_str());
                break;
            }
        }
        check(error, row, column);
    }

    void writePageSetup() {
        const PageSettings& p = sheet_.page();
        worksheet_set_margins(out_, p.leftMargin / 72, p.rightMargin / 72, p.topMargin / 72, p.bottomMargin / 72);
        if (p.centerHorizontally) worksheet_center_horizontally(out_);
        if (p.centerVertically) worksheet_center_vertically(out_);
        worksheet_set_print_scale(out_, p.zoom);
        worksheet_set_paper(out_, static_cast<std::uint8_t>(p.paperSize));
        if (p.orientation == sheet::Orientation::Landscape) worksheet_set_landscape(out_);
        else worksheet_set_portrait(out_);
        if (const auto& a = p.printArea)
            check(worksheet_print_area(out_, a->firstRow - 1, a->firstCol - 1, a->lastRow - 1, a->lastCol - 1),
                  a->firstRow, a->firstCol);
        if (!sheet_.hPageBreaks().empty()) {
            auto rows = breakList<lxw_row_t>(sheet_.hPageBreaks());
            check(worksheet_set_h_pagebreaks(out_, rows.data()), 1, 1);
        }
        if (!sheet_.vPageBreaks().empty()) {
            auto columns = breakList<lxw_col_t>(sheet_.vPageBreaks());
            check(worksheet_set_v_pagebreaks(out_, columns.data()), 1, 1);
        }
    }

    lxw_worksheet* out_;
    const EngineWorksheet& sheet_;
    FormatCache& formats_;
};

// The whole workbook into the file at `file`, which stands in for `path`.
void writeFile(const EngineWorkbook& book, const std::string& file, const std::string& path) {
    lxw_workbook* out = workbook_new(file.c_str());
    if (!out) throw storage::cannotWrite(path, errno ? errno : ENOMEM);
    try {
        setDefaultFont(out);
        FormatCache formats(out, book.styles());
        for (int n = 1; n <= book.sheetsCount(); ++n) {
            const EngineWorksheet& sheet = book.sheet(n);
            lxw_worksheet* worksheet = workbook_add_worksheet(out, sheet.name().c_str());
            if (!worksheet) throw sheet::SheetError("cannot add sheet \"" + sheet.name() + "\" to " + path);
            SheetWriter(worksheet, sheet, formats).write();
        }
    } catch (...) {
        workbook_close(out);
        throw;
    }
    // The library's own text for a failed write is its zip step's; the
    // system's reason ("No space left on device") is what the user needs.
    errno = 0;
    if (const lxw_error error = workbook_close(out); error != LXW_NO_ERROR)
        throw errno ? storage::cannotWrite(path, errno) : storage::cannotWrite(path, lxw_strerror(error));
}

}  // namespace

void writeXlsx(const EngineWorkbook& book, const std::string& path) {
    try {
        storage::replaceFile(path, [&](const std::string& temporaryPath) { writeFile(book, temporaryPath, path); });
    } catch (const storage::FileError& e) {
        std::throw_with_nested(sheet::SheetError(e.what()));  // the file's error within, for its cause
    }
}

}  // namespace krb::workbook
