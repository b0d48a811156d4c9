// The floor of the full export: the same workbook (cells, formats, merges,
// row heights, column widths, page set-up and breaks) replayed straight
// through libxlsxwriter from flat lists prepared beforehand, against
// Kanrobe's own export of the sample job with all seventeen chapters (the
// export run on a ready form, then the save). Both files are replaced the
// program's safe way. Runs are paired: each run times
// the replay and the export one after the other and reports their ratio, in
// wall and in CPU time.
//   usage: export_floor_bench [RUNS]
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "export/export_run.h"
#include "files/project_file.h"
#include "files/settings_file.h"
#include "inputs/form.h"
#include "storage/replace_file.h"
#include "workbook/application.h"
#include "workbook/engine.h"
#include "workbook/xlsx_format.h"

namespace {

namespace fs = std::filesystem;
using krb::workbook::Cell;
using krb::workbook::EngineWorksheet;

// The sample job with every chapter ticked and the largest schedule.
void prepareSampleJob(krb::Form& form) {
    const fs::path source = KANROBE_SOURCE_DIR;
    form.FormCreate(krb::Date{2024, 7, 15}, (source / "examples" / "kanrobe").string());
    krb::files::Button3Click(form);
    // Button2Click reads the project that FileName names, so the name has to be set before it. The
    // ticks and the combo box below come after the read, so that values from the file cannot
    // replace them.
    form.FileName = (source / "examples" / "sample.kpl").string();
    form.Button1Click();
    krb::files::Button2Click(form);
    krb::files::Button3Click(form);
    // Boxes 42 to 58 are the seventeen chapters (58 - 42 + 1 = 17).
    for (int box = 42; box <= 58; ++box) form.setChecked("CheckBox" + std::to_string(box), true);
    form.setText("ComboBox96", "7");
}

// One cell with its position already counted from 0, as libxlsxwriter wants it. For a formula,
// `text` is the formula itself and `number` or `cachedText` its result; `cachedNumber` tells which
// of the two counts and stays false for other kinds.
struct ReplayCell {
    lxw_row_t row;
    lxw_col_t column;
    Cell::Kind kind;
    krb::workbook::StyleId style;
    double number;
    std::string text, cachedText;  // the formula's cached result when it is a text
    bool cachedNumber;
};

// Columns, rows and merges keep the engine's counting from 1 and are shifted while replaying;
// cells and breaks are shifted here in advance.
struct ReplaySheet {
    std::string name;
    std::vector<std::pair<int, double>> columns, rows;
    std::vector<krb::sheet::Area> merges;
    std::vector<ReplayCell> cells;
    krb::workbook::PageSettings page;
    std::vector<lxw_row_t> rowBreaks;
    std::vector<lxw_col_t> columnBreaks;
};

// Runs once, before any timing, so the replay pays neither for walking the engine's sheets nor for
// working out formula results.
std::vector<ReplaySheet> flatten(const krb::workbook::EngineWorkbook& book) {
    std::vector<ReplaySheet> sheets;
    for (int n = 1; n <= book.sheetsCount(); ++n) {
        const EngineWorksheet& ws = book.sheet(n);
        ReplaySheet s{ws.name(), {ws.columnWidths().begin(), ws.columnWidths().end()},
                      {ws.rowHeights().begin(), ws.rowHeights().end()}, ws.merges(), {}, ws.page(), {}, {}};
        ws.forEachCell([&](int row, int column, krb::workbook::StyleId style, const Cell& cell) {
            ReplayCell c{lxw_row_t(row - 1), lxw_col_t(column - 1), cell.kind, style, cell.number, cell.text, {}, false};
            if (cell.kind == Cell::Kind::Formula) {
                // A result that is not a number is replayed through its text.
                const auto result = ws.result(row, column);
                c.cachedNumber = result.kind == krb::workbook::CellValue::Kind::Number;
                c.number = result.number;
                c.cachedText = result.text;
            }
            s.cells.push_back(std::move(c));
        });
        // A break at 21 is stored as 20, which libxlsxwriter takes as a break between rows 20 and
        // 21.
        for (int row : ws.hPageBreaks()) s.rowBreaks.push_back(lxw_row_t(row - 1));
        for (int column : ws.vPageBreaks()) s.columnBreaks.push_back(lxw_col_t(column - 1));
        // libxlsxwriter reads a break list up to a 0, so each list ends with one, even when the
        // sheet has no breaks.
        s.rowBreaks.push_back(0);
        s.columnBreaks.push_back(0);
        sheets.push_back(std::move(s));
    }
    return sheets;
}

// Every call straight to the library, formats made once per style.
void replayInto(const std::vector<ReplaySheet>& sheets, const krb::workbook::EngineWorkbook& book,
                const std::string& path) {
    lxw_workbook* file = workbook_new(path.c_str());
    krb::workbook::setDefaultFont(file);
    // The cells' style ids belong to this book's styles, so `book` must be the workbook that
    // `sheets` was flattened from.
    krb::workbook::FormatCache formats(file, book.styles());
    for (std::size_t n = 0; n < sheets.size(); ++n) {
        const ReplaySheet& s = sheets[n];
        lxw_worksheet* out = workbook_add_worksheet(file, s.name.c_str());
        for (const auto& [column, width] : s.columns) worksheet_set_column(out, column - 1, column - 1, width, nullptr);
        for (const auto& [row, height] : s.rows) worksheet_set_row(out, row - 1, height, nullptr);
        // The areas are merged with an empty text and no format; what their cells hold and look
        // like comes from the loop below.
        for (const auto& m : s.merges)
            worksheet_merge_range(out, m.firstRow - 1, m.firstCol - 1, m.lastRow - 1, m.lastCol - 1, "", nullptr);
        for (const ReplayCell& c : s.cells) {
            lxw_format* format = formats(c.style);
            switch (c.kind) {
                case Cell::Kind::Empty: worksheet_write_blank(out, c.row, c.column, format); break;
                case Cell::Kind::Text: worksheet_write_string(out, c.row, c.column, c.text.c_str(), format); break;
                case Cell::Kind::Number: worksheet_write_number(out, c.row, c.column, c.number, format); break;
                // libxlsxwriter does not calculate formulas, so the result found by the engine is
                // stored beside each one.
                case Cell::Kind::Formula:
                    if (c.cachedNumber)
                        worksheet_write_formula_num(out, c.row, c.column, c.text.c_str(), format, c.number);
                    else
                        worksheet_write_formula_str(out, c.row, c.column, c.text.c_str(), format, c.cachedText.c_str());
                    break;
            }
        }
        const auto& p = s.page;
        // Points to inches, the library's unit: a margin of 36 becomes 0.5.
        worksheet_set_margins(out, p.leftMargin / 72, p.rightMargin / 72, p.topMargin / 72, p.bottomMargin / 72);
        if (p.centerHorizontally) worksheet_center_horizontally(out);
        if (p.centerVertically) worksheet_center_vertically(out);
        worksheet_set_print_scale(out, p.zoom);
        worksheet_set_paper(out, std::uint8_t(p.paperSize));
        // A size of 1 is the closing 0 alone, meaning no breaks. The cast only satisfies the
        // library's signature: it copies the list and leaves it unchanged.
        if (s.rowBreaks.size() > 1) worksheet_set_h_pagebreaks(out, const_cast<lxw_row_t*>(s.rowBreaks.data()));
        if (s.columnBreaks.size() > 1) worksheet_set_v_pagebreaks(out, const_cast<lxw_col_t*>(s.columnBreaks.data()));
    }
    // The library puts the file together and writes it here, then frees the workbook, so `file`,
    // its sheets and its formats must not be used afterwards.
    workbook_close(file);
}

// The replay, into a file replaced as safely as the program replaces its own
// (written beside it, flushed to the disk, renamed over it): the two runs
// differ only in how the workbook comes about.
void replay(const std::vector<ReplaySheet>& sheets, const krb::workbook::EngineWorkbook& book,
            const std::string& path) {
    krb::storage::replaceFile(path, [&](const std::string& temporaryPath) { replayInto(sheets, book, temporaryPath); });
}

struct Times {
    double wall, cpu;  // milliseconds
};

// The CPU clock covers every thread of the process, so CPU time can exceed wall time when work
// runs in parallel. The steady clock is not moved by changes to the system's time.
template <class Run>
Times timed(Run run) {
    timespec cpu0, cpu1;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
    const auto wall0 = std::chrono::steady_clock::now();
    run();
    const auto wall1 = std::chrono::steady_clock::now();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
    // The nanosecond part may be negative and still adds up: from 1.9 s to 2.1 s gives 1000 - 800
    // = 200 ms.
    return {std::chrono::duration<double, std::milli>(wall1 - wall0).count(),
            (cpu1.tv_sec - cpu0.tv_sec) * 1e3 + (cpu1.tv_nsec - cpu0.tv_nsec) / 1e6};
}

// Sorts its own copy, so the caller's order stays. Of 21 values it takes index 10, the middle one;
// of an even number, the upper of the two middle ones. The list must not be empty, which main
// ensures with at least one counted run.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    // Zero, a negative result or a word that is no number gives one run; an argument starting with
    // "-" leaves the default of 21.
    if (argc > 1 && argv[1][0] != '-') runs = std::max(1, std::atoi(argv[1]));
    // The process id keeps benchmarks running at the same time out of each other's files.
    const fs::path work = fs::temp_directory_path() / ("kanrobe-floor-" + std::to_string(::getpid()));
    fs::create_directories(work);
    const std::string replayPath = (work / "replay.xlsx").string(), exportPath = (work / "export.xlsx").string();

