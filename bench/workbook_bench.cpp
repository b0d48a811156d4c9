// Builds and saves a workbook the size of a full export: 37 sheets, about
// 30,000 formatted cells, 5,000 date and formula cells.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "workbook/address.h"
#include "workbook/application.h"

namespace {

using krb::sheet::BorderWeight, krb::sheet::ColorIndex, krb::sheet::Edge, krb::sheet::HorizontalAlignment,
    krb::sheet::LineStyle, krb::sheet::Orientation, krb::sheet::PaperSize, krb::sheet::VerticalAlignment;
using krb::workbook::cellName;

// The caller numbers the sheets from 1, so each gets a name of its own, 第1章 to 第37章.
void writeSheet(krb::sheet::Worksheet& ws, int index) {
    ws.setName("第" + std::to_string(index) + "章");
    ws.range("A1:J60").font().setName("ＭＳ 明朝");
    ws.range("A1:A100").setRowHeight(16.5);
    for (int c = 1; c <= 10; ++c) ws.columns(c).setColumnWidth(6 + c);
    // a bordered table of 70 text and number cells
    for (int r = 3; r <= 9; ++r)
        for (int c = 1; c <= 10; ++c) {
            auto cell = ws.range(cellName(r, c));
            // Odd columns get text and even columns digits, both passed as strings: row 3 starts
            // with 工事項目3, then 3002.
            cell.setValue(c % 2 ? "工事項目" + std::to_string(r) : std::to_string(r * 1000 + c));
            cell.borders(Edge::Bottom).setLineStyle(LineStyle::Continuous);
            cell.borders(Edge::Bottom).setWeight(BorderWeight::Hairline);
        }
    ws.range("B11:H12").setMergeCells(true);
    ws.range("B11").setValue("結合された見出し");
    // a calendar strip: 68 dates and their weekday formulas
    for (int c = 3; c <= 70; ++c) {
        auto date = ws.range(cellName(14, c));
        date.setHorizontalAlignment(HorizontalAlignment::Center);
        // Each month is cut to 30 days so that every column yields a real date: column 3 is April
        // 1, column 32 April 30, column 33 May 1, column 63 June 1 and column 70 June 8. May 31 is
        // skipped.
        date.setValue(krb::sheet::CellDate{2024, 4 + (c - 3) / 30, 1 + (c - 3) % 30});
        date.font().setSize(10);
        date.setNumberFormatLocal("d");
        auto weekday = ws.range(cellName(15, c));
        weekday.font().setSize(10);
        // WEEKDAY with type 1 counts from Sunday as 1, so CHOOSE picks 日 for a Sunday.
        weekday.setFormula("=CHOOSE(WEEKDAY(" + cellName(14, c) + ",1),\"日\",\"月\",\"火\",\"水\",\"木\",\"金\",\"土\")");
        // Reading the value back makes the formula's result part of the measured work, and it
        // needs the date in row 14 to be set first. Column 9, April 7, is the first Sunday.
        if (weekday.value() == "日") weekday.font().setColorIndex(ColorIndex::Red);
    }
    // C to BR are columns 3 to 70, the same span as the calendar loop; change them together.
    ws.range("C13:BR13").borders(Edge::Top).setLineStyle(LineStyle::HeavyFrame);
    ws.range("A1:BR1").interior().setColorIndex(ColorIndex::LightYellow);
    ws.range("A1:BR1").font().setColorIndex(ColorIndex::White);
    auto& page = ws.pageSetup();
    page.setTopMargin(0);
    page.setCenterHorizontally(true);
    page.setZoom(100);
    page.setPaperSize(PaperSize::A4);
    ws.addHPageBreak(ws.range("A49"));
}

void BM_BuildFullExport(benchmark::State& state) {
    for (auto _ : state) {
        // Created inside the loop, so every iteration starts from a new application and its setup
        // counts in the time. The book is reached through it, so it must stay in scope until the
        // sheets are written.
        auto app = krb::workbook::createApplication();
        auto& book = app->workbooksAdd();
        while (book.sheetsCount() < 37) book.sheetsAdd();
        for (int n = 1; n <= 37; ++n) writeSheet(book.worksheets(n), n);
        benchmark::DoNotOptimize(book);
    }
}
BENCHMARK(BM_BuildFullExport)->Unit(benchmark::kMillisecond);

void BM_BuildAndSaveFullExport(benchmark::State& state) {
    // The process id keeps benchmark processes running at once from sharing a file. Within one
    // process every iteration saves to the same path.
    auto path = std::filesystem::temp_directory_path() / ("kanrobe_bench_" + std::to_string(::getpid()) + ".xlsx");
    for (auto _ : state) {
        auto app = krb::workbook::createApplication();
        auto& book = app->workbooksAdd();
        while (book.sheetsCount() < 37) book.sheetsAdd();
        for (int n = 1; n <= 37; ++n) writeSheet(book.worksheets(n), n);
        book.saveCopyAs(path.string());
    }
    // Measured after the timed loop, so it describes the file the last iteration left; it has to
    // come before the removal.
    state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024;
    std::filesystem::remove(path);
}
BENCHMARK(BM_BuildAndSaveFullExport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
