// The overall schedule (全体工程表): a blank calendar chart of one to seven
// tiers of 66 days, over which the contractor enters the work items and draws
// the work bars. Each tier has a month row, a day row, a weekday row and work
// rows; the weekday cells keep their formulas so they follow edited dates.
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kSaturday = "土", kSunday = "日";
// The weekday formula around the date cell's address.
constexpr std::string_view kWeekdayBefore = "=CHOOSE(WEEKDAY(";
constexpr std::string_view kWeekdayAfter = R"x(,1),"日","月","火","水","木","金","土"))x";

constexpr int kDaysPerTier = 66;
constexpr int kFirstDayColumn = 3;   // C
constexpr int kLastDayColumn = kFirstDayColumn + kDaysPerTier - 1;  // BP
constexpr int kLastChartRow = 52;
constexpr ColorIndex kSaturdayColour = ColorIndex::Blue, kSundayColour = ColorIndex::Red;
constexpr ColorIndex kSundayShade = ColorIndex::Ivory;

// First row of every tier, by tier count (row 1 is the band, row 2 the
// heading line). A tier ends on the row before the next one; the last on 52.
constexpr int kMaxTiers = 7;
constexpr std::array<std::array<int, kMaxTiers>, kMaxTiers> kTierFirstRows{{
    {3},
    {3, 28},
    {3, 19, 36},
    {3, 15, 27, 40},
    {3, 13, 23, 33, 43},
    {3, 11, 19, 27, 35, 43},
    {3, 10, 17, 24, 31, 38, 45},
}};

struct Tier {
    int firstRow, lastRow;  // month row, then day row, weekday row, work rows
    int dayRow() const { return firstRow + 1; }
    int weekdayRow() const { return firstRow + 2; }
};

// The tiers of a chart of `count` tiers; more than seven are drawn as seven,
// none or fewer as no tier at all.
std::vector<Tier> tierLayout(int count) {
    count = std::min(count, kMaxTiers);
    std::vector<Tier> tiers;
    for (int t = 0; t < count; ++t) {
        const auto& firstRows = kTierFirstRows[count - 1];
        int last = t + 1 < count ? firstRows[t + 1] - 1 : kLastChartRow;
        tiers.push_back({firstRows[t], last});
    }
    return tiers;
}

std::string rowSpan(int row) {
    return sheet::rangeName({row, kFirstDayColumn, row, kLastDayColumn});
}

// The number written with minDigits to maxDigits decimal digits at the front
// of `text`, consumed; -1 when fewer or more digits stand there.
int takeNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t digits = 0;
    while (digits < text.size() && digits < maxDigits + 1 && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits < minDigits || digits > maxDigits) return -1;
    int value = 0;
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return value;
}

bool takeSeparator(std::string_view& text) {
    if (text.empty() || text.front() != '/') return false;
    text.remove_prefix(1);
    return true;
}

// The years whose every chart date, up to 462 days on, the sheet can hold.
constexpr int kFirstYear = 1900, kLastYear = 9998;

// A date in the short form of the Japanese locale: year/month/day, with one
// or two digits for month and day ("2020/5/1", "2020/05/01").
chrono::year_month_day parseDate(std::string_view text) {
    std::string_view rest = text;
    int year = takeNumber(rest, 4, 4);
    int month = takeSeparator(rest) ? takeNumber(rest, 1, 2) : -1;
    int day = takeSeparator(rest) ? takeNumber(rest, 1, 2) : -1;
    chrono::year_month_day date{chrono::year(year), chrono::month(unsigned(std::max(month, 0))),
                                chrono::day(unsigned(std::max(day, 0)))};
    if (year < kFirstYear || year > kLastYear || month < 0 || day < 0 || !rest.empty() || !date.ok())
        throw sheet::SheetError("not a date (year/month/day, from " + std::to_string(kFirstYear) + "/1/1 to " +
                                    std::to_string(kLastYear) + "/12/31)",
                                sheet::Fault::NotDate);
    return date;
}