    krb::Form form;
    prepareSampleJob(form);
    const auto factory = krb::workbook::embeddedApplication();
    // This untimed export supplies the content to replay. It stays alive until main ends, because
    // every replay still takes its styles through `book`.
    krb::ExportedWorkbook reference = krb::Button128Click(form, factory);
    if (!reference.workbook) {
        std::fprintf(stderr, "the sample job did not export\n");
        return 1;
    }
    const auto& book = krb::workbook::inspect(*reference.workbook);
    const std::vector<ReplaySheet> sheets = flatten(book);

    std::vector<double> replayWall, replayCpu, exportWall, exportCpu, wallRatio, cpuRatio;
    // Counts from 0 to `runs` inclusive: 21 runs make 22 rounds, of which the first is dropped.
    for (int run = 0; run <= runs; ++run) {
        const Times floor = timed([&] { replay(sheets, book, replayPath); });
        // Each round exports afresh from the same form. The workbook is destroyed inside the
        // lambda, so freeing it is timed too, as the replay's workbook_close is.
        const Times ours = timed([&] {
            krb::ExportedWorkbook result = krb::Button128Click(form, factory);
            result.workbook->saveCopyAs(exportPath);
        });
        if (run == 0) continue;  // warms the caches
        replayWall.push_back(floor.wall), replayCpu.push_back(floor.cpu);
        exportWall.push_back(ours.wall), exportCpu.push_back(ours.cpu);
        // Dividing within a round lets a slowdown that hits both halves largely cancel out: 30 ms
        // against 20 ms gives 1.5, and so does 60 against 40. The median of these ratios can
        // differ from the ratio of the medians printed above it.
        wallRatio.push_back(ours.wall / floor.wall), cpuRatio.push_back(ours.cpu / floor.cpu);
    }
    std::printf("libxlsxwriter replay: median %.1f ms wall, %.1f ms CPU\n", median(replayWall), median(replayCpu));
    std::printf("Kanrobe export and save: median %.1f ms wall, %.1f ms CPU\n", median(exportWall), median(exportCpu));
    // The sizes are those of the last round's files, so they must be read before the folder is
    // removed.
    std::printf("ratio to the replay, paired over %d runs: median %.2f wall, %.2f CPU (files %ju and %ju bytes)\n",
                runs, median(wallRatio), median(cpuRatio), std::uintmax_t(fs::file_size(exportPath)),
                std::uintmax_t(fs::file_size(replayPath)));
    fs::remove_all(work);
    return 0;
}