sheet::CellDate cellDate(chrono::year_month_day date) {
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

void setUpChartPage(sheet::Worksheet& sheet) {
    auto all = sheet.range("A1:BP100");
    all.font().setName(kPMincho);
    all.setRowHeight(14.25);
    all.font().setSize(10);

    auto& page = sheet.pageSetup();
    setMargins(page, {.right = 15});
    page.setCenterHorizontally(true);
    page.setCenterVertically(true);
    page.setFitToPagesTall(1);
    page.setFitToPagesWide(1);
    setPrintLayout(page, PaperSize::A3, Orientation::Landscape, std::nullopt);
    addRowBreak(sheet, "A54");

    setColumnWidths(sheet, {{1, 1, 1}, {2, 2, 11}, {kFirstDayColumn, kLastDayColumn, 2}, {kLastDayColumn + 1, kLastDayColumn + 1, 1}});
}

void writeHeading(const Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    const Form& form = chapter.form;
    writeSiteLine(chapter, "C2");
    sheet.range("AB2").setValue("工期  :  着工【 " + form.text("Edit84") + " 】～ 完成【 " + form.text("Edit85") +
                                " 】");
    sheet.range("BE2").setValue(form.text("Edit1"));
    auto label = sheet.range("B3:B5");
    label.setMergeCells(true);
    label.setShrinkToFit(true);
    sheet.range("B3").setValue("工事項目");
    align(sheet.range("B3"), HorizontalAlignment::Center);
    align(sheet.range("C4:BP4"), HorizontalAlignment::Center);
}

// The start date field holds its design default, a placeholder, until a
// date is put in.
bool holdsPlaceholder(const Form& form) {
    const Control* start = findControl("Edit214");
    return start && form.text(start->name) == start->defaultValue;
}

// The first day of the document date's month, which the placeholder stands for.
std::string placeholderDate(const Form& form) { return form.text("Edit90") + "/" + form.text("Edit91") + "/1"; }

// The chart's start date: as typed, or for the placeholder the first day of
// the document date's month.
chrono::year_month_day startDate(const Form& form) {
    return useInput(form, "Edit214", [&](const std::string& typed) {
        if (!holdsPlaceholder(form)) return parseDate(typed);
        const std::string date = placeholderDate(form);
        try {
            return parseDate(date);
        } catch (const sheet::SheetError& e) {
            throw sheet::SheetError(
                "stands for the first day of the document date's month, \"" + date + "\": " + e.what(), e.fault);
        }
    });
}

std::string monthLabel(chrono::year_month_day date) {
    return std::to_string(unsigned(date.month())) + "月";
}

// One tier's 66 days from `date` on; returns the day after its last.
chrono::sys_days writeTierDays(sheet::Worksheet& sheet, const Tier& tier, chrono::sys_days date) {
    auto days = sheet.range(rowSpan(tier.dayRow()));
    align(days, HorizontalAlignment::Center);
    days.font().setSize(10);
    days.setNumberFormatLocal("d");
    // The weekday names come from the sheet's own evaluation of one formula
    // entered along the row, each cell's looking at the day above it.
    auto weekdays = sheet.range(rowSpan(tier.weekdayRow()));
    weekdays.font().setSize(10);
    weekdays.setFormula(std::string(kWeekdayBefore) + sheet::cellName(tier.dayRow(), kFirstDayColumn) +
                        std::string(kWeekdayAfter));
    for (int column = kFirstDayColumn; column <= kLastDayColumn; ++column, date += chrono::days(1)) {
        sheet.range(sheet::cellName(tier.dayRow(), column)).setValue(cellDate(date));
        auto weekday = sheet.range(sheet::cellName(tier.weekdayRow(), column));
        const std::string name = weekday.value();
        if (name == kSaturday) weekday.font().setColorIndex(kSaturdayColour);
        if (name == kSunday) weekday.font().setColorIndex(kSundayColour);

        chrono::year_month_day ymd{date};
        auto month = sheet.range(sheet::cellName(tier.firstRow, column));
        if (ymd.day() == chrono::day(1)) {
            month.setValue(monthLabel(ymd));
            drawEdge(month, Edge::Left, kHairLine);
        }
        if (column == kFirstDayColumn) month.setValue(monthLabel(ymd));
    }
    drawEdge(sheet, rowSpan(tier.firstRow), Edge::Top, kFrameLine);
    drawEdge(sheet, rowSpan(tier.dayRow()), Edge::Top, kFrameLine);
    drawEdge(sheet, rowSpan(tier.weekdayRow()), Edge::Top, kFrameLine);
    drawEdge(sheet, rowSpan(tier.weekdayRow()), Edge::Bottom, kFrameLine);
    return date;
}

// Hairlines between the work rows and between the day columns of every tier.
void writeGrid(sheet::Worksheet& sheet, const std::vector<Tier>& tiers) {
    for (const Tier& tier : tiers) {
        drawEdge(sheet.range(sheet::cellName(tier.firstRow + 4, kFirstDayColumn), sheet::cellName(tier.lastRow, kLastDayColumn)),
                 Edge::Top, kHairLine);
        drawEdge(sheet.range(sheet::cellName(tier.dayRow(), kFirstDayColumn + 1), sheet::cellName(tier.lastRow, kLastDayColumn)),
                 Edge::Left, kHairLine);
    }
}

void writeChartFrame(sheet::Worksheet& sheet) {
    struct FrameEdge {
        std::string_view range;
        Edge edge;
    };
    static constexpr FrameEdge kFrame[] = {
        {"B5", Edge::Bottom},   {"B3:BP3", Edge::Top},     {"B3:B52", Edge::Left},
        {"BQ3:BQ52", Edge::Left}, {"B52:BP52", Edge::Bottom}, {"B3:B52", Edge::Right},
    };
    for (const FrameEdge& line : kFrame) drawEdge(sheet, line.range, line.edge, kFrameLine);
}

// Every Sunday column, from the weekday row down to its tier's last row.
void shadeSundays(sheet::Worksheet& sheet, const std::vector<Tier>& tiers) {
    for (const Tier& tier : tiers)
        for (int column = kFirstDayColumn; column <= kLastDayColumn; ++column)
            if (sheet.range(sheet::cellName(tier.weekdayRow(), column)).value() == kSunday)
                sheet.range(sheet::cellName(tier.weekdayRow(), column), sheet::cellName(tier.lastRow, column))
                    .interior()
                    .setColorIndex(kSundayShade);
}

void writeNotes(sheet::Worksheet& sheet, int tierCount) {
    sheet.range("D7").setValue(" ※日付は【日付属性の日表示】にしています。　※セルの右下にマウスを持っていき引き伸ばす事で連続コピーが可能です。");
    sheet.range("D8").setValue(" ※曜日は【 日付を基に表示 】させています。");
    sheet.range("D9").setValue(" ※工期が長すぎる場合は、曜日の行を消して１５日間隔で使う方法をお勧めします。");
    // Six or seven tiers have a tier boundary in row 10 or 11.
    sheet.range(tierCount < 6 ? "D10" : "D15").setValue(" ※別紙で工程表を作成して添付してもＯＫです。");
}

}  // namespace

void writeOverallSchedule(Chapter& chapter) {
    Form& form = chapter.form;
    sheet::Worksheet& sheet = chapter.sheet;
    sheet.setName(chapter.heading());
    setUpChartPage(sheet);
    chapter.textRuns = {"C2:AA2", "AB2:BD2", "BE2:BP2"};  // the heading's site line, period and company
    chapter.printedArea = sheet::rangeName({1, 1, kLastChartRow, kLastDayColumn + 1});
    writeHeading(chapter);

    const chrono::sys_days start{startDate(form)};
    const int tierCount = integerInput(form, "ComboBox96");
    // The form shows the date actually used, and only once the chart's inputs
    // have been understood: a failed run leaves the placeholder in place.
    if (holdsPlaceholder(form)) form.setText("Edit214", placeholderDate(form));

    // The chart's running date begins the day before the start date.
    std::vector<Tier> tiers = tierLayout(tierCount);
    chrono::sys_days date = start - chrono::days(1);
    for (const Tier& tier : tiers) date = writeTierDays(sheet, tier, date);
    writeGrid(sheet, tiers);
    writeChartFrame(sheet);
    if (form.checked("CheckBox59")) shadeSundays(sheet, tiers);
    writeNotes(sheet, tierCount);
    writeTitle(chapter, "B1", "     ");
}

}  // namespace krb::chapters
